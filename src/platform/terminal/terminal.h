// The screen on the terminal that the program was started from.
#pragma once

#include <memory>
#include <string>

#include "platform/host/display.h"

namespace ostrabel::platform {

/// Null when standard output is no terminal.
[[nodiscard]] std::unique_ptr<Display> OpenTerminal(const std::string& title, bool mouse);

}  // namespace ostrabel::platform
