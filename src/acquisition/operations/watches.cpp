/*
 * Builds the watches that run during waits: for each decoded line they redraw the status panel,
 * and their second function polls the operator and says whether to break off. They hold the
 * station by reference, so it must outlive them.
 */
#include "acquisition/operations/watches.h"

#include <utility>

#include "acquisition/display/status_panel.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/display/take_data_plot.h"

namespace ostrabel::acquisition {
namespace {

using reader::ReaderState;

/// For the rows of the bar, and then Escape.
constexpr std::string_view kAcquisitionKeys = "><$A$P\x1B";

/// Once a glow curve is over, a new scale would no longer be that of the curve on the screen.
bool MayRescale(ReaderState state) { return state < ReaderState::kHold || state == ReaderState::kOslShine; }

}  // namespace

reader::Watch PanelWatch(Station& station, std::function<bool()> interrupted) {
  const auto on_line = [&station](bool decoded) {
    if (decoded) ShowReaderStatusPanel(station);
  };
  return {on_line, std::move(interrupted)};
}

reader::Watch AbortableWatch(Station& station) {
  return PanelWatch(station, [&station, aborted = reader::AbortKey(station.console)] {
    if (aborted()) station.abort_run = true;
    // Also true when abort_run was set elsewhere, so such a wait ends without a key.
    return station.abort_run;
  });
}

// The rows must stay in step with kAcquisitionKeys, which has a $ for each row left blank.
graphics::CommandBar DataAcquisitionBar(const Station& station) {
  return CornerCommandBar(station.graphics.layout(), "DATA ACQ",
                          {"> scale F10", "< scale  F9", " ", "Abort/Exit", " ",
                           HasCarousel(station.system_type()) ? "Pause after" : " "});
}

bool PollAcquisition(Station& station) {
  while (station.console.KeyOrClickWaiting()) {
    const char key =
        PollCommandBar(station.graphics, DataAcquisitionBar(station), kAcquisitionKeys).value_or(ui::kNoKey);
    // Escape aborts only during a move; at other times it is read and ignored.
    if (key == 'A' || (key == ui::kEscape && station.panel.advancing)) {
      station.abort_run = true;
      return true;
    }
    // P remains among the keys even where its row is blank, so the carousel is tested again here.
    if (key == 'P' && HasCarousel(station.system_type())) RequestPause(station);
    if ((key == '<' || key == '>') && MayRescale(station.status().state)) {
      RescalePlot(station, key == '>' ? 1 : -1);
    }
  }
  return false;
}

reader::Watch AcquisitionWatch(Station& station) {
  return PanelWatch(station, [&station] { return PollAcquisition(station); });
}

}  // namespace ostrabel::acquisition
