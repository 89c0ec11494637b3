// What stands on the take-data plot, as far as later drawing depends on it.
#pragma once

#include <array>
#include <optional>

#include "graphics/plot.h"
#include "reader/link/reader_status.h"

namespace ostrabel::acquisition {

struct PlotState {
  /// Where each counter's growing curve ends, in the plot's viewport.
  std::array<graphics::Point, reader::kMaxDetectors> pens{};
  /// Where the status panel's XOR marker stands. Whatever clears the plot resets it.
  std::optional<graphics::Point> live_marker;
  /// The scale was changed in mid-curve, so the curve is drawn on two scales.
  bool scale_changed = false;
};

}  // namespace ostrabel::acquisition
