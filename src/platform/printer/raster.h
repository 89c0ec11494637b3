// A picture in the raster language of a printer.
#pragma once

#include <string>

#include "platform/screen/bitmap.h"

namespace ostrabel::platform {

enum class RasterLanguage { kEscP9Pin, kEscP24Pin, kProPrinter, kPcl };

/// Dots per inch, across and down.
struct Resolution {
  int x = 0;
  int y = 0;

  bool operator==(const Resolution&) const = default;
};

/// The numbers are those by which PCL chooses the paper.
enum class Paper { kAsLoaded = 0, kLetter = 2, kLegal = 3, kA4 = 26 };

struct RasterFormat {
  RasterLanguage language = RasterLanguage::kPcl;
  Resolution dpi;  ///< One that the language has.
  Paper paper = Paper::kAsLoaded;
};

/// The commands that print every pixel but those of colour 0, from the left margin down, and leave the
/// printer ready for text below the picture.
[[nodiscard]] std::string EncodeRaster(const Bitmap& picture, const RasterFormat& format);

}  // namespace ostrabel::platform
