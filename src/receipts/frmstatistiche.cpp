/*
 * The chart of a year's monthly receipt takings. The shared chart window does the reading and
 * drawing; these functions give it its texts, two readers that take a receipt's date bytes and its
 * total of corrispettivi as a number, and the rule that maps a date to a month of the chosen year.
 * Closing hides the window and brings back the start window.
 */
#include "receipts/frmstatistiche.h"

#include "common/mesi.h"
#include "core/routines.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "shell/look.h"

using namespace Qt::StringLiterals;

TfrmStatistiche* frmStatistiche = nullptr;

namespace {
// Every caption, title and hint the chart window shows for receipts, with the receipts' file
// extension.
ChartWindowTexts texts() {
    ChartWindowTexts t;
    t.caption = u" Gestione Quorvale Pro 3.0 - Statistiche ricevute emesse"_s;
    t.extension = estensioneRicevute;
    t.titolo = u"Rappresentazione grafica delle ricevute emesse nell'anno solare."_s;
    t.titoloAnno = u"Rappresentazione grafica delle ricevute emesse nell'anno "_s;
    t.rigo04 = u"Il presente grafico statistico mostra gli incassi relativi a ciascun mese dell'anno in base alle "
               u"ricevute emesse."_s;
    t.chartTitle = u"Statistiche incassi mensili"_s;
    t.chartFoot = u"Tutti gli importi sono arrotondati all'euro"_s;
    t.legendTitle = u"Incassi:"_s;
    t.info = u"Grafico statistico degli incassi annuali."_s;
    t.hintBarre = u"Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."_s;
    t.hintTorta = u"Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."_s;
    return t;
}
}  // namespace

TfrmStatistiche::TfrmStatistiche(QWidget* owner)
    : ChartWindowOf(owner, u"frmStatistiche"_s, texts(), [](const TDocumentoRec& r) { return r.Data.bytes(); },
                    [](const TDocumentoRec& r) { return LeggiNumeroCampo(r.TotCorrispettivi.bytes()); }) {}

// A receipt counts in the month its date gives by the program's date rule, the same month the
// receipt summaries list it in.
int TfrmStatistiche::monthOf(QByteArrayView date, const QString& year) const {
    // Returns the month as the program's date rule reads the trimmed date, or 0 when that rule
    // gives a different year.
    const MeseAnno p = MeseAnnoDiCampo(TrimView(date));
    return p.anno == year ? p.mese : 0;
}

// The window is hidden, not destroyed, and the start window is shown again when it exists.
void TfrmStatistiche::FormClose() {
    if (frmAvvio) frmAvvio->Show();
    Hide();
}

// Help in four paragraphs: what the chart shows, how to open a year, the two chart views, and
// printing.
void TfrmStatistiche::imgGuidaClick() {
    showHelp(this, u"Grafici statistici incassi mensili."_s,
             helpText({u"Questo ambiente di lavoro mostra in un grafico statistico gli incassi di ciascun mese "
                       u"dell'anno solare indicato, calcolati in base alle ricevute emesse, a torta oppure a barre; "
                       u"i totali di ciascun mese sono arrotondati all'euro."_s,
                       u"Per visualizzare il grafico indicare l'anno solare con quattro cifre e premere il pulsante "
                       u"Apri."_s,
                       u"Il grafico a barre tridimensionali mostra dodici barre, una per ciascun mese. Il pulsante "
                       u"Visualizza grafico a torta mostra le stesse cifre sotto forma di torta, il pulsante "
                       u"Visualizza grafico a barre riporta alla vista a barre."_s,
                       u"Il pulsante Stampa grafico permette di ottenere su carta il grafico visualizzato."_s}));
}
