/*
 * Puts short messages where the operator looks during a run. Several of them choose between the
 * text screen of the additive method and the graphics screen by the same test, OnTextRunScreen.
 * Status texts share the line of the reader's state, so ShowStatusText tells the panel model that
 * the label is covered, while DrawStatusText is the bare drawing that the panel uses for the label
 * itself.
 */
#include "acquisition/display/status_texts.h"

#include <fmt/core.h>

#include "graphics/plot_text.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/messages.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kStatusLine = 3;
constexpr int kStatusWidth = 17;
constexpr int kPickListBoxWidth = 15;

bool OnTextRunScreen(const Station& station) {
  return station.mode.additive() && station.graphics.TextModeActive();
}

ui::Rect FrameOf(const PickListBox& box) {
  const int height = static_cast<int>(box.items.size()) + 2;
  // The box's row is its bottom edge and the frame grows upwards: five items at row 20 make a
  // height of 7 and a top row of 14.
  return {box.col, box.row - height + 1, kPickListBoxWidth, height};
}

}  // namespace

void DrawStatusText(Station& station, std::string_view text) {
  if (OnTextRunScreen(station)) {
    // Fitting to the full width blanks the rest of an earlier, longer text.
    station.console.WriteAt(records::FitText(text, kStatusWidth), kStatusLine, 1);
    return;
  }
  graphics::Plot& plot = station.graphics.plot();
  const graphics::PlotLayout& layout = plot.layout();
  const graphics::Point at{layout.Chars(0.5), layout.PanelLineY(kStatusLine)};
  // The whole line is cleared, not just the text's width, so time and counts written there go too.
  plot.Clear(at, {layout.Chars(16.5), kStatusLine * layout.line_pitch});
  plot.FullViewport().Text(at, text, plot.colours().text);
}

void ShowStatusText(Station& station, std::string_view text) {
  // Without this the model would see no change of state and the label would not come back.
  station.panel.CoverState();
  DrawStatusText(station, text);
}

void ShowBottomMessage(Station& station, std::string_view text) {
  if (OnTextRunScreen(station)) {
    // From column 19, 62 characters end at column 80, the last one.
    station.console.WriteAttrAt(records::FitText(text, 62), 25, 19, ui::kNormal);
    return;
  }
  graphics::Plot& plot = station.graphics.plot();
  const graphics::PlotLayout& layout = plot.layout();
  plot.ClearBottomLine();
  // A little lower than the prompts of the same line, which sit on round(1.25 TH).
  const int y = layout.max_y - records::Round(1.2 * layout.text_height - 2);
  // The text is cut to whole characters up to the right edge: with 640 pixels, a plot starting at
  // 160 and characters 8 wide, 60 remain.
  plot.FullViewport().Text({layout.plot_left, y},
                           text.substr(0, (layout.max_x + 1 - layout.plot_left) / layout.char_width),
                           plot.colours().text);
}

std::string LimitedBackgroundText(double measured, double kept) {
  return fmt::format("BG {:.1f} limited to {:.1f} cts/sec", measured, kept);
}

void ShowRunMessage(Station& station, std::string_view text) {
  graphics::Plot& plot = station.graphics.plot();
  const graphics::PlotLayout& layout = plot.layout();
  const graphics::Canvas box = plot.FullViewport().Viewport(
      {layout.plot_left + layout.Chars(6), layout.plot_bottom() - layout.TextHeights(19)},
      {layout.plot_left + layout.Chars(50), layout.plot_bottom() - layout.TextHeights(12)});
  box.FillViewport(plot.colours().frame);
  graphics::GraphText(box, {layout.Chars(2.5), layout.TextHeights(3.5)}, text, plot.colours().text,
                      graphics::TextBacking::kToggled);
}

void ShowPanelNote(Station& station, std::string_view text) {
  graphics::Plot& plot = station.graphics.plot();
  const graphics::PlotLayout& layout = plot.layout();
  // Ten lines above the bottom of the screen, clear of the status lines at the top.
  const graphics::Point at{layout.Chars(0.5), layout.max_y - 10 * layout.line_pitch};
  plot.Clear(at, {layout.Chars(16), at.y + layout.text_height - 1});
  plot.FullViewport().Text(at, text, plot.colours().text);
}

void RequestPause(Station& station) {
  constexpr std::string_view kText = "Will PAUSE>>>";
  // This only leaves the request in the station and tells the operator; the run is not held up
  // here.
  station.pause_requested = true;
  if (OnTextRunScreen(station)) {
    station.console.WriteAttrAt(kText, 17, 2, ui::kReverse);
  } else {
    ShowPanelNote(station, kText);
  }
}

void StopRunWithMessage(Station& station, std::string_view reason) {
  // The flag is set before the notice is shown, so the run already counts as aborted by then.
  station.abort_run = true;
  // The notice goes to the console, so the graphics screen has to be left first.
  station.graphics.LeaveGraphics();
  station.console.Bell();
  ui::ShowNotice(station.console, "RUN STOPPED", reason);
}

void ShowPickListBox(ui::Console& console, const PickListBox& box) {
  const ui::Rect frame = FrameOf(box);
  ui::DrawFrame(console, frame, box.title);
  int row = frame.row;
  // The row is raised before each item, because the frame's first row holds the border and title.
  for (const std::string& item : box.items) console.WriteAt(item, ++row, frame.col + 2);
}

}  // namespace ostrabel::acquisition
