/*
 * Configures the quote-archive export: the empty constructor hands DocumentExport the window name,
 * caption, labels, workbook name, sheet title, help texts and a function returning the quote
 * window, and all behaviour comes from the base.
 */
#include "sales/frmexppreventivi.h"

#include "sales/frmpreventivi.h"

using namespace Qt::StringLiterals;

// The lambda reads the global frmPreventivi each time it is called, not once here, so it returns
// whatever that pointer holds at that moment.
TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner)
    : DocumentExport(owner,
                     {u"frmExpPreventivi"_s, u" Esporta archivio preventivi in Microsoft Excel"_s, u"Preventivo n."_s,
                      u"Totale preventivo"_s, u"In sospeso"_s, u"Archivio_Preventivi.xls"_s, u"Archivio Preventivi"_s,
                      u"Esportazione archivio preventivi in Microsoft Excel."_s,
                      u"Il pulsante Esporta archivio consente di esportare l'archivio annuale dei preventivi in un "
                      u"foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di "
                      u"gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."_s,
                      [] { return static_cast<DocumentWindow*>(frmPreventivi); }}) {}
