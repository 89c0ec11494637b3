/*
 * Derives the calendar from a fixed start plus the virtual time that has elapsed, which AdvanceTo
 * never lets go back.
 */
#include "platform/memory/virtual_clock.h"

#include <algorithm>

namespace ostrabel::platform {

namespace chrono = std::chrono;

VirtualClock::VirtualClock(const CalendarTime& start)
    : start_(chrono::local_days(start.date) + chrono::hours(start.hour) + chrono::minutes(start.minute) +
             chrono::seconds(start.second)) {}

CalendarTime VirtualClock::Calendar() const {
  // Fractions are cut off: 59.9 s after 23:59:00 is still 23:59:59, and 60 s after it the date
  // changes too.
  const auto now = start_ + chrono::floor<chrono::seconds>(now_);
  const auto day = chrono::floor<chrono::days>(now);
  const chrono::hh_mm_ss time(now - day);
  return {chrono::year_month_day(day), static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

void VirtualClock::AdvanceTo(Instant instant) { now_ = std::max(now_, instant); }

}  // namespace ostrabel::platform
