/*
 * A dialog that changes the program password, with three masked fields and an OK button that is
 * enabled only while all three hold non-blank text. OK first checks the old password, through its
 * passwordForm, against the stored one, then checks the confirmation, and only then stores the
 * passwordForm of the new password. Each failed check shows a message, clears the fields concerned
 * and leaves the dialog open. Any way of closing clears the fields and shows the login window
 * again.
 */
#include "shell/frmcambiapassword.h"

#include "common/dialogframe.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/frmpassword.h"
#include "shell/look.h"
#include "shell/password.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The shared instance pointer; nothing in this file assigns it.
TfrmCambiaPassword* frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : Form(owner, QStringLiteral("frmCambiaPassword")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Cambia password"));
    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this);

    auto* form = new QFormLayout;
    form->setContentsMargins(4, 6, 4, 0);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(12);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPasswordOld = passwordEdit(QStringLiteral("txtPasswordOld"));
    txtPasswordNew = passwordEdit(QStringLiteral("txtPasswordNew"));
    txtConferma = passwordEdit(QStringLiteral("txtConferma"));
    form->addRow(QStringLiteral("Vecchia password:"), txtPasswordOld);
    form->addRow(QStringLiteral("Nuova password:"), txtPasswordNew);
    form->addRow(QStringLiteral("Conferma nuova password:"), txtConferma);
    frame.body->addLayout(form);

    cmdOK = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // OK starts disabled, and txtChange turns it on once all three fields are filled.
    cmdOK->setEnabled(false);
    cmdEsci = makeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"));
    setDialogButtons(frame, {cmdOK}, cmdEsci);
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));

    effPasswordOld = makeHighlight(txtPasswordOld, QStringLiteral("effPasswordOld"));
    effPasswordNew = makeHighlight(txtPasswordNew, QStringLiteral("effPasswordNew"));
    effConferma = makeHighlight(txtConferma, QStringLiteral("effConferma"));
    // Enter moves from the old password to the new one and to the confirmation, then wraps back to
    // the old password.
    setEnterChain({txtPasswordOld, txtPasswordNew, txtConferma, txtPasswordOld});
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

QLineEdit* TfrmCambiaPassword::passwordEdit(const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setEchoMode(QLineEdit::Password);
    e->setMinimumWidth(240);
    // The enabled state of OK is recomputed on every text change and again on every key release.
    connect(e, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtChange);
    onEvent(e, [this](QEvent* ev) {
        if (ev->type() == QEvent::KeyRelease) txtChange();
        // Returning false lets the key event still reach the edit.
        return false;
    });
    return e;
}

void TfrmCambiaPassword::FormShow() {
    // Each showing starts with empty fields and the focus on the old password.
    clearEdits();
    txtPasswordOld->setFocus();
}

// Every way out leads back to the login window, emptied; nothing typed here stays behind.
void TfrmCambiaPassword::FormClose() {
    clearEdits();
    // frmPassword is used with no null check, so it must exist whenever this dialog closes.
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->Show();
    frmPassword->txtPassword->setFocus();
}

void TfrmCambiaPassword::clearEdits() {
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
}

void TfrmCambiaPassword::txtChange() {
    // Because the texts are trimmed, fields holding only spaces do not enable OK.
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty() &&
                      !Trim(txtConferma->text()).isEmpty());
}

bool TfrmCambiaPassword::oldPasswordAccepted() {
    // What is compared is the passwordForm of the typed text, not the text itself.
    if (passwordMatches(passwordForm(txtPasswordOld->text()))) return true;
    ui::message(QStringLiteral("Attenzione: vecchia password errata."));
    txtPasswordOld->clear();
    txtPasswordOld->setFocus();
    return false;
}

// The confirmation is compared as typed, letter case included.
bool TfrmCambiaPassword::newPasswordConfirmed() {
    // Leading and trailing spaces are ignored on both sides of the comparison.
    if (Trim(txtPasswordNew->text()) == Trim(txtConferma->text())) return true;
    ui::message(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                               "reinserire entrambi i valori."));
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordNew->setFocus();
    return false;
}

void TfrmCambiaPassword::cmdOKClick() {
    lblMemory->clear();
    try {
        // The checks short-circuit: the confirmation is checked only after the old password is
        // accepted, so a wrong old password leaves the new fields as they were typed.
        if (!oldPasswordAccepted() || !newPasswordConfirmed()) return;
        storePassword(passwordForm(txtPasswordNew->text()));
    } catch (const std::exception&) {
        clearEdits();   // no typed password stays behind once it has been checked
        ui::message(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                   "password. Si consiglia di reinstallare il software."));
        return;
    }
    ui::message(QStringLiteral("Modifica della password completata con successo."));
    // Closing after success, as with "Chiudi", passes through FormClose, which clears the fields
    // and returns to the login window.
    Close();
}

void TfrmCambiaPassword::cmdEsciClick() { Close(); }
