/*
 * Holds the IBAN check dialog: the constructor builds the field and its two buttons through
 * buildCheckDialog and wires them, and btnControllaClick judges the trimmed text.
 */
#include "courses/frmiban.h"

#include "common/codici.h"
#include "core/routines.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/checkdialog.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmIban::TfrmIban(QWidget* owner) : Form(owner, u"frmIban"_s) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Controllo IBAN"_s);
    CheckControls c =
        buildCheckDialog(this, u"Immettere l'IBAN e premere il pulsante di controllo."_s, u"txtIban"_s, 27, true);
    txtIban = c.edit;
    btnControlla = c.controlla;
    btnChiudi = c.chiudi;
    makeCodeField(txtIban);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmIban::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmIban::btnChiudiClick);
}

void TfrmIban::FormShow() { txtIban->setFocus(); }

void TfrmIban::btnControllaClick() {
    const QString iban = Trim(txtIban->text());
    // A wrong length keeps the dialog open with the focus back on the field; only a verdict on a
    // 27-character code closes it.
    if (iban.size() != 27) {
        ui::warning(u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s);
        txtIban->setFocus();
        return;
    }
    if (IbanValido(iban))
        ui::information(u"L'IBAN digitato è VALIDO."_s);
    else
        ui::warning(u"Attenzione: l'IBAN digitato è ERRATO!"_s);
    Close();
}
