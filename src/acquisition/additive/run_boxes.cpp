/*
 * Lets the operator abort or pause while runs are being measured. ShowRunBox draws the commands
 * and keeps the mouse on them, and the watch from RunBoxWatch polls for keys and clicks. Both rely
 * on the same row keys, one character for each row of the box, so the keys and the listed items
 * must stay in step.
 */
#include "acquisition/additive/run_boxes.h"

#include "acquisition/display/status_texts.h"
#include "acquisition/operations/watches.h"
#include "ui/frames.h"

namespace ostrabel::acquisition {
namespace {

using platform::kMousePixelsPerCell;

constexpr int kBoxWidth = 15;
constexpr int kBottomItemRow = 23;
constexpr ui::Rect kCommandsArea{.col = 1, .row = 12, .width = kBoxWidth, .height = 13};
constexpr std::string_view kRunBoxKeys = "$A$P";

// The last key sits on row 23. The four keys of "$A$P" start at row 20, which puts 'A' on row 21
// and 'P' on row 23, with '$' on the blank rows.
int TopRow(std::string_view row_keys) { return kBottomItemRow + 1 - static_cast<int>(row_keys.size()); }

// Empties the event queue at each poll. The result is the station's flag, so an abort set
// elsewhere counts too. Escape aborts only while the carousel is advancing.
bool PollOslRun(Station& station) {
  while (const std::optional<ui::Event> event = station.console.PollEvent()) {
    const char key = CommandKey(*event, kRunBoxKeys);
    if (key == 'A' || (key == ui::kEscape && station.panel.advancing)) station.abort_run = true;
    if (key == 'P') RequestPause(station);
  }
  return station.abort_run;
}

}  // namespace

char CommandKey(const ui::Event& event, std::string_view row_keys) {
  // An event without a key is taken to be a click, and its click is read without a check.
  if (event.key) return ui::FoldKey(*event.key);
  if (event.click->button == platform::MouseButton::kRight) return ui::kBackOutKey;
  // A click elsewhere, say to bring the window forward, must not abort a measurement.
  const int col = event.click->host_x / kMousePixelsPerCell + 1;
  // Pixels count from 0 and cells from 1. For "$A$P" a click on row 21 gives item 1, which is 'A';
  // one on a blank row gives '$', which PollOslRun ignores.
  const int item = event.click->host_y / kMousePixelsPerCell + 1 - TopRow(row_keys);
  return col <= kBoxWidth && item >= 0 && item < std::ssize(row_keys) ? row_keys[item] : ui::kNoKey;
}

void ConfineMouseToBox(ui::Console& console, std::string_view row_keys) {
  // Both horizontal limits are the same, so the mouse can only move up and down.
  constexpr int kX = 2 * kMousePixelsPerCell;
  console.mouse().SetRange(
      {kX, kX, (TopRow(row_keys) - 1) * kMousePixelsPerCell, (kBottomItemRow - 1) * kMousePixelsPerCell});
  // This is row 22, a blank one in the run box, so a click before the mouse is moved does nothing.
  console.mouse().MoveTo(kX, (kBottomItemRow - 2) * kMousePixelsPerCell);
  console.mouse().FlushClicks();
  console.mouse().Show();
}

void ShowRunBox(Station& station) {
  station.panel.idle_panel_mode = false;
  ui::ClearRect(station.console, kCommandsArea);
  ShowPickListBox(station.console, {.title = "DATA ACQ", .items = {"", "Abort/Exit", "", "Pause after"}});
  ConfineMouseToBox(station.console, kRunBoxKeys);
}

reader::Watch RunBoxWatch(Station& station) {
  // The watch keeps a reference to the station, which must outlive it.
  return PanelWatch(station, [&station] { return PollOslRun(station); });
}

}  // namespace ostrabel::acquisition
