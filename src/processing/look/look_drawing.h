// Drawing what the viewer shows, on the screen or on a printer page.
#pragma once

#include <optional>

#include "graphics/plot.h"
#include "processing/look/look_picture.h"

namespace ostrabel::processing {

struct LookSettings {
  double scale = 0;  ///< The top of the intensity axis.
  bool connect_peaks = false;
  bool second_legend_page = false;
};

/// Everything but the command bar, on an empty plot.
void DrawLookPicture(graphics::Plot& plot, const LookPicture& picture, const LookSettings& settings);

/// The number of curves that one page of the legend names.
[[nodiscard]] int LegendPageSize(const graphics::Plot& plot);

/// The number of the curve whose legend line stands at a place of the screen.
[[nodiscard]] std::optional<int> CurveInLegendAt(const graphics::Plot& plot, const LookPicture& picture,
                                                 const LookSettings& settings, int x, int y);

}  // namespace ostrabel::processing
