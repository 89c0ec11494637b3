// The text screen as the adapter draws it: 640 x 400 pixels.
#pragma once

#include "platform/input/mouse.h"
#include "platform/screen/bitmap.h"
#include "platform/screen/text_screen.h"

namespace ostrabel::platform {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

inline constexpr Palette kTextPalette{{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

/// The cells, with the colours inverted in the one under a visible mouse pointer.
[[nodiscard]] TextPage PageWithPointer(const TextScreen& text, const Mouse& mouse);

/// The cursor and the blinking characters show only while `lit`.
[[nodiscard]] Bitmap DrawTextScreen(const TextScreen& text, const Mouse& mouse, bool lit);

}  // namespace ostrabel::platform
