/*
 * Builds the daily entries summary as an entry grid with its captions and export file name, the
 * entry columns and the day period.
 */
#include "subscriptions/frmriepgiornalieroing.h"

using namespace Qt::StringLiterals;

TfrmRiepGiornalieroIng::TfrmRiepGiornalieroIng(QWidget* owner)
    : GrigliaPeriodoOf(owner, u"frmRiepGiornalieroIng"_s, {u" Riepilogo giornaliero ingressi"_s, u"Ingressi_Giornalieri.xls"_s, u"Ingressi Giornalieri"_s}, ColonneIngressi(),
                       GrigliaIngressi(Periodo::Giorno)) {}
