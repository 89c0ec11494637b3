// The pictures that go to a printer, made from a screen or a page.
#pragma once

#include "platform/printer/raster.h"
#include "platform/screen/bitmap.h"

namespace ostrabel::graphics {

/// A quarter turn clockwise: a landscape page as the printer is fed it.
[[nodiscard]] platform::Bitmap Turned(const platform::Bitmap& page);

/// For a display: stretched to the finer of its two resolutions, with a quarter of an inch of margin.
[[nodiscard]] platform::Bitmap AsOnPaper(const platform::Bitmap& page, platform::Resolution dpi);

/// Colour 0 stays paper and the others become ink, except that text on a coloured band is left blank.
[[nodiscard]] platform::Bitmap InBlackAndWhite(const platform::Bitmap& screen);

}  // namespace ostrabel::graphics
