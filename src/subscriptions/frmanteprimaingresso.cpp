/*
 * Preview of the entry sheet: TwoCopyDialog gets the SchedaIngresso layout in preview mode and
 * takes its values from ValoriSchedaIngresso.
 */
#include "subscriptions/frmanteprimaingresso.h"

#include "subscriptions/schedaingresso.h"

TfrmAnteprimaIngresso::TfrmAnteprimaIngresso(QWidget* owner)
    : TwoCopyDialog(owner, QStringLiteral("frmAnteprimaIngresso"), Output::Preview, SchedaIngresso()) {}

std::vector<std::pair<QString, QString>> TfrmAnteprimaIngresso::sheetValues() const { return ValoriSchedaIngresso(); }
