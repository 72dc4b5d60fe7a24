/*
 * Builds the yearly subscriptions summary as a subscription grid with its captions and export file
 * name, the plain columns and the year period.
 */
#include "subscriptions/frmriepannualeabb.h"

using namespace Qt::StringLiterals;

TfrmRiepAnnualeAbb::TfrmRiepAnnualeAbb(QWidget* owner)
    : GrigliaPeriodoOf(owner, u"frmRiepAnnualeAbb"_s, {u" Riepilogo annuale abbonamenti"_s, u"Abbonamenti_Annuali.xls"_s, u"Abbonamenti Annuali"_s}, ColonneAbbonamenti(),
                       GrigliaAbbonamenti(Periodo::Anno)) {}
