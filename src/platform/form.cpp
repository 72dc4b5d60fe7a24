#include "platform/form.h"

#include "platform/dialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

Form::Form(QWidget* owner, const QString& name) : QDialog(owner) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void Form::setPlacement(Placement p) {
    placement_ = p;
    if (p == Placement::Maximised) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint);
    } else {
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    }
}

QLabel* Form::hiddenLabel(const QString& name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setVisible(false);
    return l;
}

void Form::Show() {
    if (placement_ == Placement::Maximised) {
        // Without a window manager (a bare X server) maximising does nothing: fill the screen anyway.
        if (QScreen* s = screen()) setGeometry(s->availableGeometry());
        showMaximized();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void Form::Hide() { hide(); }

int Form::ShowModal() {
    if (placement_ == Placement::Maximised) setWindowState(windowState() | Qt::WindowMaximized);
    return ui::showModal(*this);
}

void Form::Close() { close(); }

void Form::showEvent(QShowEvent* e) {
    if (!placed_ && placement_ != Placement::Maximised) {
        placed_ = true;
        if (placement_ == Placement::CentredOnScreen || !parentWidget()) {
            if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
        } else {
            QWidget* owner = parentWidget()->window();
            move(owner->geometry().center() - rect().center());
        }
    }
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void Form::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous()) FormHide();
}

void Form::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
    done(result());
}

// Escape and the close box go the same way, through the close handlers.
void Form::reject() {
    setResult(QDialog::Rejected);
    close();
}
