// The time of the PC: real on the host, sped up with the simulator, purely virtual in tests.
#pragma once

#include <chrono>
#include <ctime>

namespace ostrabel::platform {

using Duration = std::chrono::microseconds;

/// The time since the clock was started. It never goes back.
using Instant = Duration;

/// Local date and time of day, as the calendar on the laboratory's wall has them.
struct CalendarTime {
  std::chrono::year_month_day date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// A time of the host, in its time zone.
[[nodiscard]] CalendarTime LocalTime(std::time_t time);

class Clock {
 public:
  virtual ~Clock() = default;

  [[nodiscard]] virtual Instant Now() const = 0;
  [[nodiscard]] virtual CalendarTime Calendar() const = 0;
};

}  // namespace ostrabel::platform
