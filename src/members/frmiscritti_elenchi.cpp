// The members window's commands that open the windows reading its card or its file.
#include "members/frmanteprimaiscritto.h"
#include "members/frmexpanagrafica.h"
#include "members/frmiscritti.h"
#include "members/frmsospesi.h"
#include "members/frmstampaiscritto.h"
#include "members/frmtrovaanagrafica.h"

#include <QLabel>

// Each command builds its dialog on the stack with the members window as owner and shows it
// modally, so the dialog lives only until ShowModal returns.
void TfrmIscritti::cmdTrovaClick() {
    TfrmTrovaAnagrafica dlg(this);
    // The label is filled before ShowModal, because the dialog's whole run happens inside that
    // call.
    dlg.lblMemory->setText(QStringLiteral("iscritti"));
    dlg.ShowModal();
}

void TfrmIscritti::cmdStampaClick() {
    TfrmStampaIscritto dlg(this);
    dlg.ShowModal();
}

void TfrmIscritti::cmdAnteprimaClick() {
    TfrmAnteprimaIscritto dlg(this);
    dlg.ShowModal();
}

void TfrmIscritti::cmdScadenzeClick() {
    TfrmSospesi dlg(this);
    dlg.ShowModal();
}

void TfrmIscritti::cmdEsportaClick() {
    TfrmExpAnagrafica dlg(this);
    dlg.ShowModal();
}
