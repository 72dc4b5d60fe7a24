#include "sales/frmtrovapreventivi.h"

#include "sales/frmpreventivi.h"
#include "sales/rigadocumento.h"

using namespace Qt::StringLiterals;

namespace {
DocumentSource preventivi() { return {[] { return static_cast<DocumentWindow*>(frmPreventivi); }, prefissoPreventivo}; }
}  // namespace

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner)
    : DocumentSearchOf(owner, {u"frmTrovaPreventivi"_s, u" Trova preventivi in archivio"_s, u"Preventivo n."_s,
                               u"Riepilogo preventivi in archivio"_s, u"preventivi"_s, preventivi()}) {}

// The caption, the hint and the help all speak of the pending quotes, and the quote window stores
// a pending quote as "Sì": those are the quotes listed.
TfrmSospesePrev::TfrmSospesePrev(QWidget* owner)
    : DocumentFlagListOf(owner, {u"frmSospesePrev"_s, u" Riepilogo preventivi in sospeso"_s,
                                 u"Riepilogo preventivi in sospeso"_s, u"Sì"_s, preventivi()}) {}
