/*
 * Three dialogs for the quote: preview, print and PDF. They share one DupliceKind and the same
 * source-window getter, and differ only in object name and output mode.
 */
#include "sales/frmstampapreventivo.h"

#include "sales/frmpreventivi.h"

using namespace Qt::StringLiterals;

// A function-local static, built on the first call; every later call returns the same object.
const DupliceKind& duplicePreventivo() {
    static const DupliceKind kind{u"Preventivo"_s, u"Preventivo n. "_s, u"TOTALE PREVENTIVO:"_s,
                                  u"FIRMA DELL'INCARICATO"_s, u"Preventivo.pdf"_s};
    return kind;
}

namespace {
// Passed as a function, so frmPreventivi is read when the dialog needs it, not when the dialog is
// constructed.
const QWidget* finestraPreventivi() { return frmPreventivi; }
}  // namespace

TfrmAnteprimaPreventivo::TfrmAnteprimaPreventivo(QWidget* owner)
    : DupliceDialog(owner, u"frmAnteprimaPreventivo"_s, DupliceOutput::Preview, duplicePreventivo(), finestraPreventivi) {}

TfrmStampaPreventivo::TfrmStampaPreventivo(QWidget* owner)
    : DupliceDialog(owner, u"frmStampaPreventivo"_s, DupliceOutput::Print, duplicePreventivo(), finestraPreventivi) {}

TfrmPDF_Preventivo::TfrmPDF_Preventivo(QWidget* owner)
    : DupliceDialog(owner, u"frmPDF_Preventivo"_s, DupliceOutput::Pdf, duplicePreventivo(), finestraPreventivi) {}
