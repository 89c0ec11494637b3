// A host in memory: nothing is shown, time is virtual, and a function plays the operator.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/host/host.h"
#include "platform/memory/virtual_clock.h"

namespace ostrabel::platform {

/// Called at every pause of the program, on the program's thread. It may give the machine keys, clicks or a
/// break, bring the end of the pause forward, or throw. If it gives nothing, time jumps to the pause's end.
using Operator = std::function<void(Machine&, Pause&)>;

class MemoryHost : public Host {
 public:
  MemoryHost(const CalendarTime& start, Operator person);

  [[nodiscard]] const Clock& clock() const override { return clock_; }

  /// Throws std::logic_error when nothing could ever end the pause.
  void Sleep(Machine& machine, Pause pause) override;
  /// Every call presents: there is no frame rate to keep to, and a test sees each mark as the operator would.
  void Present(const Machine& machine) override {
    if (on_present_) on_present_(machine);
  }
  /// Called with the screen as it is presented outside the waits, where a real host would draw it.
  void OnPresent(std::function<void(const Machine&)> watcher) { on_present_ = std::move(watcher); }

  void Tone(int hertz, Duration /*duration*/) override { tones_.push_back(hertz); }
  void Bell() override { ++bells_; }
  void WithScreenReleased(const std::function<void()>& action) override { action(); }

  [[nodiscard]] const std::vector<int>& tones() const { return tones_; }
  [[nodiscard]] int bells() const { return bells_; }

 private:
  VirtualClock clock_;
  Operator operator_;
  std::vector<int> tones_;
  int bells_ = 0;
  std::function<void(const Machine&)> on_present_;
};

}  // namespace ostrabel::platform
