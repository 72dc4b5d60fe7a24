// The courses window's commands that open the windows reading its record or its file.
#include "courses/frmcorsi.h"
#include "courses/frmexpcorsi.h"
#include "courses/frmtrovacorsi.h"
#include "courses/frmtrovaistruttori.h"
#include "members/frmtrovaanagrafica.h"
#include "training/frmcreartf.h"

#include <QLabel>

using namespace Qt::StringLiterals;

void TfrmCorsi::cmdTrovaClick() {
    TfrmTrovaCorsi dlg(this);
    dlg.lblMemory->setText(u"corsi"_s);
    dlg.ShowModal();
}

void TfrmCorsi::cmdAttiviClick() {
    TfrmCorsiAttivi dlg(this);
    dlg.ShowModal();
}

void TfrmCorsi::cmdEsportaClick() {
    TfrmExpCorsi dlg(this);
    dlg.ShowModal();
}

// The sheet is written from the window as it stands; nothing is saved.
void TfrmCorsi::cmdRTFClick() { TfrmCreaRTF::apri(this, u"corsi"_s); }

void TfrmCorsi::impIscrittiClick() {
    TfrmTrovaAnagrafica dlg(this);
    dlg.lblMemory->setText(u"corsi"_s);
    dlg.ShowModal();
}

void TfrmCorsi::impIstruttoriClick() {
    TfrmTrovaIstruttori dlg(this);
    dlg.lblMemory->setText(u"corsi"_s);
    dlg.ShowModal();
}
