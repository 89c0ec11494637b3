// The real host: it sleeps on descriptors and signals, and keeps a display up to date.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/display.h"
#include "platform/host/host.h"
#include "platform/host/host_clock.h"
#include "platform/host/signals.h"
#include "platform/host/speaker.h"

namespace ostrabel::platform {

class LinuxHost : public Host {
 public:
  LinuxHost(Display& display, Signals& signals, double speed)
      : display_(display), signals_(signals), clock_(speed) {}

  [[nodiscard]] const Clock& clock() const override { return clock_; }
  void Sleep(Machine& machine, Pause pause) override;
  void Present(const Machine& machine) override;
  void Tone(int hertz, Duration duration) override;
  void Bell() override;
  void WithScreenReleased(const std::function<void()>& action) override;

 private:
  /// All that decides what the screen looks like.
  struct Look {
    TextPage page;
    Cursor cursor;
    int mode_changes = 0;
    std::uint64_t bitmap_revision = 0;
    std::optional<std::pair<int, int>> pointer;

    bool operator==(const Look&) const = default;
  };

  [[nodiscard]] static Look LookOf(const Machine& machine);
  /// Returns when to try again, if a change had to be held back.
  RealTime PresentChanges(const Machine& machine);
  void Play(int hertz, RealClock::duration duration);

  Display& display_;
  Signals& signals_;
  HostClock clock_;
  Speaker speaker_;
  std::optional<Look> shown_;
  RealTime next_frame_;
  RealTime last_frame_;
  RealTime next_bell_;
};

}  // namespace ostrabel::platform
