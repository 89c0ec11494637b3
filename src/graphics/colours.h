// What each colour of a plot is used for, and the palettes behind the colour numbers.
#pragma once

#include "platform/graphics/canvas.h"

namespace ostrabel::graphics {

using platform::Colour;

struct ColourRoles {
  Colour background;
  Colour frame;      ///< The plot box, ticks, labels, titles and command bars.
  Colour bar_title;  ///< The title of a command bar.
  Colour text;       ///< Status and comment lines, prompts and panel numbers.
  Colour data;       ///< Curves and markers.
  Colour highlight;  ///< Warnings and the cursor mark.

  bool operator==(const ColourRoles&) const = default;
};

inline constexpr ColourRoles kMonoRoles{0, 1, 0, 1, 1, 1};
inline constexpr ColourRoles kColourRoles{0, 13, 11, 14, 15, 4};

/// Each OSL light source has a colour of its own, where there are colours. Any kind may be asked for.
[[nodiscard]] Colour GetRunGraphColour(const ColourRoles& roles, int kind);

[[nodiscard]] platform::Palette VgaPalette();
[[nodiscard]] platform::Palette SvgaPalette();
/// Black on white.
[[nodiscard]] platform::Palette PaperPalette();

}  // namespace ostrabel::graphics
