#include "acquisition/display/take_data_plot.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "acquisition/display/display_scale.h"
#include "acquisition/display/status_texts.h"
#include "graphics/command_bar.h"
#include "graphics/graph_input.h"
#include "graphics/plot_frame.h"
#include "graphics/plot_text.h"
#include "graphics/printing/print_plot.h"

namespace ostrabel::acquisition {
namespace {

using graphics::Plot;
using graphics::PlotLayout;
using graphics::Point;

constexpr int kLowByte = 0xFF;

bool IsShine(const records::CurveRecord& record) { return record.run_kind() >= records::kFirstOslRunKind; }

graphics::Axis IntensityAxis(const Station& station) {
  return {"INTENSITY", 0, station.parameters().display_scale};
}

/// Whether a point is kept in the plot's box, or may lie beyond its edges, where the viewport cuts it off.
enum class Reach { kInsideBox, kBeyondBox };

/// In the plot's viewport. Channel 0 of a shine holds nothing, and lies on the axis. A whole curve may run up
/// to a plot's height past the box, so that a net curve is seen to fall below zero.
Point PlaceOf(const Station& station, int point, double counts, Reach reach = Reach::kInsideBox) {
  const PlotLayout& layout = station.graphics.layout();
  const double bottom = layout.plot_height - 2;
  const double scale = std::max(station.parameters().display_scale, kSmallestDisplayScale);
  const double up = counts / scale * layout.plot_height;
  const double limit = layout.plot_height;
  const double shown =
      reach == Reach::kInsideBox ? std::clamp(up, 0.0, bottom) : std::clamp(up, -limit, limit);
  return {(IsShine(station.data.current_curve()) ? point : point + 1) * layout.point_scale, bottom - shown};
}

/// The first counter has the colour of its light source, and the others colours of their own.
graphics::Pen PenOf(const Station& station, int counter) {
  const int kind = station.data.current_curve().run_kind();
  const int other_kind = records::kFirstOslRunKind + (kind + counter) % records::kLightSourceCount;
  return {GetRunGraphColour(station.graphics.colours(), counter == 0 ? kind : other_kind)};
}

/// Extends the counter's curve to `place`, or starts a new one there.
void DrawTo(Station& station, int counter, bool joined, Point place) {
  Point& pen = station.plot.pens.at(counter);
  if (joined) station.graphics.plot().PlotViewport().Line(pen, place, PenOf(station, counter));
  pen = place;
}

std::string Heading(const Station& station, int run, std::optional<int> grain) {
  const int disk = station.data.current_curve().disk;
  return fmt::format("{}   disk {}{}, run {}", station.data.is_open() ? station.data.name() : "FILE NOT OPEN",
                     grain ? disk & kLowByte : disk, grain ? fmt::format(" hole {}", *grain) : "", run);
}

std::string LightSourceLabel(const records::OslParameterBlock& block, int run_kind) {
  const bool on_qx2 = block.attachments.xenon_source;
  if (run_kind == records::kInfraredRunKind) return on_qx2 ? "IR LEDS (QX2)" : "IR LEDS ";
  if (run_kind < records::kFirstOslRunKind || run_kind > records::kInfraredRunKind) return "";
  return fmt::format("{}nm  {}", block.wavelength[run_kind - records::kFirstOslRunKind],
                     on_qx2 ? "(QX2)" : "(ext)");
}

}  // namespace

void DrawTakeDataFrame(Station& station, int run, std::optional<int> grain) {
  Plot& plot = station.graphics.plot();
  const PlotLayout& layout = plot.layout();
  const bool osl = IsShine(station.data.current_curve());
  DrawPlotFrame(plot, {.x = osl ? graphics::kOslChannelAxis : graphics::kTemperatureAxis,
                       .y = IntensityAxis(station),
                       .keep_frame = plot.frame_drawn()});
  DrawLiveFrame(plot, osl ? graphics::LiveKind::kOsl : graphics::LiveKind::kTl);
  ShowLightSourceLabel(station);
  station.plot.live_marker.reset();

  std::vector lines{Heading(station, run, grain), station.run_description};
  if (HasCarousel(station.system_type())) {
    lines.push_back(fmt::format("Batch run {} ", station.table.program_run_index));
  }
  if (const OslBackground& background = station.osl_background;
      osl && background.measured && background.limited_from) {
    lines.push_back(LimitedBackgroundText(*background.limited_from, background.rates[0]));
  }
  int y = layout.TextHeights(0.5);
  for (const std::string& line : lines) {
    plot.PlotViewport().Text({layout.Chars(2), y}, line, plot.colours().text);
    y += layout.text_line();
  }
}

void ClearTakeDataPlot(Station& station) {
  station.graphics.plot().ClearPlotArea();
  station.plot.live_marker.reset();
}

void ShowLightSourceLabel(Station& station) {
  Plot& plot = station.graphics.plot();
  const PlotLayout& layout = plot.layout();
  const Point at{layout.plot_left + layout.Chars(12), layout.text_line()};
  plot.Clear(at, {at.x + layout.Chars(16), at.y + layout.text_height - 1});
  plot.FullViewport().Text(at, LightSourceLabel(station.osl_block(), station.data.current_curve().run_kind()),
                           plot.colours().text);
}

void PlotLivePoint(Station& station, int counter, int point, double counts) {
  DrawTo(station, counter, point > 0, PlaceOf(station, point, counts));
}

void PlotWholeCurve(Station& station, bool new_frame, int last_point, const records::Curve& curve,
                    int counter) {
  if (new_frame) {
    const std::optional<RawRun>& signal = station.curves.last_signal;
    DrawTakeDataFrame(station, signal ? signal->run : station.data.runs().last_run_index());
  }
  // A whole glow rises from the plot's origin; a shine's channel 0 lies on the axis of its own.
  const bool from_origin = !IsShine(station.data.current_curve());
  if (from_origin) station.plot.pens.at(counter) = PlaceOf(station, -1, 0);
  for (int point = 0; point <= std::min(last_point, records::kLastPoint); ++point) {
    DrawTo(station, counter, point > 0 || from_origin,
           PlaceOf(station, point, curve[point], Reach::kBeyondBox));
  }
}

void RescalePlot(Station& station, int step) {
  double& scale = station.parameters().display_scale;
  scale = StepDisplayScale(scale, step);
  if (!station.parameters().automated_system() || station.status().state != reader::ReaderState::kIdle) {
    station.plot.scale_changed = true;
  }
  DrawAxes(station.graphics.plot(), IntensityAxis(station), graphics::AxisPlace::kLeft);
}

void AskDisplayScale(Station& station) {
  station.parameters().display_scale = std::clamp(GraphInputReal(station.graphics, "New display scale ?="),
                                                  kSmallestDisplayScale, kLargestDisplayScale);
}

void ReplotCurves(Station& station) {
  const CurveMemory& memory = station.curves;
  const std::optional<RawRun>& signal = memory.last_signal;
  const std::optional<RawRun>& background = memory.glow_background;
  const bool background_is_newest = background && background->run == station.data.runs().last_run_index();
  const bool with_signal = signal && (!background_is_newest || signal->run + 1 == background->run);
  const bool is_net = with_signal && !memory.net_curves.empty() && !memory.subtraction_due;

  station.plot.scale_changed = false;
  if (with_signal) {
    const records::CurveRecord& raw = signal->by_counter.front();
    PlotWholeCurve(station, true, raw.last_point, is_net ? memory.net_curves.front() : raw.points);
  } else {
    DrawTakeDataFrame(station, station.data.runs().last_run_index());
  }
  if (background_is_newest && !is_net) {
    const records::CurveRecord& raw = background->by_counter.front();
    PlotWholeCurve(station, false, raw.last_point, raw.points);
  }
}

void TakeDataWhatNow(Station& station) {
  Plot& plot = station.graphics.plot();
  const graphics::CommandBar bar =
      CornerCommandBar(plot.layout(), "WHAT NOW?", {"Print", "Scale", "Continue"});
  plot.ClearLeftPanel();
  DrawCommandBar(station.graphics, bar);
  for (;;) {
    if (station.plot.scale_changed) {
      ShowGraphStatus(plot, "Re-plot");
      ReplotCurves(station);
    }
    const char key = GraphMenuChoice(station.graphics, bar, "PSC ");
    if (key == 'P') {
      graphics::PrintScreen(station.console, station.default_printer());
    } else if (key == 'S') {
      AskDisplayScale(station);
      station.plot.scale_changed = true;
    } else {
      return;
    }
  }
}

}  // namespace ostrabel::acquisition
