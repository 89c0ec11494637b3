// The panel that shows what the reader reports: beside the plot, or on the text screen of the additive
// method.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Has the panel's model follow the link's status, and draws what changed: as text in the additive method,
/// else on the graphics screen. Over any other text screen it draws nothing.
void ShowReaderStatusPanel(Station& station);

/// Takes the count-rate marker off the plot until the panel next moves it.
void RemoveLiveMarker(Station& station);

/// The empty graphic panel, under a title such as "MORVANEL QX50". It asks for a full redraw.
void DrawStatusPanelLabels(Station& station, std::string_view title);

}  // namespace ostrabel::acquisition
