/*
 * Wraps poll and ppoll for a look without waiting, a wait for room to write, and a sleep on
 * several descriptors.
 */
#include "platform/host/readiness.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace ostrabel::platform {

bool Readable(int descriptor) {
  pollfd request{.fd = descriptor, .events = POLLIN};
  return descriptor >= 0 && poll(&request, 1, 0) > 0;
}

bool WritableWithin(int descriptor, std::chrono::milliseconds patience) {
  pollfd request{.fd = descriptor, .events = POLLOUT};
  // A signal only interrupts the wait, which then starts again.
  while (poll(&request, 1, static_cast<int>(patience.count())) < 0 && errno == EINTR) {
  }
  return (request.revents & POLLOUT) != 0;
}

bool SleepUntilReadable(std::span<const int> descriptors, RealTime until) {
  std::vector<pollfd> requests;
  for (const int descriptor : descriptors) requests.push_back({.fd = descriptor, .events = POLLIN});
  const std::chrono::nanoseconds left = std::max(until - RealClock::now(), RealClock::duration::zero());
  // A wait of 1.5 s becomes 1 second and 500,000,000 nanoseconds, since tv_nsec must stay below a
  // second.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
  const timespec timeout{.tv_sec = seconds.count(), .tv_nsec = (left - seconds).count()};
  // A signal makes ppoll return -1, which counts as roused just like a ready descriptor; only a
  // timeout gives 0.
  return ppoll(requests.data(), requests.size(), until == RealTime::max() ? nullptr : &timeout, nullptr) != 0;
}

}  // namespace ostrabel::platform
