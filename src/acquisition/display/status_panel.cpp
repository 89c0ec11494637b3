/*
 * Draws the reader's status beside the plot, touching just the items that the panel model reports
 * as changed. ShowReaderStatusPanel has the model take in the report, then passes the changes to
 * the state line, the analog values, the error word, the live marker and the command highlights.
 * Marker and highlights are drawn in XOR, so each must be toggled exactly once per change.
 * DrawStatusPanelLabels has to come first on a fresh screen, as the numbers go into the gaps of
 * its labels.
 */
#include "acquisition/display/status_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/panel_texts.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/display/text_status_panel.h"
#include "graphics/markers.h"
#include "graphics/plot_text.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

using graphics::Plot;
using graphics::PlotLayout;
using graphics::Point;

/// In place of whatever stood there.
void WriteOver(Plot& plot, Point at, std::string_view text) {
  const PlotLayout& layout = plot.layout();
  // The cleared box is exactly as wide as the text, so a text shorter than the one before leaves
  // that one's tail.
  plot.Clear(at, {at.x + layout.Chars(std::ssize(text)) - 1, at.y + layout.text_height - 1});
  plot.FullViewport().Text(at, text, plot.colours().text);
}

/// The column is in characters.
void WriteOnPanel(Plot& plot, double column, int line, std::string_view text) {
  WriteOver(plot, {plot.layout().Chars(column), plot.layout().PanelLineY(line)}, text);
}

void ShowNumber(Plot& plot, double column, int line, int value, int width) {
  graphics::ShowPanelNumber(plot, plot.layout().Chars(column), line, value, width);
}

void ShowTimeScaleLabel(Station& station) {
  constexpr std::string_view kSeconds[] = {".01", " .1", "  1", " 10"};
  // Column 4.5 is the gap in "OSL    s". Without a time base, as in a ramped shine, the gap stays
  // empty.
  if (const auto base = TimeBaseOf(station.step, station.panel.shown().point)) {
    WriteOnPanel(station.graphics.plot(), 4.5, 3, kSeconds[*base]);
  }
}

void ShowStateLine(Station& station, const PanelChanges& changes) {
  Plot& plot = station.graphics.plot();
  const ShownValues& shown = station.panel.shown();
  const std::string_view label = StateLabel(shown.state, PanelForm::kGraphic);
  // The label goes first because drawing it clears the whole line; time and counts are then
  // written into it.
  if (changes.state && !label.empty()) DrawStatusText(station, label);
  // A shine can pass into the next time base without a change of state, so a new point is enough
  // to check the scale.
  if (shown.state == reader::ReaderState::kOslShine && (changes.state || changes.point))
    ShowTimeScaleLabel(station);
  // An irradiation adds up its chunks and may run long, so it gets seven places; other times have
  // the three-character gap before "sec".
  if (changes.time && station.panel.irradiating) ShowNumber(plot, 6.5, 3, shown.time, 7);
  if (changes.time && !station.panel.irradiating) ShowNumber(plot, 9.5, 3, shown.time, 3);
  if (changes.counts) WriteOnPanel(plot, 8.5, 3, CountsText(shown.counts));
}

void ShowAnalogValues(Station& station, const PanelChanges& changes) {
  Plot& plot = station.graphics.plot();
  const reader::ReaderStatus& status = station.status();
  // The change was found on the raw byte, while the number drawn is the converted temperature.
  if (changes.temperature) ShowNumber(plot, 2.5, 4, status.temperature(), 3);
  if (changes.temperature_error) {
    WriteOnPanel(plot, 10.25, 4, TemperatureErrorText(status.Byte(reader::Analog::kTemperatureError)));
  }
  // The QX80 reports its cooler on that channel.
  if (changes.vacuum && station.system_type() != records::SystemType::kQX80) {
    WriteOnPanel(plot, 0.5, 5, VacuumText(station.panel.shown().vacuum));
  }
  if (changes.high_voltage) ShowNumber(plot, 9.5, 5, records::Round(status.high_voltage()), 5);
}

void ShowErrorWord(Plot& plot, int errors) {
  const Point at{plot.layout().plot_left, plot.layout().bottom_line_y()};
  // Padding to 11 characters lets an error that has gone be wiped by blanks.
  WriteOver(plot, at, records::PadRight(errors != 0 ? fmt::format("error: {}", errors) : "", 11));
}

/// Where a point of a glow curve would lie at the present temperature and count rate.
Point LiveMarkerPlace(const Station& station) {
  const PlotLayout& layout = station.graphics.layout();
  const double ramp_rate = station.data.current_curve().ramp_rate;
  // The time one point takes at this ramp; without a ramp the rate is taken over one second.
  const double seconds = ramp_rate > 0 ? records::kPointSpacing / ramp_rate : 1;
  const double scale = station.parameters().display_scale;
  // At half a second a point, 2000 counts per second make 1000 counts, which on a scale of 4000 is
  // a quarter of the height. A scale of zero puts the marker at the top instead of dividing by it.
  const double share = scale > 0 ? std::abs(station.panel.shown().counts) * seconds / scale : 1;
  const double x = station.status().temperature() * layout.point_scale / records::kPointSpacing;
  // Both directions are capped, so an overflowing count rate or a high temperature leaves the
  // marker on the plot's edge.
  return {layout.plot_left + std::min(records::Round(x), layout.plot_width),
          layout.plot_bottom() - records::Round(std::min(share, 1.0) * layout.plot_height)};
}

void ToggleLiveMarker(Station& station) {
  if (!station.plot.live_marker) return;
  Plot& plot = station.graphics.plot();
  // Drawn a second time at the same place and in the same colour, XOR restores what was beneath.
  graphics::PlotPoint(plot.ClippedToPlot(), graphics::Symbol::kFilledTriangleDown, *station.plot.live_marker,
                      plot.colours().data, graphics::WriteMode::kXor);
}

void MoveLiveMarker(Station& station, const PanelChanges& changes) {
  const reader::ReaderState state = station.panel.shown().state;
  // While a curve is being recorded the marker is taken off and not put back.
  const bool recording = reader::IsRamping(state) || state == reader::ReaderState::kOslShine;
  const bool moved = changes.counts || changes.temperature || changes.temperature_error || changes.vacuum ||
                     changes.high_voltage;
  if (!recording && !moved) return;
  // The old marker must go before its place is overwritten, or it could no longer be erased.
  RemoveLiveMarker(station);
  if (recording) return;
  station.plot.live_marker = LiveMarkerPlace(station);
  ToggleLiveMarker(station);
}

}  // namespace

void ShowReaderStatusPanel(Station& station) {
  // Read before Follow replaces it, since an error that has just cleared must still be wiped.
  const int errors_before = station.panel.shown().errors;
  const PanelChanges changes = station.panel.Follow(station.status());
  if (station.graphics.TextModeActive()) {
    // The model has already stored the report, so changes that come while another text screen is
    // up are not offered again; a full redraw brings the values back.
    if (station.mode.additive()) ShowOslStatusPanel(station, changes);
    return;
  }

  Plot& plot = station.graphics.plot();
  const ShownValues& shown = station.panel.shown();
  if (changes.position) ShowNumber(plot, 7.5, 2, shown.position, 2);
  if (changes.point) ShowNumber(plot, 12.5, 2, shown.point, 3);
  ShowStateLine(station, changes);
  ShowAnalogValues(station, changes);
  // The bottom line may hold a message, which only an error may spoil.
  if (changes.errors && (shown.errors != 0 || errors_before != 0)) ShowErrorWord(plot, shown.errors);
  MoveLiveMarker(station, changes);
  for (int indicator = 0; indicator < kIndicatorCount; ++indicator) {
    if (changes.indicators[indicator]) {
      // The model gives the switches whose state differs from the highlight, so one toggle sets
      // each right.
      graphics::XorHighlightRow(plot, ReaderCommandsBar(station), CommandRowOf(indicator));
    }
  }
}

void RemoveLiveMarker(Station& station) {
  // The toggle needs the stored place, so the reset comes after it. Without a marker nothing is
  // drawn.
  ToggleLiveMarker(station);
  station.plot.live_marker.reset();
}

void DrawStatusPanelLabels(Station& station, std::string_view title) {
  Plot& plot = station.graphics.plot();
  const PlotLayout& layout = plot.layout();
  const graphics::Canvas canvas = plot.FullViewport();
  const int left = layout.Chars(0.5);
  canvas.Bar({0, 0}, {layout.Chars(15.75), layout.PanelLineY(2) + layout.text_line()}, plot.colours().frame);
  canvas.Text({left, std::max(layout.PanelLineY(1), 1)}, title, plot.colours().text);
  canvas.Text({left, layout.PanelLineY(2)}, "sample    pt   ", plot.colours().text);
  // The blanks are the places of the values: three characters after "T=" and four after "dT=".
  WriteOnPanel(plot, 0.5, 4, "T=   C dT=    C");
  WriteOnPanel(plot, 0.5, 5, "    uHg       V");
  // The labels have wiped the numbers, and unchanged ones would otherwise stay blank.
  station.panel.full_redraw = true;
}

}  // namespace ostrabel::acquisition
