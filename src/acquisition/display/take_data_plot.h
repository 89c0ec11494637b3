// The plot on which a curve grows while it is measured. Its scale is the display scale of the parameters.
#pragma once

#include <optional>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// An empty plot for the current curve record, headed with file, disk, `run` and the run description. A frame
/// that is already on the screen is kept, and with it the panel; else the whole screen is cleared first.
void DrawTakeDataFrame(Station& station, int run, std::optional<int> grain = std::nullopt);

/// Empties the plot's box.
void ClearTakeDataPlot(Station& station);

/// Names the light source of the current curve record above the plot.
void ShowLightSourceLabel(Station& station);

/// Extends a counter's curve. Points come in order, and point 0 starts a new curve.
void PlotLivePoint(Station& station, int counter, int point, double counts);

/// With `new_frame`, on an empty plot headed for the last signal's run.
void PlotWholeCurve(Station& station, bool new_frame, int last_point, const records::Curve& curve,
                    int counter = 0);

/// One step up or down the scale. What is drawn stays as it is.
void RescalePlot(Station& station, int step);

/// Asks "New display scale ?=" under the plot.
void AskDisplayScale(Station& station);

/// Draws the newest curves again on the present scale: the last signal, net if it has been subtracted, and a
/// background that came after it and is still to be subtracted.
void ReplotCurves(Station& station);

/// The modular system's "WHAT NOW?" bar after a curve: print, rescale or go on.
void TakeDataWhatNow(Station& station);

}  // namespace ostrabel::acquisition
