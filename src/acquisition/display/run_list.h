// The run list of the file being measured: a page that the take-data modes keep up to date as runs are
// measured, altered or removed, so that "List file contents" can show it at once.
#pragma once

#include <optional>
#include <string>

#include "platform/screen/text_screen.h"
#include "records/run_table.h"

namespace ostrabel::acquisition {

/// Four columns of 20 runs, where the synopsis shows its first page.
inline constexpr int kRunsInRunList = 80;

/// Row and column count from 1.
struct RunListLine {
  int row = 0;
  int col = 0;
  std::string text;
  bool operator==(const RunListLine&) const = default;
};

/// The 18 characters that stand for the run on the page; none for a run past the page. A run whose entry has
/// a single blank for its type is one that has been taken out, and its line is blanked.
[[nodiscard]] std::optional<RunListLine> MakeRunListLine(int run, const records::RunEntry& entry);

class RunList {
 public:
  /// A fresh page on the empty form, with the runs of `runs` listed on it.
  void Start(const platform::TextPage& form, const records::RunTable& runs);
  /// Until the next Start, nothing is written and nothing is held.
  void Drop();

  void ShowRunListLine(int run, const records::RunEntry& entry);
  /// Blanks the line of a run that has been taken out of the file.
  void EraseRunListLine(int run);
  /// Lists every run after the last listed one.
  void ListNewRuns(const records::RunTable& runs);

  void set_last_listed_run(int run) { last_listed_run_ = run; }

  /// The page shows a run, and every run listed is on it. A list that has outgrown the page would hide the
  /// newest runs, so the synopsis is to be shown instead.
  [[nodiscard]] bool held() const {
    return started_ && last_listed_run_ >= 0 && last_listed_run_ < kRunsInRunList;
  }
  [[nodiscard]] const platform::TextPage& page() const { return page_; }

 private:
  platform::TextPage page_{};
  bool started_ = false;
  int last_listed_run_ = -1;
};

}  // namespace ostrabel::acquisition
