/*
 * Builds the monthly subscriptions summary as a subscription grid with its captions and export
 * file name, the plain columns and the month period.
 */
#include "subscriptions/frmriepmensileabb.h"

using namespace Qt::StringLiterals;

TfrmRiepMensileAbb::TfrmRiepMensileAbb(QWidget* owner)
    : GrigliaPeriodoOf(owner, u"frmRiepMensileAbb"_s, {u" Riepilogo mensile abbonamenti"_s, u"Abbonamenti_Mensili.xls"_s, u"Abbonamenti Mensili"_s}, ColonneAbbonamenti(),
                       GrigliaAbbonamenti(Periodo::Mese)) {}
