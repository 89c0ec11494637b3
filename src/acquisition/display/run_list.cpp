/*
 * Keeps a text page of runs in memory, four columns of twenty, without drawing it. Start copies an
 * empty form and lists the runs, ListNewRuns adds later ones, and single lines can be rewritten or
 * blanked. Writing needs a started page.
 */
#include "acquisition/display/run_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kRunsInColumn = 20;
constexpr int kColumnWidth = 20;
constexpr int kLineWidth = 18;
constexpr int kFirstRow = 3;

}  // namespace

std::optional<RunListLine> MakeRunListLine(int run, const records::RunEntry& entry) {
  if (run < 0 || run >= kRunsInRunList) return std::nullopt;
  // The columns keep their width in blanks, so the line overwrites the old number and tag.
  const bool taken_out = entry.run_type_text == " ";
  const std::string number = taken_out ? "  " : fmt::format("{:2}", run);
  const std::string_view bleach = taken_out ? "    " : std::string_view(entry.bleach_tag);
  // Always the whole width, so that nothing of a longer line that stood here before is left.
  const std::string text = fmt::format("{} {} {}", number, entry.run_type_text, bleach);
  // Run 45 stands in row 45 % 20 + 3 = 8 and column 45 / 20 * 20 + 2 = 42.
  return RunListLine{.row = run % kRunsInColumn + kFirstRow,
                     .col = run / kRunsInColumn * kColumnWidth + 2,
                     .text = records::PadRight(text, kLineWidth).substr(0, kLineWidth)};
}

void RunList::Start(const platform::TextPage& form, const records::RunTable& runs) {
  page_ = form;
  started_ = true;
  // At -1 the listing starts from run 0.
  last_listed_run_ = -1;
  ListNewRuns(runs);
}

void RunList::Drop() {
  started_ = false;
  last_listed_run_ = -1;
}

void RunList::ShowRunListLine(int run, const records::RunEntry& entry) {
  const std::optional<RunListLine> line = MakeRunListLine(run, entry);
  if (!started_ || !line) return;
  // The page is one flat array, row after row, while the line counts from 1.
  const auto first = page_.begin() + (line->row - 1) * platform::kColumns + (line->col - 1);
  std::ranges::transform(line->text, first, [](char c) { return platform::Cell{c, platform::kNormal}; });
}

void RunList::EraseRunListLine(int run) { ShowRunListLine(run, {.run_type_text = " "}); }

void RunList::ListNewRuns(const records::RunTable& runs) {
  for (int run = std::max(last_listed_run_ + 1, 0); run <= runs.last_run_index(); ++run) {
    ShowRunListLine(run, runs[run]);
  }
  // This moves on even for runs past the page, which is how held() learns that the list has
  // outgrown it.
  last_listed_run_ = runs.last_run_index();
}

}  // namespace ostrabel::acquisition
