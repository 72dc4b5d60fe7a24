/*
 * Keeps a fixed time that now() and today() return while one is set, and the real current time
 * otherwise.
 */
#include "core/clock.h"

#include <optional>

namespace {
std::optional<QDateTime>& fixedClock() {
    static std::optional<QDateTime> clock;
    return clock;
}
}  // namespace

namespace ui {
void fixClock(const QDateTime& t) { fixedClock() = t; }
void unfixClock() { fixedClock().reset(); }
}  // namespace ui

QDate today() { return now().date(); }

QDateTime now() {
    const auto& c = fixedClock();
    return c ? *c : QDateTime::currentDateTime();
}
