// The physics counts in seconds, the clock in its own ticks.
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace ostrabel::simulator {

using platform::Duration;
using platform::Instant;

[[nodiscard]] inline double ToSeconds(Duration duration) {
  return std::chrono::duration<double>(duration).count();
}

[[nodiscard]] inline Duration FromSeconds(double seconds) {
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace ostrabel::simulator
