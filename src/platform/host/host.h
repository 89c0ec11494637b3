// What a machine stands on: somewhere for its time to pass, its screen to be seen and its tones to be heard.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"

namespace ostrabel::platform {

class Machine;

/// One sleep of the program.
struct Pause {
  /// False in a delay, a tone or a poll, after which programs often drop the keys typed ahead.
  bool wants_input = false;
  /// Empty: only input or a device can end it.
  std::optional<Instant> until;
  /// Those of the devices; the sleep ends when one is readable.
  std::vector<int> descriptors;
};

class Host {
 public:
  virtual ~Host() = default;

  [[nodiscard]] virtual const Clock& clock() const = 0;

  /// Presents the machine's screen, sleeps, and gives the machine the input that came. It may end early.
  virtual void Sleep(Machine& machine, Pause pause) = 0;
  /// Presents the machine's screen if a frame has passed since it was last presented, and does nothing else.
  virtual void Present(const Machine& machine) = 0;

  /// Neither waits for the sound to end.
  virtual void Tone(int hertz, Duration duration) = 0;
  virtual void Bell() = 0;

  virtual void WithScreenReleased(const std::function<void()>& action) = 0;
};

}  // namespace ostrabel::platform
