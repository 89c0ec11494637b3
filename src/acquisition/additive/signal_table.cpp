/*
 * Keeps the readings by position and cycle and shows them in pages of twenty positions, with two
 * successive cycles side by side. ShowSaaRow stores a reading, turns to its page and makes its
 * cycle the current one; TurnPage changes the page only. Both draw through ShowPage, which takes
 * the page and the cycle from the members, so these are set before it is called.
 */
#include "acquisition/additive/signal_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "acquisition/additive/cycle_plan.h"
#include "records/dates.h"
#include "records/numbers.h"
#include "ui/frames.h"

namespace ostrabel::acquisition {
namespace {

// The cells fit this frame exactly: rows 4 to 23 hold the positions above the border in row 24,
// and the right cell fills columns 56 to 77 beside the border in column 78.
constexpr ui::Rect kFrame{.col = 18, .row = 1, .width = 61, .height = 24};
constexpr int kRowsPerPage = 20;
constexpr int kFirstRow = 4;
constexpr int kLeftCell = 33;
constexpr int kRightCell = 56;
constexpr int kCellWidth = 22;

// Cycles count from 1 and positions from 0. This check guards both indexes in ShowSaaRow.
bool InTable(int cycle, int position) {
  return cycle >= 1 && cycle <= kMaxCycles && position >= 0 && position < records::kMaxPositions;
}

}  // namespace

SignalTable::SignalTable(ui::Console& console, records::SystemType type, std::string file_name)
    : console_(console),
      page_count_(records::HighestPosition(type) / kRowsPerPage + 1),
      file_name_(std::move(file_name)) {}

void SignalTable::DrawSaaTable() {
  ui::DrawFrame(console_, kFrame, "SINGLE ALIQUOT DATA TAKING");
  const records::PackedDate today = records::PackDate(console_.clock().Calendar().date);
  console_.WriteAt(fmt::format(" {} ", records::FormatShortDate(today)), 1, 64);
  console_.WriteAt(file_name_, 2, 20);
  console_.WriteAt("  disk", 3, 19);
  for (const int cell : {kLeftCell, kRightCell}) console_.WriteAt("\xB3trn  dose     photons ", 3, cell - 1);
  for (int line = 0; line < kRowsPerPage; ++line) {
    console_.WriteAt(fmt::format("{:2}", page_ * kRowsPerPage + line), kFirstRow + line, 19);
    for (const int cell : {kLeftCell, kRightCell}) console_.WriteAt("\xB3", kFirstRow + line, cell - 1);
  }
}

void SignalTable::ShowSaaRow(const Reading& reading) {
  const int cycle = reading.cycle;
  const int position = reading.position;
  if (!InTable(cycle, position)) return;
  // The first reading of a position makes room for all cycles; later calls change nothing. A
  // position without readings stays empty, which ShowSaaCell relies on.
  readings_[position].resize(kMaxCycles);
  readings_[position][cycle - 1] = reading;
  if (position / kRowsPerPage != page_) {
    page_ = position / kRowsPerPage;
    DrawSaaTable();
  }
  cycle_ = cycle;
  ShowPage();
  ShowSaaCell(cycle == 1 ? kLeftCell : kRightCell, cycle, position, true);
}

void SignalTable::TurnPage(int step) {
  // Adding the page count keeps the remainder from going negative: with three pages, a step of -1
  // from page 0 gives (0 - 1 + 3) % 3 = 2.
  page_ = (page_ + step + page_count_) % page_count_;
  DrawSaaTable();
  ShowPage();
}

void SignalTable::ShowPage() {
  // Cycle 5 is shown on the right with 4 on the left. Before any reading and in cycle 1 the
  // columns show 1 and 2, so cycle 1 stands on the left.
  const int right_cycle = std::max(cycle_, 2);
  for (int position = page_ * kRowsPerPage; position < (page_ + 1) * kRowsPerPage; ++position) {
    ShowSaaCell(kLeftCell, right_cycle - 1, position, false);
    ShowSaaCell(kRightCell, right_cycle, position, false);
  }
}

void SignalTable::ShowSaaCell(int col, int cycle, int position, bool even_without_signal) {
  const int row = kFirstRow + position % kRowsPerPage;
  // The cell is cleared before the early returns, so nothing remains from another page or cycle.
  ui::ClearRect(console_, {col, row, kCellWidth, 1});
  if (readings_[position].empty()) return;
  const double dose = readings_[position][cycle - 1].dose;
  const double signal = readings_[position][cycle - 1].signal;
  if (signal == 0 && !even_without_signal) return;
  console_.WriteAt(fmt::format("{:2}", cycle), row, col);
  if (dose > 0) console_.WriteAt(records::FormatReal(dose, records::RealFormat::kWidth6), row, col + 4);
  console_.WriteAt(records::FormatReal(signal, records::RealFormat::kWidth7), row, col + 14);
}

}  // namespace ostrabel::acquisition
