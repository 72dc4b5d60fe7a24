/*
 * Print dialog for the entry sheet: a TwoCopyDialog with the SchedaIngresso layout, whose values
 * come from ValoriSchedaIngresso whenever it asks.
 */
#include "subscriptions/frmstampaingressi.h"

#include "subscriptions/schedaingresso.h"

TfrmStampaIngressi::TfrmStampaIngressi(QWidget* owner)
    : TwoCopyDialog(owner, QStringLiteral("frmStampaIngressi"), Output::Print, SchedaIngresso()) {}

std::vector<std::pair<QString, QString>> TfrmStampaIngressi::sheetValues() const { return ValoriSchedaIngresso(); }
