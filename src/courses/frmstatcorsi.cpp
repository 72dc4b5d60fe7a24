/*
 * Sets up the courses' takings chart. testi() supplies the window's texts, and the constructor
 * hands ChartWindowOf<TCorsoRec> two readers: one gives each course's Data bytes, which place it
 * in a month, and the other gives its TotIncassato as a number through LeggiNumeroCampo. Closing
 * the window shows the start window again, and the help icon opens a fixed help text.
 */
#include "courses/frmstatcorsi.h"

#include "core/routines.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"

TfrmStatCorsi* frmStatCorsi = nullptr;

using namespace Qt::StringLiterals;

namespace {
// titoloAnno ends in a blank after "anno", unlike titolo, so any text added after it stays
// separated.
ChartWindowTexts testi() {
    ChartWindowTexts t;
    t.caption = u" Gestione Quorvale Pro 3.0 - Statistiche incassi corsi"_s;
    t.extension = u".cor"_s;
    t.titolo = u"Rappresentazione grafica degli incassi per i corsi dell'anno solare."_s;
    t.titoloAnno = u"Rappresentazione grafica degli incassi per i corsi dell'anno "_s;
    t.rigo04 = u"Il presente grafico statistico mostra gli incassi relativi a ciascun mese dell'anno in base alle "
               u"sottoscrizioni ai corsi organizzati."_s;
    t.chartTitle = u"Statistiche incassi mensili"_s;
    t.chartFoot = u"Tutti gli importi sono arrotondati all'euro"_s;
    t.legendTitle = u"Incassi:"_s;
    t.info = u"Grafico statistico degli incassi mensili."_s;
    t.hintBarre = u"Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."_s;
    t.hintTorta = u"Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."_s;
    return t;
}
}  // namespace

// A course's whole takings count in the month it starts.
TfrmStatCorsi::TfrmStatCorsi(QWidget* owner)
    : ChartWindowOf(owner, u"frmStatCorsi"_s, testi(), [](const TCorsoRec& r) { return r.Data.bytes(); },
                    [](const TCorsoRec& r) { return LeggiNumeroCampo(r.TotIncassato.bytes()); }) {}

// If frmAvvio has not been set, nothing is shown.
void TfrmStatCorsi::FormClose() {
    if (frmAvvio) frmAvvio->Show();
}

// Each string is one paragraph passed to helpText; the month rule here matches the Data reader
// given to the chart.
void TfrmStatCorsi::imgGuidaClick() {
    showHelp(this, u"Grafici statistici incassi corsi."_s,
             helpText({u"Il grafico mostra gli incassi dei corsi organizzati, mese per mese, sotto forma di barre o di "
                       u"torta; tutti gli importi sono arrotondati all'euro."_s,
                       u"Per visualizzarlo si digita l'anno solare e si preme il pulsante Apri."_s,
                       u"Ogni barra corrisponde a un mese: l'incasso di un corso conta nel mese in cui il corso inizia."_s,
                       u"I pulsanti in calce passano dal grafico a barre a quello a torta e viceversa."_s,
                       u"Il pulsante Stampa grafico stampa il grafico su carta."_s}));
}
