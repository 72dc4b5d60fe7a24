/*
 * Defines the subscription grid columns and the grid settings shared by the subscription summaries
 * and the export. ColonneAbbonamenti gives fifteen fixed columns, each reading one record field,
 * and adds a computed column on request. GrigliaAbbonamenti pairs a period with a getter for the
 * subscriptions window and one of two help texts, one for the summaries and one for the export.
 */
#include "subscriptions/grigliaabbonamenti.h"

#include "subscriptions/frmabbonamenti.h"

using namespace Qt::StringLiterals;

namespace {
using R = TAbbonamentoRec;

// Characters 3 and 4 of the trimmed start date, which are the month in gg/mm/aaaa, followed by the
// trimmed GiornoRit. For example, a month of "03" and a GiornoRit of "5" give "035". A start date
// shorter than five characters gives fewer month digits, or none.
QString codiceUnivoco(const R& r) { return Trim(r.DataRit.text()).mid(3, 2) + Trim(r.GiornoRit.text()); }
}  // namespace

// Column order here is the grid's column order.
std::vector<GridColumn<R>> ColonneAbbonamenti(bool conCodice) {
    std::vector<GridColumn<R>> c = {
        Colonna<R>("colNumRic", "Abbonamento n.", cellOf(&R::NumRic), 200, true),
        Colonna<R>("colData", "Data emissione", cellOf(&R::Data), 150),
        Colonna<R>("colImporto", "Importo in euro", cellOf(&R::Importo), 150),
        Colonna<R>("colDataRit", "Data inizio", cellOf(&R::DataRit), 150),
        Colonna<R>("colDataRic", "Data scadenza", cellOf(&R::DataRic), 150),
        Colonna<R>("colDescrizione", "Descrizione abbonamento", cellOf(&R::Descrizione), 300),
        Colonna<R>("colIngressi", "N. max ingressi", cellOf(&R::Ingressi), 150),
        Colonna<R>("colTutore", "Tutore (in caso di minore)", cellOf(&R::Tutore), 300),
        Colonna<R>("colRicevuta", "Estremi ricevuta", cellOf(&R::Ricevuta), 250),
        Colonna<R>("colTesserato", "Cognome e nome Abbonato", cellOf(&R::Tesserato), 250),
        Colonna<R>("colCodFisc", "Codice fiscale", cellOf(&R::CodFisc), 180, false, 200),
        Colonna<R>("colRecapito", "Recapito preferenziale", cellOf(&R::Recapito), 250, false, 200),
        Colonna<R>("colNumTessera", "Tessera n.", cellOf(&R::NumTessera), 200, true),
        Colonna<R>("colEmail", "E-mail", cellOf(&R::Email), 250),
        Colonna<R>("colIncaricato", "Persona incaricata", cellOf(&R::Incaricato), 250, true),
    };
    // Only the daily summary passes true, so only it shows this column.
    if (conCodice) c.push_back(Colonna<R>("colCodiceUnivoco", "Codice Univoco", codiceUnivoco, 150, true));
    return c;
}

// The period is passed through unchanged; esportazione changes only the help title and paragraphs.
GrigliaPeriodo GrigliaAbbonamenti(Periodo periodo, bool esportazione) {
    // A lambda with no captures converts to a plain function pointer. It reads frmAbbonamenti when
    // called, so it can return null when that window does not exist.
    QWidget* (*archivio)() = [] { return static_cast<QWidget*>(frmAbbonamenti); };
    // The export's help, covering the whole archive of the open year.
    if (esportazione)
        return {periodo, archivio, u"Esportazione archivio abbonamenti in Microsoft Excel."_s,
                {u"Il comando Esporta scrive tutti gli abbonamenti dell'archivio dell'anno aperto in un foglio di "
                 u"lavoro di Microsoft Excel, che può essere aperto da qualsiasi programma in grado di leggere i "
                 u"file in formato .XLS."_s,
                 u"Il file viene creato immediatamente facendo clic sull'icona di Excel: rispondendo Sì alla "
                 u"domanda che segue l'esportazione, lo si apre subito."_s,
                 u"Una volta aperto, il file può essere salvato con il nome che si preferisce."_s}};
    // The summaries' help, shared by the daily, monthly and yearly grids.
    return {periodo, archivio, u"Riepilogo abbonamenti."_s,
            {u"Questo ambiente di lavoro mostra il riepilogo degli abbonamenti sottoscritti in un giorno, in un "
             u"mese o nell'intero anno, e permette di esportarlo in un foglio di lavoro di Microsoft Excel, che "
             u"può essere aperto da qualsiasi programma in grado di leggere i file in formato .XLS."_s,
             u"Le schede compaiono in ordine cronologico di data di inizio dell'abbonamento. L'esportazione si "
             u"esegue immediatamente facendo clic sull'icona di Excel: rispondendo Sì alla domanda che segue, il "
             u"file si apre subito."_s,
             u"Una volta aperto, il file può essere salvato con il nome che si preferisce."_s}};
}
