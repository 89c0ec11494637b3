// The screen modes that plots are drawn in.
#pragma once

#include <optional>

#include "graphics/plot.h"

namespace ostrabel::graphics {

/// The adapter that detection finds: 640 x 480.
[[nodiscard]] Device VgaScreen();

/// One of the resolutions 0 to 8 of the mode dialog; nothing for any other number.
[[nodiscard]] std::optional<Device> SvgaScreen(int resolution);

}  // namespace ostrabel::graphics
