/*
 * Three receipt dialogs for preview, print and PDF differ only in their output; each shares one
 * receipt description and reaches the receipt window through a function.
 */
#include "receipts/frmstamparicevuta.h"

#include "receipts/frmricevute.h"

using namespace Qt::StringLiterals;

// Built on the first call and returned by reference after that, so every dialog shares the one
// description.
const DupliceKind& dupliceRicevuta() {
    static const DupliceKind kind{u"Ricevuta"_s, u"Ricevuta n. "_s, u"TOTALE SALDATO:"_s, u"FIRMA PER QUIETANZA"_s,
                                  u"Ricevuta.pdf"_s, true, {139, 143}, {135, 135}, {139, 145}};
    return kind;
}

namespace {
const QWidget* finestraRicevute() { return frmRicevute; }
}  // namespace

TfrmAnteprimaRicevuta::TfrmAnteprimaRicevuta(QWidget* owner)
    : DupliceDialog(owner, u"frmAnteprimaRicevuta"_s, DupliceOutput::Preview, dupliceRicevuta(), finestraRicevute) {}

TfrmStampaRicevuta::TfrmStampaRicevuta(QWidget* owner)
    : DupliceDialog(owner, u"frmStampaRicevuta"_s, DupliceOutput::Print, dupliceRicevuta(), finestraRicevute) {}

TfrmPDF_Ricevuta::TfrmPDF_Ricevuta(QWidget* owner)
    : DupliceDialog(owner, u"frmPDF_Ricevuta"_s, DupliceOutput::Pdf, dupliceRicevuta(), finestraRicevute) {}
