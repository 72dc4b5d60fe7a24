/*
 * Sets up the menu in front of the quote archives and the price list entirely through YearMenu.
 * The constructor passes its name, captions, icon, labels and help text. It also passes two
 * lambdas that return the quote window and the price-list window; each lambda reads its global at
 * the moment it is called.
 */
#include "sales/frmmenupreventivi.h"

#include "sales/frmpreventivi.h"
#include "sales/frmservizi.h"
#include "shell/frmguida.h"

// Null until the menu is created; declared extern in the header so other windows can reach it.
TfrmMenuPreventivi* frmMenuPreventivi = nullptr;

using namespace Qt::StringLiterals;

namespace {
// The three help paragraphs: the whole area first, then the quotes, then the price list. The
// constructor passes them through helpText.
QStringList aiuto() {
    return {
        u"L'ambiente Preventivi e Tariffario dà accesso a due applicazioni interagenti studiate per emettere "
        u"preventivi e per registrare i propri prodotti e servizi all'interno di un tariffario."_s,
        u"L'applicazione Emissione Preventivi risulta utile per accontentare il Cliente che vuole sapere i costi "
        u"prima di iscriversi a un corso della quorvale o acquistare articoli sportivi. All'occorrenza, il "
        u"preventivo può essere trasformato in fattura grazie ad una semplice funzione di importazione dei dati."_s,
        u"L'applicazione Tariffario prodotti e servizi ha lo scopo principale di facilitare la compilazione dei "
        u"preventivi e delle ricevute, dal momento che le voci registrate in questo ambiente possono essere "
        u"richiamate, appunto, nei preventivi e nelle ricevute da rilasciare ai clienti della propria quorvale. Di "
        u"ogni prodotto e servizio si può indicare una descrizione, l'importo in euro, la tipologia, i tempi e gli "
        u"orari di erogazione, i supplementi e il personale addetto. Nel caso dei prodotti presenti in magazzino, è "
        u"possibile registrare la marca e il modello, la collocazione sullo scaffale, la giacenza, il costo, il "
        u"valore (costo x giacenza), gli estremi del fornitore e le modalità di ordine della merce."_s,
    };
}
}  // namespace

// The quote window learns its year only from lblFile and its caption: no year label is written.
TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget* owner)
    : YearMenu({u"frmMenuPreventivi"_s,
                u" Gestione Quorvale Pro 3.0 - Preventivi e Tariffario"_s,
                u":/icons/preventivi.svg"_s,
                u"Archivio preventivi:"_s,
                u"Tariffario prodotti e servizi:"_s,
                u"In questo ambiente è possibile emettere preventivi per i propri Clienti e gestire il tariffario dei "
                u"prodotti e servizi offerti."_s,
                u"Emissione Preventivi e Tariffario."_s,
                helpText(aiuto()),
                [] { return static_cast<Form*>(frmPreventivi); },
                estensionePreventivi,
                {},
                u"  Gestione Quorvale Pro 3.0 - Archivio preventivi anno "_s,
                u"preventivi"_s,
                u"servizi"_s,
                [] { return static_cast<Form*>(frmServizi); }},
               owner) {}
