/*
 * Multiplies the real time since construction by the speed to get the program's time, and divides
 * by it to turn a program duration back into a real wait.
 */
#include "platform/host/host_clock.h"

#include <algorithm>

namespace ostrabel::platform {

namespace chrono = std::chrono;

Instant HostClock::Now() const {
  return chrono::floor<Duration>(chrono::duration<double>(RealClock::now() - start_) * speed_);
}

CalendarTime HostClock::Calendar() const {
  // At speed 10, six real seconds put the calendar 54 seconds ahead.
  const auto gained = chrono::duration<double>(RealClock::now() - start_) * (speed_ - 1);
  const auto now = chrono::floor<chrono::seconds>(chrono::system_clock::now().time_since_epoch() + gained);
  return LocalTime(now.count());
}

RealClock::duration HostClock::RealDuration(Duration duration) const {
  // A deadline that stands for "never" must not overflow the real clock.
  constexpr chrono::duration<double> kLongest = chrono::years(1);
  const chrono::duration<double> real = chrono::duration<double>(duration) / speed_;
  // Rounded up so that a sleep does not end just short of its deadline; a deadline already past
  // gives zero.
  return chrono::ceil<RealClock::duration>(std::clamp(real, kLongest.zero(), kLongest));
}

}  // namespace ostrabel::platform
