/*
 * Login window. OK stays disabled until the password edit holds non-blank text, and Enter in the
 * edit acts as OK under the same rule. A matching password builds the pending windows, shows
 * frmAvvio and hides this window. The change-password button does the same with frmCambiaPassword.
 * Exit, or closing the window, ends the program.
 */
#include "shell/frmpassword.h"

#include "common/dialogframe.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/look.h"
#include "shell/password.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shared instance, null until assigned.
TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget* owner) : Form(owner, QStringLiteral("frmPassword")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Gestione Quorvale Pro 3.0 - Autenticazione"));
    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this);
    auto* prompt = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMinimumWidth(340);
    cmdOK = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // Starts disabled; txtPasswordChange enables it once the text is not blank.
    cmdOK->setEnabled(false);
    cmdEsci = makeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    btnCambiaPassword = makeButton(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"));
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));
    frame.body->setSpacing(12);
    frame.body->addWidget(prompt);
    frame.body->addWidget(txtPassword);
    setDialogButtons(frame, {cmdOK}, cmdEsci, btnCambiaPassword);
    effPassword = makeHighlight(txtPassword, QStringLiteral("effPassword"));

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    onEvent(txtPassword, [this](QEvent* e) {
        // Re-checks the OK button on each key release as well as on textChanged.
        if (e->type() == QEvent::KeyRelease) txtPasswordChange();
        // Returning true marks Enter as handled; every other event goes on unhandled.
        if (!isEnterPress(e)) return false;
        txtPasswordKeyDown();
        return true;
    });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::FormShow() {
    txtPasswordChange();
    txtPassword->setFocus();
}

// The login window is the main window: closing it, by any route, ends the program.
void TfrmPassword::FormClose() { terminateApplication(); }

// Text of blanks only, such as three spaces, counts as empty and keeps OK disabled.
void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::txtPasswordKeyDown() {
    if (!Trim(txtPassword->text()).isEmpty()) cmdOKClick();
}

// The stored password never passes through lblMemory: the comparison happens inside the
// password store, and the typed text leaves the edit as soon as it has been checked.
void TfrmPassword::cmdOKClick() {
    // lblMemory is emptied before every check.
    lblMemory->clear();
    bool accepted = false;
    try {
        // The typed text goes to passwordForm untrimmed; only the enable test trims it.
        accepted = passwordMatches(passwordForm(txtPassword->text()));
    } catch (const std::exception&) {
        txtPassword->clear();
        ui::message(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                   "password. Si consiglia di reinstallare il software."));
        return;
    }
    if (!accepted) {
        refuse();
        return;
    }
    // Cleared before moving on, so the typed text does not stay in the hidden window.
    txtPassword->clear();
    buildPendingWindows();
    frmAvvio->Show();
    // Hide, not Close: closing would run FormClose and end the program.
    Hide();
}

void TfrmPassword::refuse() {
    ui::message(QStringLiteral("Attenzione: password errata."));
    txtPassword->clear();
    txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick() {
    Close();
    terminateApplication();
}

void TfrmPassword::btnCambiaPasswordClick() {
    // Called before the global frmCambiaPassword pointer is used.
    buildPendingWindows();
    frmCambiaPassword->Show();
    // Hidden rather than closed, for the same reason as after a good login.
    Hide();
}
