/*
 * Builds the monthly entries summary as an entry grid with its captions and export file name, the
 * entry columns and the month period.
 */
#include "subscriptions/frmriepmensileing.h"

using namespace Qt::StringLiterals;

TfrmRiepMensileIng::TfrmRiepMensileIng(QWidget* owner)
    : GrigliaPeriodoOf(owner, u"frmRiepMensileIng"_s, {u" Riepilogo mensile ingressi"_s, u"Ingressi_Mensili.xls"_s, u"Ingressi Mensili"_s}, ColonneIngressi(),
                       GrigliaIngressi(Periodo::Mese)) {}
