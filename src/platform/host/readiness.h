// Waiting for descriptors of the host.
#pragma once

#include <chrono>
#include <span>

namespace ostrabel::platform {

/// Real time, which the simulator does not speed up.
using RealClock = std::chrono::steady_clock;
using RealTime = RealClock::time_point;

/// Whether a read would return at once, be it with the end of input. Never so for a negative descriptor.
[[nodiscard]] bool Readable(int descriptor);
[[nodiscard]] bool WritableWithin(int descriptor, std::chrono::milliseconds patience);

/// Returns whether a descriptor or a signal ended the sleep. RealTime::max() never comes.
bool SleepUntilReadable(std::span<const int> descriptors, RealTime until);

}  // namespace ostrabel::platform
