// A real screen with its keyboard and mouse: the window or the terminal.
#pragma once

#include <functional>

#include "platform/host/readiness.h"
#include "platform/machine.h"

namespace ostrabel::platform {

class Display {
 public:
  virtual ~Display() = default;

  /// Becomes readable when there is input; -1 when the display has to be asked.
  [[nodiscard]] virtual int descriptor() const = 0;
  /// When Attend is due even though nothing is readable.
  [[nodiscard]] virtual RealTime next_attendance() const = 0;
  /// Gives the machine the input that has come. Returns whether the screen must be presented afresh.
  [[nodiscard]] virtual bool Attend(Machine& machine) = 0;

  virtual void Present(const Machine& machine) = 0;

  /// In place of a tone, on a host without a loudspeaker.
  virtual void Bell() = 0;
  virtual void WithScreenReleased(const std::function<void()>& action) = 0;
};

}  // namespace ostrabel::platform
