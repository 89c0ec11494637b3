// The PC's loudspeaker, on the host's sound device.
#pragma once

#include <cstdint>

#include "platform/host/readiness.h"

namespace ostrabel::platform {

/// The device is open only around tones, since its thread works even through silence.
class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() { Close(); }

  /// Starts a tone. False when the host has no sound device.
  bool Play(int hertz, RealClock::duration duration);

  /// When the device has been silent for long enough to be closed.
  [[nodiscard]] RealTime closing_time() const { return closing_time_; }
  void Close();

 private:
  bool Open();

  std::uint32_t device_ = 0;
  bool absent_ = false;
  RealTime closing_time_ = RealTime::max();
};

}  // namespace ostrabel::platform
