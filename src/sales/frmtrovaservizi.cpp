/*
 * Searches the price list for products and services. searchSettings names the ten filter edits and
 * their captions. The constructor binds the header's edit members to those edits by position. scan
 * passes the filters the operator gave to scanFields with the record fields in the same order. A
 * double click hands the selected record to whatever pick is registered under the key in
 * lblMemory.
 */
#include "sales/frmtrovaservizi.h"

#include "core/routines.h"
#include "sales/servizipick.h"
#include "shell/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The fields the filters search, in the order of the filter table.
const SearchFields<TServizioRec>& campiRicerca() {
    using R = TServizioRec;
    // Position i here must be the field that filter i searches: Descrizione for txtDescrizione,
    // and so on, ten of each. Reordering only one of the two lists would search the wrong field.
    static const SearchFields<R> fields({&R::Descrizione, &R::Tipologia, &R::Tempi, &R::Supplementi, &R::Personale,
                                         &R::Note, &R::Marca, &R::Collocazione, &R::Fornitore, &R::Ordine},
                                        RigaServizio);
    return fields;
}

SearchWindowSettings searchSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = u"Riepilogo prodotti e servizi in tariffario"_s;
    s.list.itemWidth = 1400;
    s.caption = u" Trova prodotto o servizio in tariffario"_s;
    // %1 receives the count of listed records, as in "Il presente riepilogo contiene 12 schede."
    s.countText = u"Il presente riepilogo contiene %1 schede."_s;
    s.filters = {
        {u"txtDescrizione"_s, u"Descrizione prodotto o servizio:"_s}, {u"txtTipologia"_s, u"Tipologia:"_s},
        {u"txtTempi"_s, u"Tempi e orari di erogazione:"_s},           {u"txtSupplementi"_s, u"Supplementi:"_s},
        {u"txtPersonale"_s, u"Personale addetto:"_s},                 {u"txtNote"_s, u"Note:"_s},
        {u"txtMarca"_s, u"Marca e modello:"_s},                       {u"txtCollocazione"_s, u"Collocazione in magazzino:"_s},
        {u"txtFornitore"_s, u"Fornitore:"_s},                         {u"txtOrdine"_s, u"Modalità di ordine merce:"_s},
    };
    return s;
}
}  // namespace

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* owner) : SearchWindowOf(owner, u"frmTrovaServizi"_s, searchSettings()) {
    // Listed in filter-table order, so that filterEdit(i) lands in the member that names it.
    QLineEdit** edits[] = {&txtDescrizione, &txtTipologia, &txtTempi,        &txtSupplementi, &txtPersonale,
                           &txtNote,        &txtMarca,     &txtCollocazione, &txtFornitore,   &txtOrdine};
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

void TfrmTrovaServizi::scan(const std::vector<GivenFilter>& given) { scanFields(campiRicerca(), ServiziFile(), given); }

// An unknown key writes nothing.
void TfrmTrovaServizi::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    // The key is trimmed before lookup. A key with no registered pick finds nothing and the list
    // just closes.
    if (const ServicePicks::Pick* pick = ServicePicks::find(Trim(lblMemory->text())))
        if (auto r = selectedRecordOf<TServizioRec>(*this, ServiziFile(), RigaServizio)) (*pick)(*r, index);
    Close();
}
