/*
 * Print dialog for the subscription sheet: a TwoCopyDialog with the SchedaAbbonamento layout,
 * whose values come from ValoriSchedaAbbonamento whenever it asks.
 */
#include "subscriptions/frmstampavisita.h"

#include "subscriptions/schedaabbonamento.h"

TfrmStampaVisita::TfrmStampaVisita(QWidget* owner)
    : TwoCopyDialog(owner, QStringLiteral("frmStampaVisita"), Output::Print, SchedaAbbonamento()) {}

std::vector<std::pair<QString, QString>> TfrmStampaVisita::sheetValues() const { return ValoriSchedaAbbonamento(); }
