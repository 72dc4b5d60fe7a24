/*
 * Links the generic multi-filter search window to the deadline records through a fixed table of
 * searched fields, a scan over the file named by the deadlines window's hidden lblFile label, and
 * a single list-line format. A double click on a result loads that record into the deadlines
 * window, but only when the key label reads "Scadenzario", and always closes the search.
 */
#include "deadlines/frmtrovascadenzario.h"

#include "deadlines/frmscadenzario.h"
#include "deadlines/scadenzarec.h"
#include "shell/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The fields the filters search, in the order of the filter table.
const SearchFields<TScadenzaRec>& campiRicerca() {
    // The ten fields here, the ten filters in searchSettings and the ten edits in the constructor
    // line up by position, so adding or moving one means changing all three the same way.
    static const SearchFields<TScadenzaRec> fields(
        {&TScadenzaRec::Data, &TScadenzaRec::Ora, &TScadenzaRec::Pagatore, &TScadenzaRec::CodFisc,
         &TScadenzaRec::NumTessera, &TScadenzaRec::Carica, &TScadenzaRec::Contatto, &TScadenzaRec::Beneficiario,
         &TScadenzaRec::Dettagli, &TScadenzaRec::Note},
        LineaScadenza);
    return fields;
}

SearchWindowSettings searchSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = u"Riepilogo scadenze e appuntamenti"_s;
    s.caption = u" Trova scadenze pagamenti in archivio"_s;
    s.countText = u"Il presente elenco contiene %1 schede."_s;
    s.filters = {
        {u"txtData"_s, u"Data scadenza (gg/mm/aaaa):"_s},    {u"txtOra"_s, u"Ora appuntamento (HH:MM):"_s},
        {u"txtPagatore"_s, u"Cognome e nome Iscritto:"_s},   {u"txtCodFisc"_s, u"Codice fiscale:"_s},
        {u"txtNumTessera"_s, u"Numero tessera:"_s},          {u"txtCarica"_s, u"Attività o disciplina:"_s},
        {u"txtContatto"_s, u"Estremi ricevuta:"_s},          {u"txtBeneficiario"_s, u"Beneficiario pagamento:"_s},
        {u"txtDettagli"_s, u"Causale scadenza:"_s},          {u"txtNote"_s, u"Note:"_s},
    };
    return s;
}

// Gives an empty path when no deadlines window exists.
QString archivio() { return frmScadenzario ? Trim(frmScadenzario->lblFile->text()) : QString(); }
}  // namespace

QString LineaScadenza(const TScadenzaRec& r) {
    return IncolonnaTesto(r.Dettagli.text(), 35) + u"  Data: "_s + IncolonnaTesto(r.Data.text(), 10) + u"  Ora: "_s +
           IncolonnaTesto(r.Ora.text(), 5) + u"  Da: "_s + IncolonnaTesto(r.Pagatore.text(), 30) + u"  A:  "_s +
           IncolonnaTesto(r.Beneficiario.text(), 30) + u"  € "_s + Trim(r.Costo.text());
}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner)
    : SearchWindowOf(owner, u"frmTrovaScadenzario"_s, searchSettings()) {
    QLineEdit** edits[] = {&txtData,       &txtOra,     &txtPagatore,     &txtCodFisc,  &txtNumTessera,
                           &txtCarica,     &txtContatto, &txtBeneficiario, &txtDettagli, &txtNote};
    // Assigns the edits by index, so filterCount() must not exceed the ten slots of the array.
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

void TfrmTrovaScadenzario::scan(const std::vector<GivenFilter>& given) {
    scanFields(campiRicerca(), archivio(), given);
}

void MostraScadenzaElencata(const ListWindow& list) {
    if (!frmScadenzario) return;
    // Nothing is shown when the open file no longer yields the selected line for that record.
    if (auto r = selectedRecordOf<TScadenzaRec>(list, archivio(), LineaScadenza))
        frmScadenzario->archive->show(*r, list.selectedRecord());
}

void TfrmTrovaScadenzario::lstRecordsDblClick() {
    // Only a list opened with the "Scadenzario" key reloads a record; any other key just closes
    // the window.
    if (Trim(lblMemory->text()) == u"Scadenzario") MostraScadenzaElencata(*this);
    Close();
}
