/*
 * Dialog that reads a card number, hands it to ControllaCarta and reports the type name that
 * tipoCarta derives from the result, or an error when no type comes back.
 */
#include "courses/frmcarta.h"

#include "common/codici.h"
#include "core/routines.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/checkdialog.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// buildCheckDialog makes the edit and both buttons; the form only keeps pointers to them.
TfrmCarta::TfrmCarta(QWidget* owner) : Form(owner, u"frmCarta"_s) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Controllo carta di credito"_s);
    CheckControls c = buildCheckDialog(
        this, u"Immettere il numero di carta di credito e premere il pulsante di controllo."_s, u"txtNumero"_s, 30, true);
    txtNumero = c.edit;
    btnControlla = c.controlla;
    btnChiudi = c.chiudi;
    FiltroCifre(txtNumero);
    makeCodeField(txtNumero);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCarta::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCarta::btnChiudiClick);
}

void TfrmCarta::FormShow() { txtNumero->setFocus(); }

// Only result 1 depends on the number: three groups of two-digit prefixes each name a type, and
// any other prefix gives nothing. Results 2, 3 and 4 name a type directly, and every other result
// names none. The number is trimmed here, so leading blanks cannot hide the prefix.
QString TfrmCarta::tipoCarta(int esito, const QString& numero) {
    const QString prefisso = Trim(numero).left(2);
    switch (esito) {
    case 1:
        if (prefisso == u"30" || prefisso == u"36" || prefisso == u"38") return u"Diner's Club / Carte Blanche"_s;
        if (prefisso == u"34" || prefisso == u"37") return u"American Express"_s;
        if (prefisso == u"31" || prefisso == u"33" || prefisso == u"35") return u"JCB"_s;
        return {};
    case 2: return u"Visa"_s;
    case 3: return u"MasterCard"_s;
    case 4: return u"Discover"_s;
    default: return {};
    }
}

void TfrmCarta::btnControllaClick() {
    const QString numero = Trim(txtNumero->text());
    if (numero.isEmpty()) {
        ui::warning(u"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."_s);
        txtNumero->setFocus();
        return;
    }
    // Both calls get the untrimmed text. An empty type covers a failed check and an unmatched
    // prefix alike.
    const QString tipo = tipoCarta(ControllaCarta(txtNumero->text()), txtNumero->text());
    if (tipo.isEmpty())
        ui::warning(u"Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                    u"Non è quindi possibile fornire informazioni relative al tipo di carta di credito."_s);
    else
        ui::information(u"Il numero di carta di credito "_s + numero + u" risulta valido.\r\n\r\n"_s +
                        u"La carta di credito è del tipo "_s + tipo + u'.');
    // Either verdict closes the dialog; only the empty-input warning keeps it open.
    Close();
}
