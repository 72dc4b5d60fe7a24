/*
 * Runs a modal date picker whose hidden lblMemory holds a window key. On import it looks that key
 * up in a program-wide registry of date fields that windows added through addTarget, writes the
 * selected date there as formatted by FormatoData, and closes. pick builds the picker on the
 * stack, sets the key and runs it modally, so each picker lives only for that one call.
 */
#include "shell/frmcalendario.h"

#include "common/dialogframe.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/windowkeys.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
WindowKeys<QLineEdit>& targets() {
    // One registry for the whole program, built on first use. A field must be added under its key
    // before a picker with that key imports, or the import finds nothing.
    static WindowKeys<QLineEdit> keys;
    return keys;
}
}  // namespace

void TfrmCalendario::addTarget(const QString& key, QLineEdit* field) { targets().add(key, field); }

void TfrmCalendario::pick(QWidget* owner, const QString& key) {
    TfrmCalendario dlg(owner);
    // The key has to be set before ShowModal, because the import reads it back from this label.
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
    styleCalendar(calAppuntamenti);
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
    // The lookup uses the label text exactly as pick stored it.
    QLineEdit* target = targets().find(lblMemory->text());
    if (!target) return;
    target->setText(FormatoData(calAppuntamenti->selectedDate()));
    Close();
}

void TfrmCalendario::btnAnnullaClick() { Close(); }
