/*
 * VAT-number check dialog. The shared builder supplies an 11-character edit and the two buttons,
 * and FiltroCifre is set on the edit. The check rejects any length but 11. Otherwise it either
 * warns that the number is wrong or reports it as valid, together with the issuing office's name
 * from vatOfficeName, and closes after either verdict.
 */
#include "shell/frmpartitaiva.h"

#include "common/codici.h"
#include "core/routines.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/checkdialog.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner) : Form(owner, QStringLiteral("frmPartitaIva")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Controllo partita IVA"));
    CheckControls c = buildCheckDialog(
        this, QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
        QStringLiteral("txtPartitaIva"), 11);
    txtPartitaIva = c.edit;
    btnControlla = c.controlla;
    btnChiudi = c.chiudi;
    FiltroCifre(txtPartitaIva);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
}

void TfrmPartitaIva::FormShow() { txtPartitaIva->setFocus(); }

// The text is checked as it stands: a blank brought in by the prefill makes the number wrong
// rather than short.
void TfrmPartitaIva::btnControllaClick() {
    const QString numero = UpperCase(txtPartitaIva->text());
    // A short or long number keeps the dialog open, with focus back in the edit.
    if (numero.size() != 11) {
        ui::warning(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        txtPartitaIva->setFocus();
        return;
    }
    if (!PartitaIvaValida(numero)) {
        ui::warning(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                   "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo "
                                   "ha rilasciato."));
    } else {
        ui::information(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                       "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                        vatOfficeName(SottoStringa(numero, 8, 3)) + u'.');
    }
    Close();
}

void TfrmPartitaIva::btnChiudiClick() { Close(); }
