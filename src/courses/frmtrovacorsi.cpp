/*
 * Implements the course search and the active-courses list over the file named in the courses
 * window's lblFile. Both windows build their lines with LineaCorso. A double click in either goes
 * through MostraCorsoElencato, which reads the selected record from that file again and shows it
 * in frmCorsi's archive. The search filters are matched to campiRicerca's fields by position, so
 * the filter table and the field list must keep the same order.
 */
#include "courses/frmtrovacorsi.h"

#include "core/clock.h"
#include "courses/corsorec.h"
#include "courses/frmcorsi.h"
#include "shell/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
using R = TCorsoRec;

// The fields the filters search, in the order of the filter table.
const SearchFields<R>& campiRicerca() {
    // Ten fields for the ten filters of searchSettings, in the same order; for example, the fifth
    // filter, txtData, searches Data.
    static const SearchFields<R> fields({&R::Corso, &R::Tipologia, &R::Finalita, &R::Livello, &R::Data, &R::DataFine,
                                         &R::Responsabile, &R::Frequentatori, &R::Istruttori, &R::Esercizi},
                                        LineaCorso);
    return fields;
}

SearchWindowSettings searchSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = u"Riepilogo corsi in archivio"_s;
    s.caption = u" Trova corsi in archivio"_s;
    s.countText = u"Il presente riepilogo contiene %1 schede."_s;
    s.filters = {
        {u"txtCorso"_s, u"Nome corso:"_s},
        {u"txtTipologia"_s, u"Tipologia:"_s},
        {u"txtFinalita"_s, u"Finalità:"_s},
        {u"txtLivello"_s, u"Livello:"_s},
        {u"txtData"_s, u"Data inizio (gg/mm/aaaa):"_s},
        {u"txtDataFine"_s, u"Data fine (gg/mm/aaaa):"_s},
        {u"txtResponsabile"_s, u"Responsabile:"_s},
        {u"txtFrequentatori"_s, u"Frequentatori:"_s},
        {u"txtIstruttori"_s, u"Istruttori assegnati al corso:"_s},
        {u"txtEsercizi"_s, u"Esercizi:"_s},
    };
    return s;
}

ListWindowSettings attiviSettings() {
    ListWindowSettings s;
    s.reportTitle = u"Riepilogo corsi attivi"_s;
    return s;
}

// Gives an empty QString when the courses window does not exist, otherwise the trimmed file name
// from its label.
QString archivio() { return frmCorsi ? Trim(frmCorsi->lblFile->text()) : QString(); }

}  // namespace

// Name, type and the two dates go through IncolonnaTesto with widths 40, 30, 10 and 10. The
// purpose, as the last column, is only trimmed.
QString LineaCorso(const R& r) {
    return IncolonnaTesto(r.Corso.text(), 40) + u"  Tipo: "_s + IncolonnaTesto(r.Tipologia.text(), 30) + u"  Da: "_s +
           IncolonnaTesto(r.Data.text(), 10) + u"  A: "_s + IncolonnaTesto(r.DataFine.text(), 10) + u"  Scopo: "_s +
           Trim(r.Finalita.text());
}

void MostraCorsoElencato(const ListWindow& list) {
    if (!frmCorsi) return;
    // The list's selected position is passed to show along with the record read from the file.
    if (auto r = selectedRecordOf<R>(list, archivio(), LineaCorso)) frmCorsi->archive->show(*r, list.selectedRecord());
}

TfrmTrovaCorsi::TfrmTrovaCorsi(QWidget* owner) : SearchWindowOf(owner, u"frmTrovaCorsi"_s, searchSettings()) {
    // The ten pointers follow the filter table's order, so filterEdit(i) lands in the member of
    // the same name.
    QLineEdit** edits[] = {&txtCorso,        &txtTipologia,     &txtFinalita,   &txtLivello,  &txtData,
                           &txtDataFine,     &txtResponsabile,  &txtFrequentatori, &txtIstruttori, &txtEsercizi};
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

void TfrmTrovaCorsi::scan(const std::vector<GivenFilter>& given) {
    scanFields(campiRicerca(), archivio(), given);
}

void TfrmTrovaCorsi::lstRecordsDblClick() {
    // The window closes whether or not the key matched.
    if (Trim(lblMemory->text()) == u"corsi") MostraCorsoElencato(*this);
    Close();
}

TfrmCorsiAttivi::TfrmCorsiAttivi(QWidget* owner) : ListWindowOf(owner, u"frmCorsiAttivi"_s, attiviSettings()) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Riepilogo corsi attivi"_s);
    // The window has a fixed size of 862 by 560.
    setFixedSize(862, 560);
    setStyleSheet(dialogStyle() + listStyle());
    bandedBody(this, u"Riepilogo corsi attivi"_s, u"Gestione Quorvale Pro 3.0"_s)->addWidget(panContainer);
}

void TfrmCorsiAttivi::FormShow() {
    // Today's date is read once, so every record is compared with the same date.
    const QDate oggi = today();
    // A course is listed when FinisceDopo accepts its DataFine against today; Data is not checked,
    // so courses not yet started are listed too.
    showListOf<R>(archivio(), [&](const R& r) { return FinisceDopo(r.DataFine.text(), oggi); }, LineaCorso);
}

// The list is emptied when the window closes.
void TfrmCorsiAttivi::FormClose() { clearLines(); }

void TfrmCorsiAttivi::lstRecordsDblClick() {
    MostraCorsoElencato(*this);
    Close();
}
