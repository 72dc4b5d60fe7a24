/*
 * Drives the product sheet from one table of captions and control names. SchedaServizio lays the
 * sheet out from that table. valoriSchedaServizio reads the same names from frmServizi's controls
 * and decorates two of them. TfrmStampaServizi gets its values through sheetValues.
 */
#include "sales/frmstampaservizi.h"

#include "core/routines.h"
#include "sales/frmservizi.h"
#include "shell/look.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using report::mm;

namespace {
// The table's order is the print order. The second text of each entry is the object name the
// price-list window gives the edit; its caption may differ from the window's own, as with "Importo
// in euro:".
const std::vector<SheetRow>& rows() {
    static const std::vector<SheetRow> list = {
        {u"Descrizione prodotto o servizio:"_s, u"txtDescrizione"_s},
        {u"Importo in euro:"_s, u"txtPrezzo"_s},
        {u"Tipologia:"_s, u"txtTipologia"_s},
        {u"Tempi e orari di erogazione:"_s, u"txtTempi"_s},
        {u"Supplementi:"_s, u"txtSupplementi"_s},
        {u"Personale addetto:"_s, u"txtPersonale"_s},
        {u"Note:"_s, u"txtNote"_s},
        {u"Marca e modello:"_s, u"txtMarca"_s},
        {u"Collocazione in magazzino:"_s, u"txtCollocazione"_s},
        {u"Giacenza:"_s, u"txtGiacenza"_s},
        {u"Sottoscorta:"_s, u"txtSottoscorta"_s},
        {u"Costo in euro:"_s, u"txtCosto"_s},
        {u"Valore (costo x giacenza):"_s, u"txtValore"_s},
        {u"Fornitore:"_s, u"txtFornitore"_s},
        {u"Modalità di ordine merce:"_s, u"txtOrdine"_s},
    };
    return list;
}
}  // namespace

report::Report SchedaServizio() {
    // Five column widths, given in millimetres.
    return RecordSheet(u"Scheda Prodotto o Servizio"_s, u"TARIFFA PRODOTTO O SERVIZIO"_s, rows(),
                       SheetColumns{mm(44.8), mm(48), mm(50), mm(138), mm(84)});
}

// The stock and the threshold print inside their sentences, blank or not.
std::vector<std::pair<QString, QString>> valoriSchedaServizio() {
    auto values = valuesByName(frmServizi, rows());
    // Only the stock and the threshold are wrapped. Stock "7" prints "N. 7 pezzi disponibili", and
    // a blank stock prints "N.  pezzi disponibili".
    for (auto& [memo, text] : values) {
        if (memo == u"txtGiacenza") text = u"N. "_s + text + u" pezzi disponibili"_s;
        if (memo == u"txtSottoscorta") text = u"Avviso a n. "_s + text + u" pezzi rimasti"_s;
    }
    return values;
}

TfrmStampaServizi::TfrmStampaServizi(QWidget* owner)
    : SheetDialog(owner, u"frmStampaServizi"_s, Output::Print, SchedaServizio()) {}
