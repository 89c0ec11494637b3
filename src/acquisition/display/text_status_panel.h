// The status panel of the additive method, in the top left corner of the text screen.
#pragma once

#include <string_view>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// The empty panel. It asks for a full redraw.
void DrawOslStatusLabels(Station& station, std::string_view title);

/// Draws what the panel's model has found changed.
void ShowOslStatusPanel(Station& station, const PanelChanges& changes);

}  // namespace ostrabel::acquisition
