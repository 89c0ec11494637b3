// Gives the terminal back even when a signal kills the program.
#pragma once

#include <termios.h>

#include <string_view>

#include "platform/host/signals.h"

namespace ostrabel::platform {

/// There is one at a time.
class CrashGuard {
 public:
  /// `farewell` is the text that undoes what was done to the terminal, and `modes` its line settings before.
  CrashGuard(std::string_view farewell, const termios& modes);

 private:
  SignalHandler handler_;
};

}  // namespace ostrabel::platform
