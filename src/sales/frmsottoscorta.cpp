/*
 * Lists the price-list products whose stock is at or below their reorder threshold. FormShow reads
 * ServiziFile, keeps the records that sottoscorta judges true, and writes each one as a
 * RigaServizio line. A double click shows the chosen record in the price-list window and closes
 * the list. Closing clears the lines.
 */
#include "sales/frmsottoscorta.h"

#include "core/routines.h"
#include "sales/servizipick.h"
#include "shell/look.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
ListWindowSettings sottoscortaSettings() {
    ListWindowSettings s;
    s.reportTitle = u"Materiali in esaurimento"_s;
    s.itemWidth = 1400;
    return s;
}
}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner)
    : ListWindowOf(owner, u"frmSottoscorta"_s, sottoscortaSettings()) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Materiali in esaurimento"_s);
    setFixedSize(862, 560);
    setStyleSheet(dialogStyle() + listStyle());
    bandedBody(this, u"Materiali in esaurimento"_s, u"Gestione Quorvale Pro 3.0"_s)->addWidget(panContainer);
}

// Both texts go through LeggiNumero. With stock "3" and threshold "5" the result is true, and with
// "5" and "5" it is also true because equality counts. If either text cannot be read, the result
// is empty.
std::optional<bool> TfrmSottoscorta::sottoscorta(const TServizioRec& r) {
    const auto giacenza = LeggiNumero(r.Giacenza.text());
    const auto soglia = LeggiNumero(r.Sottoscorta.text());
    if (!giacenza || !soglia) return std::nullopt;
    return *giacenza <= *soglia;
}

// A product whose stock or threshold does not read is passed over; the others are still listed.
void TfrmSottoscorta::FormShow() {
    showListOf<TServizioRec>(ServiziFile(), [](const TServizioRec& r) { return sottoscorta(r).value_or(false); },
                             RigaServizio);
}

void TfrmSottoscorta::FormClose() { clearLines(); }

// The index is read before the record. Close runs whether or not a record was found.
void TfrmSottoscorta::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    if (auto r = selectedRecordOf<TServizioRec>(*this, ServiziFile(), RigaServizio)) MostraServizio(*r, index);
    Close();
}
