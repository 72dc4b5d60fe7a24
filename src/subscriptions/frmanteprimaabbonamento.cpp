/*
 * Preview of the subscription sheet: TwoCopyDialog gets the SchedaAbbonamento layout in preview
 * mode and takes its values from ValoriSchedaAbbonamento.
 */
#include "subscriptions/frmanteprimaabbonamento.h"

#include "subscriptions/schedaabbonamento.h"

TfrmAnteprimaAbbonamento::TfrmAnteprimaAbbonamento(QWidget* owner)
    : TwoCopyDialog(owner, QStringLiteral("frmAnteprimaAbbonamento"), Output::Preview, SchedaAbbonamento()) {}

std::vector<std::pair<QString, QString>> TfrmAnteprimaAbbonamento::sheetValues() const { return ValoriSchedaAbbonamento(); }
