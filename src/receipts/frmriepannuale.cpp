#include "receipts/frmriepannuale.h"

using namespace Qt::StringLiterals;

// The year's summary is built as the window is made, from the year open in the receipt window.
TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner)
    : RiepilogoRicevuteOf(owner, {u"frmRiepAnnuale"_s,
                                  u" Gestione Quorvale Pro 3.0 - Riepilogo annuale ricevute emesse"_s,
                                  RiepilogoValues::Periodo::Anno,
                                  {},
                                  {},
                                  u"Ricevute emesse nell'anno solare."_s,
                                  u"Ricevute emesse nell'anno "_s}) {
    Costruisci();
}
