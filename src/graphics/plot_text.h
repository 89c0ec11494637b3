// Texts that change while a plot stands: status, comment, and the numbers of the left panel.
#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/plot.h"

namespace ostrabel::graphics {

enum class TextBacking {
  kSurrounding,  ///< Whatever colour lies just above and left of the text.
  kToggled,      ///< On the background, a bar of the colour with the text cut out of it; else the reverse.
};

/// Writes a text over the one that stood there.
void GraphText(const Canvas& canvas, Point at, std::string_view text, Colour colour,
               TextBacking backing = TextBacking::kSurrounding);

/// On the third line of the left panel.
void ShowGraphStatus(Plot& plot, std::string_view status);

/// On the line under the plot, in place of what stood there.
void ShowBottomLine(Plot& plot, std::string_view text);

/// "Comment: " and the text, on the bottom line.
void ShowGraphComment(Plot& plot, std::string_view comment);

/// A number right-aligned in a field of `width` characters, at screen x on a panel line.
void ShowPanelNumber(Plot& plot, int x, int line, std::int64_t value, int width);

}  // namespace ostrabel::graphics
