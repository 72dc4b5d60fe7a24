/*
 * Multi-filter search over the open year's subscription archive. The ten filter edits, the ten
 * searched fields and the ten filter labels share one index order. scan hands the fields, the
 * archive path read from the subscriptions window and the filled filters to scanFields, which
 * lists matches as LineaAbbonamento lines. A double click loads the chosen record back into the
 * subscriptions window and closes the search.
 */
#include "subscriptions/frmtrovaabbonamenti.h"

#include "shell/look.h"
#include "subscriptions/abbonamentorec.h"
#include "subscriptions/frmabbonamenti.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
using R = TAbbonamentoRec;
// Built once on first use. The field order must match the filter order in searchSettings and the
// edits array in the constructor, because filters are matched to fields by position.
const SearchFields<R>& campiRicerca() {
    static const SearchFields<R> fields({&R::DataRit, &R::DataRic, &R::NumRic, &R::Data, &R::Descrizione, &R::Tutore,
                                         &R::Tesserato, &R::CodFisc, &R::NumTessera, &R::Ricevuta},
                                        LineaAbbonamento);
    return fields;
}

// The %1 in countText stands for the number of listed records.
SearchWindowSettings searchSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = u"Riepilogo Abbonamenti"_s;
    s.caption = u" Trova abbonamenti in archivio"_s;
    s.countText = u"Il presente riepilogo contiene %1 schede."_s;
    s.filters = {
        {u"txtDataRit"_s, u"Data inizio abbonamento (gg/mm/aaaa):"_s},
        {u"txtDataRic"_s, u"Data scadenza abbonamento (gg/mm/aaaa):"_s},
        {u"txtNumRic"_s, u"Abbonamento n."_s},
        {u"txtData"_s, u"Data emissione (gg/mm/aaaa):"_s},
        {u"txtDescrizione"_s, u"Descrizione abbonamento:"_s},
        {u"txtTutore"_s, u"Tutore (in caso di minore):"_s},
        {u"txtTesserato"_s, u"Cognome e nome Abbonato:"_s},
        {u"txtCodFisc"_s, u"Codice fiscale:"_s},
        {u"txtNumTessera"_s, u"Tessera n."_s},
        {u"txtRicevuta"_s, u"Estremi ricevuta:"_s},
    };
    return s;
}

// Trimmed file name shown on the subscriptions window; empty when that window does not exist.
QString archivio() { return frmAbbonamenti ? Trim(frmAbbonamenti->lblFile->text()) : QString(); }
}  // namespace

// Number and date share one 26-column slot: NumRic "7" plus a 10-character date gives 16
// characters, padded with 10 spaces. Anything longer than 26 is cut.
QString LineaAbbonamento(const TAbbonamentoRec& r) {
    const QString numero = Trim(r.NumRic.text()) + u" del "_s + Trim(r.Data.text());
    return u"Abb. n. "_s + numero.left(26).leftJustified(26) + u"  Dal: "_s + IncolonnaTesto(r.DataRit.text(), 10) +
           u"  Al: "_s + IncolonnaTesto(r.DataRic.text(), 10) + u"  "_s + IncolonnaTesto(r.Descrizione.text(), 30) +
           u"  "_s + IncolonnaTesto(r.Tesserato.text(), 30) + u"  Tel. "_s + Trim(r.Recapito.text());
}

// Copies the base class's filter edits into the named members by index. The array has ten slots,
// so filterCount() must not exceed ten.
TfrmTrovaAbbonamenti::TfrmTrovaAbbonamenti(QWidget* owner)
    : SearchWindowOf(owner, u"frmTrovaAbbonamenti"_s, searchSettings()) {
    QLineEdit** edits[] = {&txtDataRit, &txtDataRic,   &txtNumRic,  &txtData,       &txtDescrizione,
                           &txtTutore,  &txtTesserato, &txtCodFisc, &txtNumTessera, &txtRicevuta};
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

// Runs again on each search with only the filters the operator filled in.
void TfrmTrovaAbbonamenti::scan(const std::vector<GivenFilter>& given) {
    scanFields(campiRicerca(), archivio(), given);
}

// The index is read before anything else so it can be passed to show. The window closes in every
// case, even when nothing was loaded.
void TfrmTrovaAbbonamenti::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    // The record is loaded only when the memory label's key is "abbonamenti", the subscriptions
    // window exists and the selected line yields a record.
    if (Trim(lblMemory->text()) == u"abbonamenti" && frmAbbonamenti)
        if (auto r = selectedRecordOf<TAbbonamentoRec>(*this, archivio(), LineaAbbonamento))
            frmAbbonamenti->archive->show(*r, index);
    Close();
}
