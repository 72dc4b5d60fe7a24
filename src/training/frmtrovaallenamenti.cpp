/*
 * Holds the card search window and the active-card list, both reading the archive named in the
 * training-card window. campiRicerca lists the searched fields in the same order as the filters of
 * searchSettings and the edits in the constructor, so the i-th filter searches the i-th field.
 * LineaAllenamento formats each card as a list line, and MostraSchedaElencata loads a chosen
 * line's card back into the training-card window.
 */
#include "training/frmtrovaallenamenti.h"

#include "core/clock.h"
#include "shell/look.h"
#include "training/allenamentorec.h"
#include "training/frmallenamenti.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
using R = TAllenamentoRec;

// The fields the filters search, in the order of the filter table.
const SearchFields<R>& campiRicerca() {
    // Built once, on first call, and kept for every later search.
    static const SearchFields<R> fields({&R::Allenamento, &R::Tipologia, &R::Finalita, &R::Livello, &R::Data,
                                         &R::DataFine, &R::Tesserato, &R::CodFisc, &R::Istruttore, &R::Esercizi},
                                        LineaAllenamento);
    return fields;
}

SearchWindowSettings searchSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = u"Riepilogo schede allenamento in archivio"_s;
    s.caption = u" Trova schede allenamento in archivio"_s;
    s.countText = u"Il presente riepilogo contiene %1 schede."_s;
    s.filters = {
        {u"txtAllenamento"_s, u"Nome allenamento:"_s},
        {u"txtTipologia"_s, u"Tipologia:"_s},
        {u"txtFinalita"_s, u"Finalità:"_s},
        {u"txtLivello"_s, u"Livello:"_s},
        {u"txtData"_s, u"Data inizio (gg/mm/aaaa):"_s},
        {u"txtDataFine"_s, u"Data fine (gg/mm/aaaa):"_s},
        {u"txtTesserato"_s, u"Cognome e nome Iscritto:"_s},
        {u"txtCodFisc"_s, u"Codice fiscale:"_s},
        {u"txtIstruttore"_s, u"Istruttore:"_s},
        {u"txtEsercizi"_s, u"Esercizi:"_s},
    };
    return s;
}

ListWindowSettings attiviSettings() {
    ListWindowSettings s;
    s.reportTitle = u"Riepilogo allenamenti attivi"_s;
    return s;
}

// Without a training-card window the path is an empty string.
QString archivio() { return frmAllenamenti ? Trim(frmAllenamenti->lblFile->text()) : QString(); }

// Shows the card kept with the list's selected line in the training-card window; the section shown
// and the focus stay as they are.
void MostraSchedaElencata(const ListWindow& list) {
    if (!frmAllenamenti) return;
    // When no record comes back for the selected line, the window is left unchanged.
    if (auto r = selectedRecordOf<R>(list, archivio(), LineaAllenamento))
        frmAllenamenti->archive->show(*r, list.selectedRecord());
}
}  // namespace

// Name, type and both dates are padded to fixed widths so the columns line up; member and contact
// are only trimmed, so line lengths vary after character 108.
QString LineaAllenamento(const R& r) {
    return IncolonnaTesto(r.Allenamento.text(), 40) + u"  Tipo: "_s + IncolonnaTesto(r.Tipologia.text(), 26) +
           u"  Da: "_s + IncolonnaTesto(r.Data.text(), 10) + u"  A: "_s + IncolonnaTesto(r.DataFine.text(), 10) +
           u"  "_s + Trim(r.Tesserato.text()) + u"  Tel. "_s + Trim(r.Recapito.text());
}

TfrmTrovaAllenamenti::TfrmTrovaAllenamenti(QWidget* owner)
    : SearchWindowOf(owner, u"frmTrovaAllenamenti"_s, searchSettings()) {
    // The ten pointers follow the order of searchSettings' ten filters, so filter i fills the
    // member of the same meaning.
    QLineEdit** edits[] = {&txtAllenamento, &txtTipologia, &txtFinalita,  &txtLivello,    &txtData,
                           &txtDataFine,    &txtTesserato, &txtCodFisc,   &txtIstruttore, &txtEsercizi};
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

void TfrmTrovaAllenamenti::scan(const std::vector<GivenFilter>& given) { scanFields(campiRicerca(), archivio(), given); }

// With any other key the double click just closes the window without loading anything.
void TfrmTrovaAllenamenti::lstRecordsDblClick() {
    if (Trim(lblMemory->text()) == u"allenamenti") MostraSchedaElencata(*this);
    Close();
}

TfrmAllenamentiAttivi::TfrmAllenamentiAttivi(QWidget* owner)
    : ListWindowOf(owner, u"frmAllenamentiAttivi"_s, attiviSettings()) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Riepilogo allenamenti attivi"_s);
    setFixedSize(862, 560);
    setStyleSheet(dialogStyle() + listStyle());
    bandedBody(this, u"Riepilogo allenamenti attivi"_s, u"Gestione Quorvale Pro 3.0"_s)->addWidget(panContainer);
}

// The test and the line read only the record, so a large file is read in parts at once.
void TfrmAllenamentiAttivi::FormShow() {
    // Today is read once before the scan, so every card is compared with the same day.
    const QDate oggi = today();
    showListOf<R>(
        archivio(), [&](const R& r) { return FinisceDopo(r.DataFine.text(), oggi); }, LineaAllenamento,
        Reading::InParts);
}

// The list lines are dropped when the window closes.
void TfrmAllenamentiAttivi::FormClose() { clearLines(); }

void TfrmAllenamentiAttivi::lstRecordsDblClick() {
    MostraSchedaElencata(*this);
    Close();
}
