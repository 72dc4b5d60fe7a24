#include "shell/frmcalendario.h"

#include "common/dialogframe.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/dialogs.h"
#include "shell/windowkeys.h"

#include <QCalendarWidget>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
WindowKeys<QLineEdit>& targets() {
    static WindowKeys<QLineEdit> keys;
    return keys;
}
}  // namespace

namespace {
// The month and year stand dark on a light band (the toolkit's white on its highlight colour is
// too faint to read), between the program's own arrows.
void styleNavigation(QCalendarWidget* calendar) {
    calendar->setStyleSheet(QStringLiteral(
        "QWidget#qt_calendar_navigationbar { background: #e8eef7; border-bottom: 1px solid #c3cdd9; }"
        "QWidget#qt_calendar_navigationbar QToolButton { color: #1b2a41; font-weight: 600; font-size: 14px;"
        " background: transparent; border: none; padding: 4px 8px; }"
        "QWidget#qt_calendar_navigationbar QToolButton:hover { background: #d6e4fb; border-radius: 4px; }"
        "QToolButton::menu-indicator { image: none; }"));
    auto arrow = [calendar](const char* name, const QString& icon) {
        if (auto* b = calendar->findChild<QToolButton*>(QString::fromLatin1(name))) {
            b->setIcon(QIcon(icon));
            b->setIconSize(QSize(18, 18));
        }
    };
    arrow("qt_calendar_prevmonth", QStringLiteral(":/icons/indietro.svg"));
    arrow("qt_calendar_nextmonth", QStringLiteral(":/icons/avanti.svg"));
}
}  // namespace

void TfrmCalendario::addTarget(const QString& key, QLineEdit* field) { targets().add(key, field); }

void TfrmCalendario::pick(QWidget* owner, const QString& key) {
    TfrmCalendario dlg(owner);
    dlg.lblMemory->setText(key);
    dlg.ShowModal();
}

TfrmCalendario::TfrmCalendario(QWidget* owner) : Form(owner, QStringLiteral("frmCalendario")) {
    setPlacement(Placement::CentredOnOwner);
    setWindowTitle(QStringLiteral(" Importazione data"));
    auto* prompt = new QLabel(QStringLiteral("Importare una data:"), this);
    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    styleNavigation(calAppuntamenti);
    btnImportaData = makeButton(this, QStringLiteral("btnImportaData"), QStringLiteral("Importa"));
    btnImportaData->setDefault(true);
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));

    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this);
    frame.body->addWidget(prompt);
    frame.body->addWidget(calAppuntamenti);
    setDialogButtons(frame, {btnImportaData}, btnAnnulla);

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
    // Enter on a day (and a double click) imports it, as "Importa" does.
    connect(calAppuntamenti, &QCalendarWidget::activated, this, &TfrmCalendario::btnImportaDataClick);
    // Whatever the field holds, the picker opens on today.
    calAppuntamenti->setSelectedDate(today());
}

// An unknown key writes nothing and leaves the picker open, until "Annulla".
void TfrmCalendario::btnImportaDataClick() {
    QLineEdit* target = targets().find(lblMemory->text());
    if (!target) return;
    target->setText(FormatoData(calAppuntamenti->selectedDate()));
    Close();
}

void TfrmCalendario::btnAnnullaClick() { Close(); }
