/*
 * Charts the monthly takings from subscriptions. ChartWindowOf is given the window's texts and two
 * extractors over each TAbbonamentoRec: one returns the raw bytes of the emission date, the other
 * turns the Importo field into a number through LeggiNumeroCampo. The help button shows a fixed
 * five-paragraph guide, and closing the window shows the start window again.
 */
#include "subscriptions/frmstatabbonamenti.h"

#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "shell/look.h"

// Starts null; nothing in this file assigns it.
TfrmStatAbbonamenti* frmStatAbbonamenti = nullptr;

namespace {
// Builds a fresh set of texts on each call. Its extension ".abb" is the one the subscriptions menu
// uses for its archives, and titoloAnno ends with a space where a year can be appended.
ChartWindowTexts texts() {
    ChartWindowTexts t;
    t.caption = QStringLiteral(" Gestione Quorvale Pro 3.0 - Statistiche incassi abbonamenti");
    t.extension = QStringLiteral(".abb");
    t.titolo = QStringLiteral("Rappresentazione grafica degli incassi per gli abbonamenti dell'anno solare.");
    t.titoloAnno = QStringLiteral("Rappresentazione grafica degli incassi per gli abbonamenti dell'anno ");
    t.rigo04 = QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun mese dell'anno in base "
                              "agli abbonamenti sottoscritti.");
    t.chartTitle = QStringLiteral("Statistiche incassi mensili");
    t.chartFoot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    t.legendTitle = QStringLiteral("Incassi:");
    t.info = QStringLiteral("Grafico statistico degli incassi mensili.");
    t.hintBarre = QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali.");
    t.hintTorta = QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale.");
    return t;
}
}  // namespace

// Months are taken from Data, the emission date, not from DataRit, the start date. Each record's
// amount is read from its Importo bytes, so an unreadable amount yields whatever LeggiNumeroCampo
// returns for it.
TfrmStatAbbonamenti::TfrmStatAbbonamenti(QWidget* owner)
    : ChartWindowOf(owner, QStringLiteral("frmStatAbbonamenti"), texts(),
                    [](const TAbbonamentoRec& r) { return r.Data.bytes(); },
                    [](const TAbbonamentoRec& r) { return LeggiNumeroCampo(r.Importo.bytes()); }) {}

// Passes the title and the joined paragraphs to showHelp with this window as the owner.
void TfrmStatAbbonamenti::imgGuidaClick() {
    showHelp(this, QStringLiteral("Grafici statistici incassi abbonamenti."),
             helpText({QStringLiteral("Questo ambiente di lavoro rappresenta in un grafico statistico gli incassi "
                                      "derivanti dagli abbonamenti sottoscritti in ciascun mese dell'anno solare."),
                       QStringLiteral("Il grafico può essere visualizzato a torta oppure a barre tridimensionali; i "
                                      "totali di ciascun mese sono arrotondati all'euro."),
                       QStringLiteral("Per visualizzare il grafico indicare l'anno solare con quattro cifre e premere "
                                      "il pulsante Apri."),
                       QStringLiteral("Il grafico a barre mostra dodici barre, una per ciascun mese: più alta è la "
                                      "barra, maggiore è l'incasso del mese. Il pulsante Visualizza grafico a torta "
                                      "mostra le stesse cifre sotto forma di torta, il pulsante Visualizza grafico a "
                                      "barre riporta alla vista a barre."),
                       QStringLiteral("Il pulsante Stampa grafico stampa il grafico corrente, con le cifre di ciascun "
                                      "mese, nel numero di copie indicato.")}));
}

// The null check lets the window close even when the start window does not exist.
void TfrmStatAbbonamenti::FormClose() {
    if (frmAvvio) frmAvvio->Show();
}
