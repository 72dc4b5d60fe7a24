/*
 * The quarterly receipt summary: four choices, each naming its three months, and nothing built
 * until Visualizza is pressed.
 */
#include "receipts/frmrieptrimestrale.h"

using namespace Qt::StringLiterals;

// Index k takes months 3k+1 to 3k+3: month 5 gives (5 - 1) / 3 = 1, the APRILE, MAGGIO, GIUGNO
// entry.
TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner)
    : RiepilogoRicevuteOf(owner, {u"frmRiepTrimestrale"_s,
                                  u" Gestione Quorvale Pro 3.0 - Riepilogo trimestrale ricevute emesse"_s,
                                  RiepilogoValues::Periodo::Trimestre,
                                  {u"GENNAIO, FEBBRAIO, MARZO"_s, u"APRILE, MAGGIO, GIUGNO"_s,
                                   u"LUGLIO, AGOSTO, SETTEMBRE"_s, u"OTTOBRE, NOVEMBRE, DICEMBRE"_s},
                                  u"Selezionare un trimestre dell'anno e premere Visualizza."_s,
                                  u"Ricevute emesse nel trimestre."_s,
                                  u"Ricevute emesse nel trimestre di "_s}) {}
