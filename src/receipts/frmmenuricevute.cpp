/*
 * Builds the receipts year menu by handing YearMenu its labels, the help shared with the document
 * windows and the receipts archive extension. It also passes two callbacks that return the receipt
 * and statistics window pointers as they are when called.
 */
#include "receipts/frmmenuricevute.h"

#include "receipts/frmricevute.h"
#include "receipts/frmstatistiche.h"

// Global pointer to the menu; it starts null.
TfrmMenuRicevute* frmMenuRicevute = nullptr;

using namespace Qt::StringLiterals;

// The help is the one of the document windows: quotes and receipts are described together.
TfrmMenuRicevute::TfrmMenuRicevute(QWidget* owner)
    : YearMenu({u"frmMenuRicevute"_s,
                u" Gestione Quorvale Pro 3.0 - Emissione ricevute"_s,
                u":/icons/ricevute.svg"_s,
                u"Archivio ricevute:"_s,
                u"Statistiche ricevute emesse:"_s,
                u"In questo ambiente è possibile emettere ricevute per i propri Clienti e visualizzare grafici "
                u"statistici degli incassi mensili."_s,
                DocumentWindow::titoloGuida(),
                DocumentWindow::testoGuida(),
                [] { return static_cast<Form*>(frmRicevute); },
                estensioneRicevute,
                {u"lblAnno"_s},
                u" Gestione Quorvale Pro 3.0 - Archivio ricevute anno "_s,
                u"ricevute"_s,
                u"statistiche_ric"_s,
                [] { return static_cast<Form*>(frmStatistiche); }},
               owner) {}
