#pragma once
// The subscription sheet: the subscription on screen in the subscriptions window, printed twice on
// one sheet, one copy for the subscriber and one for the sports facility.
#include "platform/report.h"

#include <QString>
#include <utility>
#include <vector>

report::Report SchedaAbbonamento();
// The rows' values, read from the subscriptions window's controls.
std::vector<std::pair<QString, QString>> ValoriSchedaAbbonamento();
