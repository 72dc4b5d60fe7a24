#include "courses/frmdarinnovare.h"

#include "common/archive.h"
#include "courses/istruttorepick.h"
#include "shell/look.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
ListWindowSettings contrattiSettings() {
    ListWindowSettings s;
    s.reportTitle = u"Riepilogo contratti in scadenza o scaduti"_s;
    return s;
}
}  // namespace

TfrmDaRinnovare::TfrmDaRinnovare(QWidget* owner)
    : ListWindowOf(owner, u"frmDaRinnovare"_s, contrattiSettings()) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Riepilogo contratti in scadenza o scaduti"_s);
    setFixedSize(862, 560);
    setStyleSheet(dialogStyle() + listStyle());
    bandedBody(this, u"Riepilogo contratti in scadenza o scaduti"_s, u"Gestione Quorvale Pro 3.0"_s)
        ->addWidget(panContainer);
}

// A record whose dates or notice cannot be read is passed over; the others are still listed. The
// test and the line read only the record, so a large file is read in parts at once.
void TfrmDaRinnovare::FormShow() {
    const QDate day = today();
    showListOf<TIstruttoreRec>(
        IstruttoriFile(), [&](const TIstruttoreRec& r) { return contrattoInScadenza(r, day).value_or(false); },
        ScriviLineaContratto, Reading::InParts);
}

void TfrmDaRinnovare::FormClose() { clearLines(); }

// Always the instructors window's own action, whoever opened the list.
void TfrmDaRinnovare::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    if (auto r = selectedRecordOf<TIstruttoreRec>(*this, IstruttoriFile(), LineaContratto)) MostraIstruttore(*r, index);
    Close();
}
