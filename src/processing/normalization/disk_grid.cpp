/*
 * Shows the disk numbers in pages of 80 and repeats one cycle until C: draw the page, wait for a
 * key or a click, act on it. A click is first turned into the key that it stands for, so both
 * kinds of input share the handling in RunDiskGrid. The current disk is the only state carried
 * between cycles, and the page follows from it. What a cell shows and what happens to a disk is
 * left to the callbacks in DiskGrid.
 */
#include "processing/normalization/disk_grid.h"

#include "processing/normalization/norm_maps.h"
#include "ui/frames.h"

namespace ostrabel::processing {
namespace {

using platform::ScanCode;

constexpr int kRows = 20;
constexpr int kColumns = 4;
constexpr int kPageSize = kRows * kColumns;
constexpr int kCellWidth = 19;
constexpr GridCell kFirstCell = {3, 2};
constexpr int kCommandRow = 24;
constexpr int kCommandWidth = 10;

int FirstOnPage(int disk) { return disk - disk % kPageSize; }

// Disks run down the columns. Disk 125 is number 45 on its page: row 3 + 5 = 8, and the third
// column, 2 + 2 * 19 = 40.
GridCell CellOf(int disk) {
  return {kFirstCell.row + disk % kRows, kFirstCell.col + disk % kPageSize / kRows * kCellWidth};
}

void ShowDiskGrid(ui::Console& console, const DiskGrid& grid, int current) {
  console.ClearScreen();
  console.WriteAt(grid.heading, 1, 1);
  ui::DrawFrame(console, {1, 2, 80, 22}, grid.title);
  // There is no check for the last disk, so the number of disks has to be a multiple of the page
  // size, as 400 is of 80.
  for (int disk = FirstOnPage(current); disk < FirstOnPage(current) + kPageSize; ++disk)
    grid.draw(disk, CellOf(disk), grid.action && disk == current);
  console.WriteAt(grid.statistics ? "C(ontinue S(tatistics" : "C(ontinue", kCommandRow, 1);
  console.WriteAt("P(revious N(ext", kCommandRow + 1, 1);
  for (int line = 0; line < 2; ++line) console.WriteAt(grid.hints[line], kCommandRow + line, 25);
  console.GotoXY(CellOf(current).col + 1, CellOf(current).row);
}

int StepOf(ScanCode key) {
  switch (key) {
    case ScanCode::kUp:
      return -1;
    case ScanCode::kDown:
      return 1;
    case ScanCode::kLeft:
      return -kRows;
    case ScanCode::kRight:
      return kRows;
    default:
      return 0;
  }
}

/// The key that a click stands for. One on a cell also moves there.
char FollowClick(const platform::Click& click, const DiskGrid& grid, int& current) {
  if (click.row() >= kCommandRow) {
    const std::string_view keys = click.row() == kCommandRow ? "CS" : "PN";
    // Columns 1 to 10 are the first command and 11 to 20 the second. Clicks further right, on the
    // hints, give no key.
    const int zone = (click.col() - 1) / kCommandWidth;
    return zone < std::ssize(keys) ? keys[zone] : ui::kNoKey;
  }
  const int row = click.row() - kFirstCell.row;
  const int column = (click.col() - kFirstCell.col) / kCellWidth;
  // The click's own column is compared with the first cell because the division rounds toward
  // zero: a click in column 1 gives -1 / 19 = 0 and would pass for the first column.
  if (!grid.action || row < 0 || row >= kRows || click.col() < kFirstCell.col || column >= kColumns)
    return ui::kNoKey;
  current = FirstOnPage(current) + column * kRows + row;
  return grid.action_key;
}

ui::Event AwaitEvent(ui::Console& console, bool with_cursor) {
  platform::Mouse& mouse = console.mouse();
  // Without an action a click on a cell does nothing, so the mouse is kept on the command rows.
  const int top_row = with_cursor ? kFirstCell.row : kCommandRow;
  mouse.SetRange({0, 632, (top_row - 1) * platform::kMousePixelsPerCell, 192});
  mouse.Show();
  console.text().ShowCursor(with_cursor);
  const ui::Event event = console.NextEvent();
  console.CursorOff();
  mouse.Hide();
  return event;
}

}  // namespace

void RunDiskGrid(ui::Console& console, const DiskGrid& grid, int disk) {
  console.mouse().Reset();
  for (char key = ui::kNoKey; key != 'C';) {
    ShowDiskGrid(console, grid, disk);
    const ui::Event event = AwaitEvent(console, grid.action != nullptr);
    key = event.key ? ui::FoldKey(*event.key) : FollowClick(*event.click, grid, disk);

    int step = event.key && grid.action ? StepOf(event.key->scan_code) : 0;
    if (key == 'N') step = kPageSize;
    if (key == 'P') step = -kPageSize;
    // Adding the number of disks keeps the remainder from going negative. With 400 disks, P on
    // disk 10 gives (10 - 80 + 400) % 400 = 330, so the pages wrap round.
    disk = (disk + step + kNormDisks) % kNormDisks;
    if (key == grid.action_key && grid.action) grid.action(disk, CellOf(disk));
    if (key == 'S' && grid.statistics) grid.statistics();
  }
  console.mouse().Reset();
}

}  // namespace ostrabel::processing
