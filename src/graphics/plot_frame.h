// The frame of a glow-curve, shine-down or growth plot: its box, ticks, labels and header.
#pragma once

#include <string_view>

#include "graphics/plot.h"

namespace ostrabel::graphics {

/// `first` is at the left or the bottom. A label with "TEMP" or "OSL" in it gets whole-number ends.
struct Axis {
  std::string_view label;
  double first = 0;
  double second = 0;
};

inline constexpr Axis kTemperatureAxis{"TEMPERATURE", 0, 500};
inline constexpr Axis kOslChannelAxis{"OSL CHANNEL", 0, 100};

/// Tick codes for an x axis with long and short ticks. A code up to 44 is a number of equal intervals, and
/// any other code gives no ticks at all.
inline constexpr int kMostEqualIntervals = 44;
inline constexpr int kTwelveIntervals = 59;
inline constexpr int kFifteenIntervals = 139;
inline constexpr int kTwentyIntervals = 99;

struct PlotFrame {
  std::string_view title;
  Axis x;
  Axis y;
  int x_ticks = kTwentyIntervals;
  /// Only the plot area is cleared and the y axis labelled anew; else the whole screen is cleared first.
  bool keep_frame = false;
};

void DrawPlotFrame(Plot& plot, const PlotFrame& frame);

/// The screen y of the texts under the x axis.
[[nodiscard]] int BelowAxisY(const PlotLayout& layout);

enum class AxisPlace { kLeft, kBelow, kAbove };

/// The end values and the label of one axis, in place of those that stood there.
void DrawAxes(Plot& plot, const Axis& axis, AxisPlace place);

enum class LiveKind { kTl, kOsl };

/// Changes the title and the x axis of the acquisition display and leaves the rest of it alone.
void DrawLiveFrame(Plot& plot, LiveKind kind);

void DrawPlotTitle(Plot& plot, std::string_view title, Colour colour);

}  // namespace ostrabel::graphics
