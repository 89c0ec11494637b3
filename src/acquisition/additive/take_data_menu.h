// The menu screen of the single-aliquot additive method.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Draws the menu with the OSL settings and those of the automatic program, and waits for the choice.
[[nodiscard]] char SaaTakeDataMenu(Station& station);

}  // namespace ostrabel::acquisition
