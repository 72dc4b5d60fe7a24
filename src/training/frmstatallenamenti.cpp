/*
 * Charts the training cards of one year month by month, on the shared ChartWindowOf base. testi()
 * supplies every caption, hint and legend, the constructor gives the base a key per record, the
 * bytes of the start date, and FormClose shows the start window again when the chart closes. The
 * ".all" extension matches the one the year menu uses for the same archive.
 */
#include "training/frmstatallenamenti.h"

#include "shell/frmavvio.h"
#include "shell/frmguida.h"

TfrmStatAllenamenti* frmStatAllenamenti = nullptr;

using namespace Qt::StringLiterals;

namespace {
// Only texts are set here; the bars and pie come from the base class, which the two hints
// describe.
ChartWindowTexts testi() {
    ChartWindowTexts t;
    t.caption = u" Gestione Quorvale Pro 3.0 - Statistiche schede allenamento"_s;
    t.extension = u".all"_s;
    t.titolo = u"Rappresentazione grafica delle schede di allenamento dell'anno solare."_s;
    t.titoloAnno = u"Rappresentazione grafica delle schede di allenamento dell'anno "_s;
    t.rigo04 = u"Il presente grafico statistico mostra le schede di allenamento registrate per tutti gli Iscritti in "
               u"ciascun mese dell'anno."_s;
    t.chartTitle = u"Statistiche schede di allenamento mensili"_s;
    t.chartFoot = u"Le statistiche si basano sulle schede di allenamento registrate in archivio per tutti gli Iscritti."_s;
    t.legendTitle = u"Schede di allenamento registrate:"_s;
    t.info = u"Grafico statistico delle schede di allenamento mensili."_s;
    t.hintBarre = u"Visualizza le statistiche delle schede di allenamento sotto forma di grafico a barre "
                  u"tridimensionali."_s;
    t.hintTorta = u"Visualizza le statistiche delle schede di allenamento sotto forma di grafico a torta "
                  u"tridimensionale."_s;
    return t;
}
}  // namespace

// Each card counts once, in the month it starts, whatever its end.
TfrmStatAllenamenti::TfrmStatAllenamenti(QWidget* owner)
    : ChartWindowOf(owner, u"frmStatAllenamenti"_s, testi(), [](const TAllenamentoRec& r) { return r.Data.bytes(); }) {}

// The start window is shown again only if it exists.
void TfrmStatAllenamenti::FormClose() {
    if (frmAvvio) frmAvvio->Show();
}

// The help repeats the counting rule of the constructor: a card counts in the month it starts.
void TfrmStatAllenamenti::imgGuidaClick() {
    showHelp(this, u"Grafici statistici schede allenamento."_s,
             helpText({u"Il grafico mostra le schede di allenamento registrate per tutti gli Iscritti, mese per mese, "
                       u"sotto forma di barre o di torta."_s,
                       u"Per visualizzarlo si digita l'anno solare e si preme il pulsante Apri."_s,
                       u"Ogni barra corrisponde a un mese: più è alta, più schede sono state registrate; una scheda "
                       u"conta nel mese in cui inizia."_s,
                       u"I pulsanti in calce passano dal grafico a barre a quello a torta e viceversa."_s,
                       u"Il pulsante Stampa grafico stampa il grafico su carta."_s}));
}
