/*
 * Fills two lists of run numbers from the keyboard, one group after the other, on the left half of
 * the screen, with a page of the run table beside them. ShowTestRunScreen has to come first, since
 * it draws the headings under which EnterGroup writes its rows. An exit from either group discards
 * both.
 */
#include "processing/ratio_tests/run_entry_screen.h"

#include <fmt/core.h>

#include "files/pickers/run_page.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/number_prompts.h"

namespace ostrabel::processing {
namespace {

constexpr int kMostRunsInGroup = 5;
constexpr int kHalfScreen = 40;
// Five runs fill rows 8 to 12 under the first heading and 16 to 20 under the second; the closing
// line takes row 13 or 21.
constexpr std::array kHeaderRows = {7, 15};

class EntryScreen {
 public:
  EntryScreen(ui::Console& console, const records::RunTable& runs, RatioTest test)
      : console_(console),
        runs_(runs),
        titles_(test == RatioTest::kPlateau ? std::array{"N", "N+DOSE"} : std::array{"AGED", "FRESH"}) {}

  void ShowTestRunScreen() {
    console_.ClearScreen();
    ShowLine(2, "E(xit");
    if (HasOtherPage()) ShowLine(3, "O(ther page of synopsis");
    for (const int group : {0, 1})
      ShowLine(kHeaderRows[group], fmt::format("{:>6}: RUN#    RUNTYPE", titles_[group]));
    files::ShowRunPage(console_, runs_, 1, page_);
  }

  /// False when the operator exits.
  bool EnterGroup(int group, std::vector<int>& entered) {
    ShowLine(1, fmt::format("<Number of an {} run>,", titles_[group]));
    // Worked out anew on each call: with two runs in the first group it is row 10, and after C it
    // falls back to the row of the run just removed, which is then blanked.
    const auto next_row = [&] { return kHeaderRows[group] + 1 + static_cast<int>(entered.size()); };
    while (std::ssize(entered) < kMostRunsInGroup) {
      ShowLine(4, entered.empty() ? "" : "D(one, C(lear entry");
      ShowLine(next_row(), "");
      console_.GotoXY(9, next_row());
      // Without a number, the last key is taken as a command.
      if (const std::optional<int> run = ui::ReadInteger(console_, ui::Entry::kKeyed)) {
        if (Accept(*run, next_row())) entered.push_back(*run);
        continue;
      }
      const char key = console_.LastKey();
      if (key == 'E') return false;
      // D is ignored while the group is empty, so a finished group has at least one run for the
      // averages to divide by.
      if (key == 'D' && !entered.empty()) return true;
      if (key == 'C' && !entered.empty()) entered.pop_back();
      if (key == 'O' && HasOtherPage()) TurnPage();
    }
    ShowLine(next_row(), " FIVE RUNS MAX--DONE!");
    return true;
  }

 private:
  [[nodiscard]] bool HasOtherPage() const { return runs_.size() > files::kRunsOnRunPage; }

  void ShowLine(int row, std::string_view text) {
    console_.WriteAt(records::FitText(text, kHalfScreen), row, 1);
  }

  bool Accept(int run, int row) {
    // The test with Holds must come first, as it guards the lookup of the run.
    const bool accepted = runs_.Holds(run) && !runs_[run].is_background();
    ShowLine(5, accepted ? "" : "Bad run number, TRY AGAIN");
    if (accepted) ShowLine(row, fmt::format("{:10}      {}", run, runs_[run].run_type_text));
    return accepted;
  }

  void TurnPage() {
    // Pages count from 0 and wrap round: with 50 runs at 20 to a page, page 2 is followed by page
    // 0, because 3 * 20 is past the end.
    if (++page_ * files::kRunsOnRunPage >= runs_.size()) page_ = 0;
    ui::ClearRect(console_, {kHalfScreen + 1, 1, kHalfScreen, 25});
    files::ShowRunPage(console_, runs_, 1, page_);
  }

  ui::Console& console_;
  const records::RunTable& runs_;
  std::array<const char*, 2> titles_;
  int page_ = 0;
};

}  // namespace

std::optional<TestRuns> EnterTestRuns(ui::Console& console, const records::RunTable& runs, RatioTest test) {
  EntryScreen screen(console, runs, test);
  screen.ShowTestRunScreen();
  TestRuns entered;
  // The second group is not asked for when the operator exits from the first.
  if (screen.EnterGroup(0, entered[0]) && screen.EnterGroup(1, entered[1])) return entered;
  return std::nullopt;
}

}  // namespace ostrabel::processing
