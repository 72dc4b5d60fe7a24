/*
 * Ties each section's button and icon to its panel in a stack, and builds the save checks that
 * warn of memos too long for their fields. Section i is panel i of the stack, added in order.
 * Showing a section sets the stack's page, recolours every section's background and focuses the
 * section's first field. Because the stack's page change also recolours, a panel brought forward
 * by other code is marked too. Each memo check counts a memo's characters as stored, with CR LF,
 * against its limit.
 */
#include "common/sezioni.h"

#include "common/archive.h"
#include "core/routines.h"
#include "platform/controls.h"

#include <QAbstractButton>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStackedWidget>

QColor coloreSezioneAttiva() { return QColor(220, 20, 60); }

// The connections capture this, so the Sezioni must outlive the stack. A button or icon that is
// null is skipped.
Sezioni::Sezioni(QStackedWidget* stack, std::vector<Sezione> sezioni) : stack_(stack), sezioni_(std::move(sezioni)) {
    for (size_t i = 0; i < sezioni_.size(); ++i) {
        const Sezione& s = sezioni_[i];
        stack_->addWidget(s.pan);
        s.bkg->setAutoFillBackground(true);
        for (QAbstractButton* b : {s.btn, s.ico})
            if (b) QObject::connect(b, &QAbstractButton::clicked, stack_, [this, i] { mostra(int(i)); });
    }
    // A panel brought forward by a save check colours its section too.
    QObject::connect(stack_, &QStackedWidget::currentChanged, stack_, [this](int i) { colora(i); });
    // Marks the first section active before any page change has been signalled.
    colora(0);
}

void Sezioni::mostra(int i) {
    stack_->setCurrentIndex(i);
    // setCurrentIndex signals only when the page changes, so colouring here also covers a click on
    // the section already showing.
    colora(i);
    sezioni_[size_t(i)].first->setFocus(Qt::OtherFocusReason);
}

int Sezioni::corrente() const { return stack_->currentIndex(); }

void Sezioni::colora(int attiva) {
    for (size_t i = 0; i < sezioni_.size(); ++i) {
        QWidget* bkg = sezioni_[i].bkg;
        const QColor colore = int(i) == attiva ? coloreSezioneAttiva() : QColor(Qt::white);
        QPalette p = bkg->palette();
        p.setColor(QPalette::Window, colore);
        bkg->setPalette(p);
        // The window's style sheet would otherwise paint over the palette.
        bkg->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 4px; }").arg(bkg->objectName(), colore.name()));
    }
}

int caratteriMemo(const QPlainTextEdit* memo) {
    const QString t = memo->toPlainText();
    // The text "ab\ncd" has 5 characters and one break, so it counts 6.
    return int(t.size() + t.count(u'\n'));
}

std::vector<SaveCheck> avvisiCapienza(const std::vector<CapienzaMemo>& memo) {
    std::vector<SaveCheck> passi;
    for (const CapienzaMemo& m : memo)
        passi.push_back({[m] {
                             const int n = caratteriMemo(m.memo);
                             // A memo exactly at its limit passes without a warning. With limit
                             // 10, ten characters holding one break count 11 and give the warning.
                             // The step returns false either way.
                             if (n <= m.limite) return false;
                             ui::warning(QStringLiteral("Attenzione: hai superato la capienza massima del campo di testo ") +
                                         m.nome + QStringLiteral(" che consente di memorizzare non più di ") +
                                         QString::number(m.limite) + QStringLiteral(" caratteri.") + ACapo() +
                                         QStringLiteral("Attualmente hai inserito ") + QString::number(n) +
                                         QStringLiteral(" caratteri. Quelli in eccesso non saranno salvati."));
                             bringForward(m.sezione);
                             m.memo->setFocus(Qt::OtherFocusReason);
                             return false;
                         },
                         ui::Box::Warning, {}});
    return passi;
}

