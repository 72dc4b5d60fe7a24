/*
 * Builds the yearly entries summary as an entry grid with its captions and export file name, the
 * entry columns and the year period.
 */
#include "subscriptions/frmriepannualeing.h"

using namespace Qt::StringLiterals;

TfrmRiepAnnualeIng::TfrmRiepAnnualeIng(QWidget* owner)
    : GrigliaPeriodoOf(owner, u"frmRiepAnnualeIng"_s, {u" Riepilogo annuale ingressi"_s, u"Ingressi_Annuali.xls"_s, u"Ingressi Annuali"_s}, ColonneIngressi(),
                       GrigliaIngressi(Periodo::Anno)) {}
