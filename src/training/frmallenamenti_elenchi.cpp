// The training-card window's commands that open the windows reading its card or its file.
#include "courses/frmtrovaistruttori.h"
#include "members/frmtrovaanagrafica.h"
#include "training/frmallenamenti.h"

#include <QLabel>

using namespace Qt::StringLiterals;

void TfrmAllenamenti::cmdTrovaClick() {}
void TfrmAllenamenti::cmdAttiviClick() {}
void TfrmAllenamenti::cmdEsportaClick() {}
void TfrmAllenamenti::cmdRTFClick() { ComponiMuscoli(); }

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
