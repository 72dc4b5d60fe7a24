// The training-card window's commands that open the windows reading its card or its file.
#include "courses/frmtrovaistruttori.h"
#include "members/frmtrovaanagrafica.h"
#include "training/frmallenamenti.h"
#include "training/frmcreartf.h"
#include "training/frmexpallenamenti.h"
#include "training/frmtrovaallenamenti.h"

#include <QLabel>

using namespace Qt::StringLiterals;

void TfrmAllenamenti::cmdTrovaClick() {
    TfrmTrovaAllenamenti dlg(this);
    dlg.lblMemory->setText(u"allenamenti"_s);
    dlg.ShowModal();
}

void TfrmAllenamenti::cmdAttiviClick() {
    TfrmAllenamentiAttivi dlg(this);
    dlg.ShowModal();
}

void TfrmAllenamenti::cmdEsportaClick() {
    TfrmExpAllenamenti dlg(this);
    dlg.ShowModal();
}

// The sheet is written from the window as it stands, the muscle groups as ticked; nothing is saved.
void TfrmAllenamenti::cmdRTFClick() {
    ComponiMuscoli();
    TfrmCreaRTF::apri(this, u"allenamenti"_s);
}

void TfrmAllenamenti::impIscrittoClick() {
    TfrmTrovaAnagrafica dlg(this);
    dlg.lblMemory->setText(u"allenamenti"_s);
    dlg.ShowModal();
}

void TfrmAllenamenti::impIstruttoreClick() {
    TfrmTrovaIstruttori dlg(this);
    dlg.lblMemory->setText(u"allenamenti"_s);
    dlg.ShowModal();
}
