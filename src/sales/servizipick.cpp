/*
 * Builds the list line of a product, shows a record in the price-list window, and registers that
 * showing as the "servizi" pick while static objects are initialised.
 */
#include "sales/servizipick.h"

#include "common/listwindow.h"
#include "sales/frmservizi.h"

using namespace Qt::StringLiterals;

QString RigaServizio(const TServizioRec& r) {
    return IncolonnaTesto(r.Descrizione.text(), 35) + u"  Tipo: "_s + IncolonnaTesto(r.Tipologia.text(), 25) +
           u"  Importo: € "_s + IncolonnaTesto(r.Prezzo.text(), 10) + u"  Giacenza: "_s +
           IncolonnaTesto(r.Giacenza.text(), 12) + u"  Note: "_s + Trim(r.Note.text());
}

void MostraServizio(const TServizioRec& r, qint64 index) {
    // Does nothing while the price-list window does not exist.
    if (frmServizi) frmServizi->archive->show(r, index);
}

namespace {
// The comma expression runs the registration during static initialisation; the bool itself is
// never read.
const bool ownPick = (ServicePicks::add(u"servizi"_s, MostraServizio), true);
}  // namespace
