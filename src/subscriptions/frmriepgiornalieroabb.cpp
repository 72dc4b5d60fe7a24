/*
 * Builds the daily subscriptions summary; ColonneAbbonamenti(true) adds the Codice Univoco column,
 * which no other summary here requests.
 */
#include "subscriptions/frmriepgiornalieroabb.h"

using namespace Qt::StringLiterals;

TfrmRiepGiornalieroAbb::TfrmRiepGiornalieroAbb(QWidget* owner)
    : GrigliaPeriodoOf(owner, u"frmRiepGiornalieroAbb"_s, {u" Riepilogo giornaliero abbonamenti"_s, u"Abbonamenti_Giornalieri.xls"_s, u"Abbonamenti Giornalieri"_s}, ColonneAbbonamenti(true),
                       GrigliaAbbonamenti(Periodo::Giorno)) {}
