// The clock of the host, sped up for the simulated reader.
#pragma once

#include "platform/clock.h"
#include "platform/host/readiness.h"

namespace ostrabel::platform {

class HostClock : public Clock {
 public:
  explicit HostClock(double speed) : speed_(speed) {}

  [[nodiscard]] Instant Now() const override;
  /// The host's calendar, ahead by the time that the speed has gained.
  [[nodiscard]] CalendarTime Calendar() const override;

  /// How long so much of this clock's time really takes.
  [[nodiscard]] RealClock::duration RealDuration(Duration duration) const;

 private:
  double speed_;
  RealTime start_ = RealClock::now();
};

}  // namespace ostrabel::platform
