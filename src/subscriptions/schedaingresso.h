#pragma once
// The entry sheet: the entry on screen in the entries window, printed twice on one sheet, one copy
// for the member and one for the sports facility.
#include "platform/report.h"

#include <QString>
#include <utility>
#include <vector>

report::Report SchedaIngresso();
// The rows' values, read from the entries window's controls.
std::vector<std::pair<QString, QString>> ValoriSchedaIngresso();
