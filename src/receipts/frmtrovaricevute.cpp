/*
 * The receipt search and the list of unpaid receipts, both reading the receipt window's archive
 * and writing lines with the receipt prefix.
 */
#include "receipts/frmtrovaricevute.h"

#include "core/records.h"
#include "receipts/frmricevute.h"
#include "sales/rigadocumento.h"

using namespace Qt::StringLiterals;

namespace {
// The lambda reads frmRicevute each time it is called, not when the source is made.
DocumentSource ricevute() { return {[] { return static_cast<DocumentWindow*>(frmRicevute); }, prefissoRicevuta}; }
}  // namespace

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget* owner)
    : DocumentSearchOf(owner, {u"frmTrovaRicevute"_s, u" Trova ricevute in archivio"_s, u"Ricevuta n."_s,
                               u"Riepilogo ricevute in archivio"_s, u"ricevute"_s, ricevute()}) {}

TfrmSospese::TfrmSospese(QWidget* owner)
    : DocumentFlagListOf(owner, {u"frmSospese"_s, u" Riepilogo ricevute non saldate"_s,
                                 u"Riepilogo ricevute non saldate"_s, FlagNo(), ricevute()}) {}
