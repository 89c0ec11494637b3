// The screen as a window on the host's desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/host/display.h"

namespace ostrabel::platform {

/// Null when there is no display.
[[nodiscard]] std::unique_ptr<Display> OpenWindow(const std::string& title);

}  // namespace ostrabel::platform
