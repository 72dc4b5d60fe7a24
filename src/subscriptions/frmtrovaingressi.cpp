/*
 * Multi-filter search over the open year's entry archive. The ten filter edits, the ten searched
 * fields and the ten filter labels share one index order. scan hands the fields, the archive path
 * read from the entries window and the filled filters to scanFields, which lists matches as
 * LineaIngresso lines. A double click loads the chosen entry back into the entries window and
 * closes the search.
 */
#include "subscriptions/frmtrovaingressi.h"

#include "shell/look.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/ingressorec.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The fields the filters search, in the order of the filter table.
const SearchFields<TIngressoRec>& campiRicerca() {
    // Built once on first use and kept for the life of the program.
    static const SearchFields<TIngressoRec> fields(
        {&TIngressoRec::DataRit, &TIngressoRec::MeseRit, &TIngressoRec::OraRit, &TIngressoRec::Attivita,
         &TIngressoRec::Attrezzature, &TIngressoRec::Incaricato, &TIngressoRec::Tesserato, &TIngressoRec::CodFisc,
         &TIngressoRec::NumTessera, &TIngressoRec::Note},
        LineaIngresso);
    return fields;
}

// The %1 in countText stands for the number of listed records.
SearchWindowSettings searchSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = u"Riepilogo Ingressi"_s;
    s.caption = u" Trova ingressi in archivio"_s;
    s.countText = u"Il presente riepilogo contiene %1 schede."_s;
    s.filters = {
        {u"txtDataRit"_s, u"Data ingresso (gg/mm/aaaa):"_s},   {u"txtMeseRit"_s, u"Mese ingresso (in lettere):"_s},
        {u"txtOraRit"_s, u"Ora ingresso (hh:mm):"_s},          {u"txtAttivita"_s, u"Attività svolta:"_s},
        {u"txtAttrezzature"_s, u"Attrezzature utilizzate:"_s}, {u"txtIncaricato"_s, u"Persona incaricata:"_s},
        {u"txtTesserato"_s, u"Cognome e nome Iscritto:"_s},    {u"txtCodFisc"_s, u"Codice fiscale:"_s},
        {u"txtNumTessera"_s, u"Tessera n."_s},                 {u"txtNote"_s, u"Note:"_s},
    };
    return s;
}

// Trimmed file name shown on the entries window; empty when that window does not exist.
QString archivio() { return frmIngressi ? Trim(frmIngressi->lblFile->text()) : QString(); }
}  // namespace

// Every part except the contact is padded or cut to its width, so the columns line up; the contact
// is trimmed and left at any length.
QString LineaIngresso(const TIngressoRec& r) {
    return u"Data: "_s + IncolonnaTesto(r.DataRit.text(), 10) + u"  Ora: "_s + IncolonnaTesto(r.OraRit.text(), 5) +
           u"  "_s + IncolonnaTesto(r.Attivita.text(), 40) + u"  "_s + IncolonnaTesto(r.Tesserato.text(), 30) +
           u"  CF: "_s + IncolonnaTesto(r.CodFisc.text(), 16) + u"  Tel. "_s + Trim(r.Recapito.text());
}

// Copies the base class's filter edits into the named members by index. The array has ten slots,
// so filterCount() must not exceed ten.
TfrmTrovaIngressi::TfrmTrovaIngressi(QWidget* owner)
    : SearchWindowOf(owner, u"frmTrovaIngressi"_s, searchSettings()) {
    QLineEdit** edits[] = {&txtDataRit,    &txtMeseRit,   &txtOraRit,  &txtAttivita,   &txtAttrezzature,
                           &txtIncaricato, &txtTesserato, &txtCodFisc, &txtNumTessera, &txtNote};
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

// Runs again on each search with only the filters the operator filled in.
void TfrmTrovaIngressi::scan(const std::vector<GivenFilter>& given) {
    scanFields(campiRicerca(), archivio(), given);
}

// The index is read before anything else so it can be passed to show. The window closes in every
// case, even when nothing was loaded.
void TfrmTrovaIngressi::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    // The entry is loaded only when the memory label's key is "ingressi", the entries window
    // exists and the selected line yields a record.
    if (Trim(lblMemory->text()) == u"ingressi" && frmIngressi)
        if (auto r = selectedRecordOf<TIngressoRec>(*this, archivio(), LineaIngresso))
            frmIngressi->archive->show(*r, index);
    Close();
}
