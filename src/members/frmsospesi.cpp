/*
 * Lists the cards awaiting renewal in a fixed 862 by 560 window. FormShow keeps each record of the
 * members file that dueOn finds due today and whose cancelled flag reads no, FormClose clears the
 * lines, and a double click shows the chosen member before closing.
 */
#include "members/frmsospesi.h"

#include "common/archive.h"
#include "members/memberpick.h"
#include "shell/look.h"

#include <QVBoxLayout>

namespace {
ListWindowSettings sospesiSettings() {
    ListWindowSettings s;
    s.reportTitle = QStringLiteral("Riepilogo tessere in attesa di rinnovo");
    return s;
}
}  // namespace

TfrmSospesi::TfrmSospesi(QWidget* owner) : ListWindowOf(owner, QStringLiteral("frmSospesi"), sospesiSettings()) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Riepilogo tessere in attesa di rinnovo"));
    setFixedSize(862, 560);
    setStyleSheet(dialogStyle() + listStyle());
    bandedBody(this, QStringLiteral("Riepilogo tessere in attesa di rinnovo"), QStringLiteral("Gestione Quorvale Pro 3.0"))
        ->addWidget(panContainer);
}

// A card is due from its expiry minus its notice days, so with 10 notice days a card expiring on
// day D is due from D minus 10 onward.
std::optional<bool> TfrmSospesi::dueOn(const TIscrittoRec& r, const QDate& day) {
    const auto expiry = LeggiData(r.DataScade.text());
    bool ok = false;
    const int notice = campo(r.Preavviso).toInt(&ok);
    if (!expiry || !ok) return std::nullopt;
    return expiry->addDays(-notice) <= day;
}

// A record whose dates or notice cannot be read is passed over; the others are still listed.
void TfrmSospesi::FormShow() {
    const QDate day = today();
    showListOf<TIscrittoRec>(IscrittiFile(), [&](const TIscrittoRec& r) { return dueOn(r, day).value_or(false) && campo(r.Annullata) == FlagNo(); }, LineaIscritto);
}

void TfrmSospesi::FormClose() { clearLines(); }

void TfrmSospesi::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    // The window closes even when the selected record cannot be read.
    if (auto r = selectedRecordOf<TIscrittoRec>(*this, IscrittiFile(), LineaIscritto)) MostraIscritto(*r, index);
    Close();
}
