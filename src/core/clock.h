#pragma once
#include <QDate>
#include <QDateTime>

// The program's clock: the real date and time, or the fixed one of a test.
QDate today();
QDateTime now();

namespace ui {
void fixClock(const QDateTime&);   // today() and now() return this until unfixClock()
void unfixClock();
}  // namespace ui
