/*
 * Export grid of the entries archive over a yearly period, built from the entry columns with its
 * caption, file name and sheet title texts.
 */
#include "subscriptions/frmexpingressi.h"

using namespace Qt::StringLiterals;

TfrmExpIngressi::TfrmExpIngressi(QWidget* owner)
    : GrigliaPeriodoOf(owner, u"frmExpIngressi"_s, {u" Esporta archivio ingressi in Microsoft Excel"_s, u"Archivio_Ingressi.xls"_s, u"Archivio Ingressi"_s}, ColonneIngressi(),
                       GrigliaIngressi(Periodo::Anno, true)) {}
