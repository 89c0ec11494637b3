// The pictures that go to a printer, made from a screen or a page.
#pragma once

#include "platform/printer/raster.h"
#include "platform/screen/bitmap.h"
#include "platform/screen/text_screen.h"

namespace ostrabel::graphics {

/// A quarter turn clockwise: a landscape page as the printer is fed it.
[[nodiscard]] platform::Bitmap Turned(const platform::Bitmap& page);

/// Stretched to the finer of its two resolutions, so that it has its true shape on a display.
[[nodiscard]] platform::Bitmap WithSquarePixels(const platform::Bitmap& page, platform::Resolution dpi);

/// Colour 0 stays paper and the others become ink, except that text on a coloured band is left blank.
[[nodiscard]] platform::Bitmap InBlackAndWhite(const platform::Bitmap& screen);

/// Black on white, with reverse video white on black.
[[nodiscard]] platform::Bitmap PictureOfText(const platform::TextPage& page);

}  // namespace ostrabel::graphics
