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

/// The zoom at which the window, in its frame, shows the text screen within the part of the desktop that its
/// panels leave free: the largest whole one from 2 up, else the largest fraction that fits, at least 1.
[[nodiscard]] double WindowZoom(int usable_width, int usable_height);

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

/// A frame of `width` x `height` pixels at `zoom`, to the nearest pixel.
[[nodiscard]] WindowSize Zoomed(int width, int height, double zoom);

/// The size of a window that shows a frame of `width` x `height` pixels: `zoom` times as large, or where that
/// would not fit in the free part of the desktop, the largest of the frame's shape that does, but never
/// smaller than the frame itself.
[[nodiscard]] WindowSize SizeToShow(int width, int height, double zoom, int usable_width, int usable_height);

/// Where a window's left or top edge goes so that the window, `frame` wider or higher in its borders, stays
/// within the free part of the desktop that starts at `free_start` and is `free_size` long; a window too
/// large to fit keeps its borders' start on the desktop.
[[nodiscard]] int KeepOnDesktop(int start, int size, int frame_before, int frame_after, int free_start,
                                int free_size);

}  // namespace ostrabel::platform
