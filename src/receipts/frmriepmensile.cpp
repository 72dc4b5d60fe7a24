/*
 * The monthly receipt summary: its twelve month names fill the choice, and nothing is built until
 * Visualizza is pressed.
 */
#include "receipts/frmriepmensile.h"

using namespace Qt::StringLiterals;

// The choice's index is zero-based, so MARZO, index 2, lists the receipts of month 3, titled with
// marzo and the year.
TfrmRiepMensile::TfrmRiepMensile(QWidget* owner)
    : RiepilogoRicevuteOf(owner, {u"frmRiepMensile"_s,
                                  u" Gestione Quorvale Pro 3.0 - Riepilogo mensile ricevute emesse"_s,
                                  RiepilogoValues::Periodo::Mese,
                                  {u"GENNAIO"_s, u"FEBBRAIO"_s, u"MARZO"_s, u"APRILE"_s, u"MAGGIO"_s, u"GIUGNO"_s,
                                   u"LUGLIO"_s, u"AGOSTO"_s, u"SETTEMBRE"_s, u"OTTOBRE"_s, u"NOVEMBRE"_s,
                                   u"DICEMBRE"_s},
                                  u"Selezionare un mese dell'anno e premere Visualizza."_s,
                                  u"Ricevute emesse nel mese."_s,
                                  u"Ricevute emesse nel mese di "_s}) {}
