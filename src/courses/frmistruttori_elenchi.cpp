// The instructors window's commands that open the windows reading its record or its file.
#include "courses/frmcarta.h"
#include "courses/frmdarinnovare.h"
#include "courses/frmexpistruttori.h"
#include "courses/frmiban.h"
#include "courses/frmistruttori.h"
#include "courses/frmstampaistruttore.h"
#include "courses/frmtrovaistruttori.h"

#include <QLabel>
#include <QLineEdit>

// Each command builds its dialog on the stack with this window as owner and shows it modally, so
// the dialog is destroyed as soon as ShowModal returns.
void TfrmIstruttori::cmdTrovaClick() {
    TfrmTrovaIstruttori dlg(this);
    // The search dialog's double click uses this key to find, among InstructorPicks, what to do
    // with the picked record.
    dlg.lblMemory->setText(QStringLiteral("istruttori"));
    dlg.ShowModal();
}

void TfrmIstruttori::cmdStampaClick() {
    TfrmStampaIstruttore dlg(this);
    dlg.ShowModal();
}

void TfrmIstruttori::cmdAnteprimaClick() {
    TfrmAnteprimaIstruttore dlg(this);
    dlg.ShowModal();
}

void TfrmIstruttori::cmdScadutiClick() {
    TfrmDaRinnovare dlg(this);
    dlg.ShowModal();
}

void TfrmIstruttori::btnCartaClick() {
    TfrmCarta dlg(this);
    // The card and IBAN dialogs start from the field's trimmed text as it stands on screen, saved
    // or not.
    dlg.txtNumero->setText(Trim(txtCarta->text()));
    dlg.ShowModal();
}

void TfrmIstruttori::btnIbanClick() {
    TfrmIban dlg(this);
    dlg.txtIban->setText(Trim(txtIban->text()));
    dlg.ShowModal();
}

void TfrmIstruttori::cmdEsportaClick() {
    TfrmExpIstruttori dlg(this);
    dlg.ShowModal();
}
