#include "platform/form.h"

#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <memory>
#include <utility>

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
        // A title and no border icons: these windows leave by their own buttons.
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::CustomizeWindowHint);
    }
}

QLabel* Form::hiddenLabel(const QString& name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setVisible(false);
    return l;
}

// Without a window manager (a bare X server) maximising does nothing: fill the screen anyway.
void Form::fillScreen() {
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
}

void Form::Show() {
    if (placement_ == Placement::Maximised) {
        fillScreen();
        showMaximized();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void Form::Hide() { hide(); }

int Form::ShowModal() {
    if (placement_ == Placement::Maximised) {
        fillScreen();
        setWindowState(windowState() | Qt::WindowMaximized);
    }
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

// Escape puts away an on-demand dialog the way its close box does, through the close handlers.
// A resident window leaves only by its own commands: on the login window or the main menu a
// stray Escape would end the program.
void Form::reject() {
    if (!isModal()) return;
    setResult(QDialog::Rejected);
    close();
}

namespace {
std::function<void()>& pendingWindows() {
    static std::function<void()> build;
    return build;
}
}  // namespace

void setPendingWindows(std::function<void()> build) { pendingWindows() = std::move(build); }

void buildPendingWindows() {
    if (auto build = std::exchange(pendingWindows(), {})) build();
}

bool windowsPending() { return bool(pendingWindows()); }

// The build is queued from the paint, so the painted window reaches the screen before it starts.
void buildPendingWindowsAfterFirstPaint(QWidget* window) {
    auto queued = std::make_shared<bool>(false);
    onEvent(window, [window, queued](QEvent* e) {
        if (e->type() == QEvent::Paint && !*queued) {
            *queued = true;
            QMetaObject::invokeMethod(window, [] { buildPendingWindows(); }, Qt::QueuedConnection);
        }
        return false;
    });
}
