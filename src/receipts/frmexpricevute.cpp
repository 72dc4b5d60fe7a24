/*
 * Sets up the export of the receipts archive as a DocumentExport. It passes the window name,
 * title, labels, output file name and help text, plus a callback that returns the receipt window
 * pointer at the moment it is called.
 */
#include "receipts/frmexpricevute.h"

#include "receipts/frmricevute.h"

using namespace Qt::StringLiterals;

TfrmExpRicevute::TfrmExpRicevute(QWidget* owner)
    : DocumentExport(owner,
                     {u"frmExpRicevute"_s, u" Esporta archivio ricevute in Microsoft Excel"_s, u"Ricevuta n."_s,
                      u"Totale saldato"_s, u"Saldata"_s, u"Archivio_Ricevute.xls"_s, u"Archivio Ricevute"_s,
                      u"Esportazione archivio ricevute in Microsoft Excel."_s,
                      u"Il pulsante Esporta archivio consente di esportare l'archivio annuale delle ricevute in un "
                      u"foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di "
                      u"gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."_s,
                      [] { return static_cast<DocumentWindow*>(frmRicevute); }}) {}
