/*
 * Implements the instructor search over IstruttoriFile(): ten filters are matched by position to
 * campiRicerca's fields, and results are listed with LineaIstruttore at font size 11 and item
 * width 1400. A double click looks up the action registered in InstructorPicks under the lblMemory
 * key (the instructors window sets "istruttori"). That action is given the record read again from
 * the file and its index, and the window closes in every case.
 */
#include "courses/frmtrovaistruttori.h"

#include "courses/istruttorepick.h"
#include "shell/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
using R = TIstruttoreRec;

// The fields the filters search, in the order of the filter table.
const SearchFields<R>& campiRicerca() {
    static const SearchFields<R> fields({&R::Cognome, &R::Nome, &R::Codice, &R::Categoria, &R::CodFisc, &R::Iva,
                                         &R::Familiari, &R::Prodotti, &R::Acquisto, &R::Note},
                                        LineaIstruttore);
    return fields;
}

SearchWindowSettings searchSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = u"Riepilogo Istruttori in archivio"_s;
    s.list.fontSize = 11;
    s.list.itemWidth = 1400;
    s.caption = u" Trova Istruttori in archivio"_s;
    s.countText = u"Il presente riepilogo contiene %1 schede."_s;
    s.filters = {
        {u"txtCognome"_s, u"Cognome:"_s},
        {u"txtNome"_s, u"Nome:"_s},
        {u"txtCodice"_s, u"Codice Istruttore:"_s},
        {u"txtCategoria"_s, u"Categoria:"_s},
        {u"txtCodFisc"_s, u"Codice fiscale:"_s},
        {u"txtIva"_s, u"Partita IVA:"_s},
        {u"txtFamiliari"_s, u"Giorni e orari disponibilità:"_s},
        {u"txtProdotti"_s, u"Attività seguite attualmente:"_s},
        {u"txtAcquisto"_s, u"Tipo contratto:"_s},
        {u"txtNote"_s, u"Note:"_s},
    };
    return s;
}
}  // namespace

TfrmTrovaIstruttori::TfrmTrovaIstruttori(QWidget* owner)
    : SearchWindowOf(owner, u"frmTrovaIstruttori"_s, searchSettings()) {
    // Same order as the filter table, so filterEdit(i) fills the member of the same name.
    QLineEdit** edits[] = {&txtCognome, &txtNome,      &txtCodice,   &txtCategoria, &txtCodFisc,
                           &txtIva,     &txtFamiliari, &txtProdotti, &txtAcquisto,  &txtNote};
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

void TfrmTrovaIstruttori::scan(const std::vector<GivenFilter>& given) {
    scanFields(campiRicerca(), IstruttoriFile(), given);
}

// Only the instructor kept with the line is picked, whatever other instructor gives an equal line.
void TfrmTrovaIstruttori::lstRecordsDblClick() {
    // The index is read before anything else, and the same value is passed to the action.
    const qint64 index = selectedRecord();
    // If the key has no registered action, or the line no longer matches a record, nothing is
    // picked.
    if (const InstructorPicks::Pick* pick = InstructorPicks::find(Trim(lblMemory->text())))
        if (auto r = selectedRecordOf<R>(*this, IstruttoriFile(), LineaIstruttore)) (*pick)(*r, index);
    Close();
}
