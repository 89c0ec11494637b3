// The screen as a window on the host's desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/host/display.h"

namespace ostrabel::platform {

/// Null when there is no display.
[[nodiscard]] std::unique_ptr<Display> OpenWindow(const std::string& title);

/// The largest whole zoom at which the window, in its frame, fits in the part of the desktop that its panels
/// leave free, also when it shows the 640 x 480 plots; at least 1.
[[nodiscard]] int WindowZoom(int usable_width, int usable_height);

}  // namespace ostrabel::platform
