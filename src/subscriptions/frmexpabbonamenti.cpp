/*
 * Export grid of the subscriptions archive over a yearly period, built from the subscription
 * columns with its caption, file name and sheet title texts.
 */
#include "subscriptions/frmexpabbonamenti.h"

using namespace Qt::StringLiterals;

TfrmExpAbbonamenti::TfrmExpAbbonamenti(QWidget* owner)
    : GrigliaPeriodoOf(owner, u"frmExpAbbonamenti"_s, {u" Esportazione archivio abbonamenti in Microsoft Excel"_s, u"Archivio_Abbonamenti.xls"_s, u"Archivio Abbonamenti"_s}, ColonneAbbonamenti(),
                       GrigliaAbbonamenti(Periodo::Anno, true)) {}
