// A clock that moves only when it is told to.
#pragma once

#include "platform/clock.h"

namespace ostrabel::platform {

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(const CalendarTime& start);

  [[nodiscard]] Instant Now() const override { return now_; }
  [[nodiscard]] CalendarTime Calendar() const override;

  /// An instant that has passed leaves the clock as it is.
  void AdvanceTo(Instant instant);

 private:
  std::chrono::local_seconds start_;
  Instant now_{0};
};

}  // namespace ostrabel::platform
