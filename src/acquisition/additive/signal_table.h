// The doses and signals of a single-aliquot additive run, and the table that shows two cycles of them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "acquisition/additive/stored_runs.h"
#include "records/system_type.h"
#include "ui/console.h"

namespace ostrabel::acquisition {

/// Twenty positions make a page.
class SignalTable {
 public:
  SignalTable(ui::Console& console, records::SystemType type, std::string file_name);

  /// The frame and the position numbers of the current page.
  void DrawSaaTable();
  /// Enters the reading, turns to its page and shows its cycle beside the one before. Its own cell is shown
  /// even while it has no signal yet, so that it can follow a shine. What lies outside the table is dropped.
  void ShowSaaRow(const Reading& reading);
  /// Goes forwards or backwards, round and round.
  void TurnPage(int step);

 private:
  void ShowPage();
  void ShowSaaCell(int col, int cycle, int position, bool even_without_signal);

  ui::Console& console_;
  int page_count_;
  std::string file_name_;
  int page_ = 0;
  int cycle_ = 0;
  std::array<std::vector<Reading>, records::kMaxPositions> readings_;
};

}  // namespace ostrabel::acquisition
