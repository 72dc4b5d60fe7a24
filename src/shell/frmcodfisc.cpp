/*
 * Tax-code check dialog. The shared check-dialog builder supplies the edit, sized for 16
 * characters, and the two buttons, and the edit is then made a code field. On show, the caller's
 * prefill is trimmed and upper-cased. The check upper-cases the text again and stops on any length
 * but 16. Otherwise it reports the result of CodiceFiscaleValido and closes.
 */
#include "shell/frmcodfisc.h"

#include "common/codici.h"
#include "core/routines.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/checkdialog.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCodFisc::TfrmCodFisc(QWidget* owner) : Form(owner, QStringLiteral("frmCodFisc")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Controllo codice fiscale"));
    CheckControls c = buildCheckDialog(
        this, QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
        QStringLiteral("txtCodFisc"), 16);
    txtCodFisc = c.edit;
    btnControlla = c.controlla;
    btnChiudi = c.chiudi;
    makeCodeField(txtCodFisc);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
}

void TfrmCodFisc::FormShow() {
    // The prefilled code follows the same rule as a typed one.
    txtCodFisc->setText(UpperCase(Trim(txtCodFisc->text())));
    txtCodFisc->setFocus();
}

void TfrmCodFisc::btnControllaClick() {
    const QString codice = UpperCase(txtCodFisc->text());
    // Length is tested before the checksum: a 15-character code warns and keeps the dialog open
    // with focus in the edit, so it can be corrected.
    if (codice.size() != 16) {
        ui::warning(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        txtCodFisc->setFocus();
        return;
    }
    if (CodiceFiscaleValido(codice))
        ui::information(QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        ui::warning(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
    // Reached after either verdict, valid or wrong, so the dialog closes on both.
    Close();
}

void TfrmCodFisc::btnChiudiClick() { Close(); }
