// Numbers and lines typed on the graphics screen.
#pragma once

#include <string>
#include <string_view>

#include "graphics/graphics.h"

namespace ostrabel::graphics {

/// Rings, and asks until a number is typed. Any control key ends the entry and stays in LastKey. Prompt and
/// number are left standing.
double GraphInputReal(Graphics& graphics, std::string_view prompt, Point at);

/// The same on the bottom line, which is cleared before and after.
double GraphInputReal(Graphics& graphics, std::string_view prompt);

/// A line of printable characters, in the letter case typed. It ends as a number does.
std::string GraphInputLine(Graphics& graphics, std::string_view prompt, Point at, int max_length);

}  // namespace ostrabel::graphics
