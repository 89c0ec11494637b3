/*
 * Draws the box, ticks, header and axis texts of a plot, all placed from the layout so that
 * screens and printers share the code. DrawPlotFrame either clears everything and builds a whole
 * frame, or keeps the standing one and renews only the plot area and the y axis. DrawAxes and
 * DrawLiveFrame change parts of a frame that is already there, so each clears the space of its
 * texts first. Those cleared areas have to match the places where the texts are drawn.
 */
#include "graphics/plot_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "records/dates.h"
#include "records/numbers.h"
#include "records/text.h"
#include "records/version.h"

namespace ostrabel::graphics {
namespace {

using records::Round;

constexpr int kVerticalIntervals = 10;

struct TickPattern {
  int intervals;
  std::array<double, 4> lengths;  ///< They repeat along the axis.
};

// Zero and negative codes pass as equal intervals too, and DrawTicks then draws no x ticks for
// them.
std::optional<TickPattern> PatternOf(int code) {
  // With 20 intervals, ticks 0, 4, 8 and so on are full length, 2, 6, 10 half, and the odd ones a
  // quarter.
  constexpr std::array kGraded{1.0, 0.25, 0.5, 0.25};
  constexpr int kTwentyIntervalsToo = 249;
  if (code <= kMostEqualIntervals) return TickPattern{code, {1, 1, 1, 1}};
  if (code == kTwelveIntervals) return TickPattern{12, kGraded};
  if (code == kFifteenIntervals) return TickPattern{15, kGraded};
  if (code == kTwentyIntervals || code == kTwentyIntervalsToo) return TickPattern{20, kGraded};
  return std::nullopt;
}

int TickLength(const PlotLayout& layout) { return Round(layout.plot_width * 0.01); }

void DrawTicks(Plot& plot, const TickPattern& pattern) {
  const PlotLayout& layout = plot.layout();
  const Canvas canvas = plot.FullViewport();
  const Pen pen{plot.colours().frame};
  // Both ends get a tick, so 20 intervals make 21. The test for more than 0 keeps the first pass
  // from dividing zero by zero.
  for (int i = 0; i <= pattern.intervals && pattern.intervals > 0; ++i) {
    // Worked out afresh from i, so that rounding errors do not add up along the axis.
    const double x = layout.plot_left + static_cast<double>(i) * layout.plot_width / pattern.intervals;
    const double length = TickLength(layout) * pattern.lengths[i % pattern.lengths.size()];
    canvas.Line({x, layout.plot_bottom() + 1}, {x, layout.plot_bottom() + 1 + length}, pen);
    canvas.Line({x, layout.plot_top() - 1}, {x, layout.plot_top() - 1 - length}, pen);
  }
  // The y axis has the same ticks whatever the x code is: 11 on each side, those with an odd i at
  // half length.
  for (int i = 0; i <= kVerticalIntervals; ++i) {
    const double y = layout.plot_bottom() - static_cast<double>(i) * layout.plot_height / kVerticalIntervals;
    const double length = Round(1.3 * TickLength(layout)) * (i % 2 == 0 ? 1 : 0.5);
    canvas.Line({layout.plot_left - 1, y}, {layout.plot_left - 1 - length, y}, pen);
    canvas.Line({layout.plot_right() + 1, y}, {layout.plot_right() + 1 + length, y}, pen);
  }
}

void DrawHeader(Plot& plot, std::string_view title) {
  const PlotLayout& layout = plot.layout();
  const Canvas canvas = plot.FullViewport();
  const Colour colour = plot.colours().frame;
  const std::string today = records::FormatShortDate(records::PackDate(plot.clock().Calendar().date));
  const std::string program = "ostrabel" + std::string(records::kProgramVersion);
  DrawPlotTitle(plot, title, colour);
  // DrawLiveFrame clears up to half a character before this place; move the two together.
  canvas.Text({layout.plot_left + layout.plot_width / 2 + layout.Chars(5), 0}, today, colour);
  canvas.Text({layout.max_x - canvas.TextWidth(program), 0}, program, colour);
}

std::string ValueText(double value) {
  using records::RealFormat;
  return records::FormatReal(value,
                             std::abs(value) >= 10 ? RealFormat::kThreeDigits : RealFormat::kTwoDecimals);
}

/// Four characters fit beside the plot, so a longer text puts its last two on a second line, where an
/// exponent such as the "-5" of "1.23E-5" stands.
struct StackedValue {
  // A text of up to four characters leaves the exponent empty, which DrawVerticalAxis takes as a
  // value on one line.
  explicit StackedValue(double value) {
    const std::string text = ValueText(value);
    digits = text.substr(0, 4);
    if (text.size() > 4) exponent = text.substr(text.size() - 2);
  }

  std::string digits;
  std::string exponent;
};

// The digits start 4.5 characters left of the plot, so four of them end half a character short of
// it. The exponent starts one character further in.
void DrawAxisValueText(Plot& plot, const StackedValue& value, int y) {
  const PlotLayout& layout = plot.layout();
  const Canvas canvas = plot.FullViewport();
  canvas.Text({layout.plot_left - layout.Chars(4.5), y}, value.digits, plot.colours().frame);
  canvas.Text({layout.plot_left - layout.Chars(3.5), y + layout.text_line()}, value.exponent,
              plot.colours().frame);
}

void DrawVerticalAxis(Plot& plot, const Axis& axis) {
  const PlotLayout& layout = plot.layout();
  const int top_y = layout.plot_top() + 2;
  const int lowest_y = layout.plot_bottom() - layout.text_height;
  // Two lines are cleared at either end, because the value that stood there may have had an
  // exponent even if the new one has none.
  for (const int y : {top_y, lowest_y - layout.text_line()}) {
    plot.Clear({layout.plot_left - layout.Chars(4.5), y},
               {layout.plot_left - layout.Chars(0.5) - 1, y + layout.text_line() + layout.text_height - 1});
  }
  const StackedValue bottom(axis.first);
  DrawAxisValueText(plot, StackedValue(axis.second), top_y);
  // A bottom value with an exponent starts one line higher, so that its second line still ends at
  // the plot's bottom edge. The top value needs no such shift, as it grows downwards.
  DrawAxisValueText(plot, bottom, lowest_y - (bottom.exponent.empty() ? 0 : layout.text_line()));

  // Centres the column of letters on the plot's height: nine letters at a line of 10 pixels take
  // 90, so the first starts 45 above the middle.
  const int label_height = layout.text_line() * static_cast<int>(axis.label.size());
  plot.FullViewport().VerticalText({layout.plot_left - layout.Chars(3) - 1,
                                    layout.plot_bottom() - layout.plot_height / 2 - label_height / 2},
                                   axis.label, layout.text_line(), plot.colours().frame);
}

// A label with "TEMP" is tested first. Its texts are fixed when the axis starts at 100 or more;
// below that the left one is "0" and only the right one follows the axis, so kTemperatureAxis
// gives "0" and "500C".
std::pair<std::string, std::string> EndTexts(const Axis& axis) {
  const auto whole = [](double value) { return records::IntToStr(Round(value)); };
  if (records::Contains(axis.label, "TEMP")) {
    if (axis.first >= 100) return {"200C", "500C"};
    return {"0", whole(axis.second) + "C"};
  }
  if (records::Contains(axis.label, "OSL")) return {whole(axis.first), whole(axis.second)};
  return {ValueText(axis.first), ValueText(axis.second)};
}

void DrawHorizontalAxis(Plot& plot, const Axis& axis, bool above) {
  const PlotLayout& layout = plot.layout();
  // Above the plot the texts end 2 pixels clear of the ticks, which stick out from the top edge as
  // well.
  const int y = above ? layout.plot_top() - TickLength(layout) - 2 - layout.text_height : BelowAxisY(layout);
  plot.Clear({layout.plot_left, y}, {layout.max_x, y + layout.text_height - 1});

  const Canvas canvas = plot.FullViewport();
  const Colour colour = plot.colours().frame;
  const auto [left, right] = EndTexts(axis);
  canvas.Text({layout.plot_left, y}, left, colour);
  canvas.Text({layout.plot_left + (layout.plot_width - canvas.TextWidth(axis.label)) / 2, y}, axis.label,
              colour);
  canvas.Text({layout.plot_right() - canvas.TextWidth(right), y}, right, colour);
}

}  // namespace

// keep_frame is followed without a look at frame_drawn(), so the caller has to make sure that a
// frame is standing.
void DrawPlotFrame(Plot& plot, const PlotFrame& frame) {
  if (frame.keep_frame) {
    plot.ClearPlotArea();
  } else {
    const PlotLayout& layout = plot.layout();
    plot.ClearScreen();
    plot.FullViewport().Rectangle({layout.plot_left, layout.plot_bottom()},
                                  {layout.plot_right(), layout.plot_top()}, {plot.colours().frame});
    if (const auto pattern = PatternOf(frame.x_ticks)) DrawTicks(plot, *pattern);
    DrawHeader(plot, frame.title);
    DrawAxes(plot, frame.x, AxisPlace::kBelow);
    // Has to come after ClearScreen, which resets the flag.
    plot.set_frame_drawn(true);
  }
  DrawAxes(plot, frame.y, AxisPlace::kLeft);
}

// Ticks of 6 pixels leave the gap at 9, while ticks of 20 widen it to 22.
int BelowAxisY(const PlotLayout& layout) {
  // On a fine printer the ticks are longer than the usual gap.
  return layout.plot_bottom() + std::max(9, TickLength(layout) + 2);
}

void DrawAxes(Plot& plot, const Axis& axis, AxisPlace place) {
  if (place == AxisPlace::kLeft) {
    DrawVerticalAxis(plot, axis);
  } else {
    DrawHorizontalAxis(plot, axis, place == AxisPlace::kAbove);
  }
}

void DrawLiveFrame(Plot& plot, LiveKind kind) {
  const PlotLayout& layout = plot.layout();
  // Starts where DrawPlotTitle starts and stops short of the date, so the date and the program
  // name stay. DrawAxes clears the line of the x axis itself.
  plot.Clear({layout.plot_left - layout.Chars(5), 0},
             {layout.plot_left + layout.plot_width / 2 + layout.Chars(4.5),
              layout.plot_margin - layout.text_line()});
  const bool is_osl = kind == LiveKind::kOsl;
  DrawPlotTitle(plot, is_osl ? "TAKE OSL DATA" : "TAKE TL DATA", plot.colours().frame);
  DrawAxes(plot, is_osl ? kOslChannelAxis : kTemperatureAxis, AxisPlace::kBelow);
}

void DrawPlotTitle(Plot& plot, std::string_view title, Colour colour) {
  plot.FullViewport().Text({plot.layout().plot_left - plot.layout().Chars(5), 0}, title, colour);
}

}  // namespace ostrabel::graphics
