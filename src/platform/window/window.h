// The screen as a window on the host's desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/host/display.h"

namespace ostrabel::platform {

/// Null when there is no display.
[[nodiscard]] std::unique_ptr<Display> OpenWindow(const std::string& title);

/// The largest whole zoom at which a frame of `width` x `height` pixels, in the window's borders, fits in the
/// part of the desktop that its panels leave free; at least 1.
[[nodiscard]] int ZoomToFit(int width, int height, int usable_width, int usable_height);

/// The largest whole zoom at which the window, in its frame, fits in the part of the desktop that its panels
/// leave free, also when it shows the 640 x 480 plots; at least 1.
[[nodiscard]] int WindowZoom(int usable_width, int usable_height);

/// Where a window's left or top edge goes so that the window, `frame` wider or higher in its borders, stays
/// within the free part of the desktop that starts at `free_start` and is `free_size` long; a window too
/// large to fit keeps its borders' start on the desktop.
[[nodiscard]] int KeepOnDesktop(int start, int size, int frame_before, int frame_after, int free_start,
                                int free_size);

}  // namespace ostrabel::platform
