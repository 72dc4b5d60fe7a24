/*
 * Charts the monthly number of entries. ChartWindowOf gets this window's texts and a single
 * extractor, the raw bytes of each TIngressoRec's DataRit, with no amount extractor like the
 * subscriptions chart has. The help button shows a fixed five-paragraph guide, and closing the
 * window shows the start window again.
 */
#include "subscriptions/frmstatingressi.h"

#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "shell/look.h"

// Starts null; nothing in this file assigns it.
TfrmStatIngressi* frmStatIngressi = nullptr;

namespace {
// Builds a fresh set of texts on each call. Its extension ".ing" is the one the entries menu uses
// for its archives, and titoloAnno ends with a space where a year can be appended.
ChartWindowTexts texts() {
    ChartWindowTexts t;
    t.caption = QStringLiteral(" Gestione Quorvale Pro 3.0 - Statistiche ingressi mensili");
    t.extension = QStringLiteral(".ing");
    t.titolo = QStringLiteral("Rappresentazione grafica degli ingressi registrati nell'anno solare.");
    t.titoloAnno = QStringLiteral("Rappresentazione grafica degli ingressi registrati nell'anno ");
    t.rigo04 = QStringLiteral("Il presente grafico statistico mostra gli accessi in quorvale totalizzati in ciascun mese "
                              "dell'anno in base agli ingressi registrati.");
    t.chartTitle = QStringLiteral("Statistiche ingressi mensili");
    t.chartFoot = QStringLiteral("Le statistiche si basano sugli ingressi effettivamente registrati per tutti gli Iscritti.");
    t.legendTitle = QStringLiteral("Visite:");
    t.info = QStringLiteral("Grafico statistico delle visite mensili.");
    t.hintBarre = QStringLiteral("Visualizza le statistiche degli ingressi sotto forma di grafico a barre tridimensionali.");
    t.hintTorta = QStringLiteral("Visualizza le statistiche degli ingressi sotto forma di grafico a torta tridimensionale.");
    return t;
}
}  // namespace

// Every entry counts one visit.
TfrmStatIngressi::TfrmStatIngressi(QWidget* owner)
    : ChartWindowOf(owner, QStringLiteral("frmStatIngressi"), texts(),
                    [](const TIngressoRec& r) { return r.DataRit.bytes(); }) {}

// Passes the title and the joined paragraphs to showHelp with this window as the owner.
void TfrmStatIngressi::imgGuidaClick() {
    showHelp(this, QStringLiteral("Grafici statistici ingressi mensili."),
             helpText({QStringLiteral("Questo ambiente di lavoro rappresenta in un grafico statistico gli ingressi in "
                                      "quorvale registrati in ciascun mese dell'anno solare."),
                       QStringLiteral("Il grafico può essere visualizzato a torta oppure a barre tridimensionali; ogni "
                                      "ingresso registrato conta come una visita."),
                       QStringLiteral("Per visualizzare il grafico indicare l'anno solare con quattro cifre e premere "
                                      "il pulsante Apri."),
                       QStringLiteral("Il grafico a barre mostra dodici barre, una per ciascun mese: più alta è la "
                                      "barra, maggiore è il numero degli ingressi del mese. Il pulsante Visualizza "
                                      "grafico a torta mostra le stesse cifre sotto forma di torta, il pulsante "
                                      "Visualizza grafico a barre riporta alla vista a barre."),
                       QStringLiteral("Il pulsante Stampa grafico stampa il grafico corrente, con le cifre di ciascun "
                                      "mese, nel numero di copie indicato.")}));
}

// The null check lets the window close even when the start window does not exist.
void TfrmStatIngressi::FormClose() {
    if (frmAvvio) frmAvvio->Show();
}
