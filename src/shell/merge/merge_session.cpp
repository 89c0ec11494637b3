/*
 * Runs the merge as a loop of one status screen and one command, until a command sets ended_. The
 * operator marks runs of the source, then copies them to the destination, and may change either
 * file in between. The marks belong to the present source and are used up by a copy. Every way of
 * leaving the loop passes through CloseDestination.
 */
#include "shell/merge/merge_session.h"

#include <fmt/core.h>

#include "files/data/open_data_file.h"
#include "files/pickers/run_pickers.h"
#include "shell/merge/merge_destination.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::shell {
namespace {

using platform::IoCode;

constexpr char kContinueKey = 'C';
constexpr char kEscapeKey = 'E';
constexpr char kAbortKey = 'A';
/// On S(elect.
constexpr int kMouseY = 112;

// Owns the destination but only refers to the workspace's set, through a const reference.
// OpenDataFile changes that set through the workspace, so source_ shows the new file at once.
class Merge {
 public:
  explicit Merge(const files::Workspace& workspace)
      : workspace_(workspace),
        console_(workspace.console),
        source_(workspace.data),
        destination_(workspace.files) {}

  void Run() {
    console_.ClearScreen();
    OpenDestination(workspace_, destination_);
    files::OpenDataFile(workspace_);
    while (!ended_) {
      const char key = ShowMergeStatus();
      // Without a destination only Exit keeps its meaning. Any other key, S for example, is taken
      // as O and leads to the question about a new destination.
      Obey(key == 'E' || destination_.is_open() ? key : 'O');
    }
    CloseDestination();
  }

 private:
  void Obey(char key) {
    switch (key) {
      case 'O':
        // Escape keeps the present destination. Abort has already erased it and set ended_, so no
        // new one may be opened here.
        if (AskContinueEscapeAbort("Open new dest") != kContinueKey) return;
        CloseDestination();
        return OpenDestination(workspace_, destination_);
      case 'S':
        if (!source_.is_open()) return;
        marks_ = files::SelectRuns(console_, source_.runs(),
                                   {.title = source_.name() + ": select for MERGE", .all_runs = true});
        return;
      case 'C':
        CopyRuns();
        // A second C copies nothing until runs are marked again, which prevents the same runs from
        // being appended twice.
        marks_.reset();
        return;
      case 'N':
        // The marks are run indexes, which would point at other runs in a new file. If none was
        // opened they are kept.
        if (files::OpenDataFile(workspace_)) marks_.reset();
        return;
      case 'E':
        // Each of the three answers ends the merge. Abort differs only in erasing the destination
        // first.
        AskContinueEscapeAbort("Exit to OSTRABEL menu");
        ended_ = true;
        return;
    }
  }

  char ShowMergeStatus() {
    console_.ClearScreen();
    ui::DrawFrame(console_, {1, 1, 60, 6}, "Merge file status");
    console_.WriteAt("Destination: " + (destination_.is_open() ? destination_.name() : ""), 3, 4);
    console_.WriteAt(fmt::format("Source: {:.48}", source_.is_open() ? source_.path() : ""), 4, 4);
    ShowCount();
    ui::DrawFrame(console_, {1, 12, 40, 9}, "Quillot");
    console_.SetLastMenuMouseY(kMouseY);
    return ui::RunMenu(console_, {.col = 4,
                                  .row = 14,
                                  .items = {{'O', "O(pen new dest file"},
                                            {'S', "S(elect curves to Copy"},
                                            {'C', "C(opy curves to dest"},
                                            {'N', "N(ew source file"},
                                            {'E', "E(xit"}},
                                  .mouse_row = ui::MouseRow::kKept});
  }

  void ShowCount() {
    console_.WriteAt(fmt::format("{:2} records now in dest. file", destination_.runs().size()), 5, 4);
  }

  /// Abort is carried out here: it erases the destination and ends the merge.
  char AskContinueEscapeAbort(std::string_view title) {
    ui::DrawFrame(console_, {16, 15, 35, 7}, title);
    const char key = ui::RunMenu(
        console_,
        {19,
         17,
         {{kContinueKey, "C(ontinue or <space>"}, {kEscapeKey, "E(scape"}, {kAbortKey, "A(bort dest file"}},
         kContinueKey});
    if (key == kAbortKey) AbortDestination();
    return key;
  }

  void AbortDestination() {
    ui::ShowErrorText(console_, destination_.Destroy());
    ended_ = true;
  }

  void CloseDestination() {
    // Lets the callers close without asking whether a destination was ever opened.
    if (!destination_.is_open()) return;
    // A failed copy may have left a piece of a record behind the last run.
    IoCode code = destination_.Sync();
    // io_failed is asked after the Sync. The code shown is that of the first step that failed.
    KeepFirstFailure(code, destination_.io_failed() ? destination_.EndAtLastRun() : destination_.Close());
    ui::ShowErrorText(console_, code);
  }

  void CopyRuns() {
    for (int run = 0; run < source_.runs().size(); ++run) {
      if (!marks_[run]) continue;
      ShowCopying(run);
      // Stops at the first failure. The runs copied before it stay in the destination.
      if (const IoCode code = CopyRun(source_, run, destination_); Failed(code)) {
        return ui::ShowNotice(
            console_, "MERGE",
            fmt::format("Copying stopped before run {}: {}", run, ui::ErrorText(Number(code))));
      }
      ShowCount();
      // Tested after each append, so the run that takes the last place is kept. The marked runs
      // after it are not copied.
      if (destination_.runs().full()) return EndFullDestination();
    }
  }

  void ShowCopying(int run) {
    const auto record = source_.ReadCurve(run);
    // An unreadable run gets no line here; CopyRun reads it again and reports the failure.
    if (!record) return;
    // The ten blanks at the end cover what a longer line before may have left.
    console_.WriteAt(fmt::format("copying run#{:3} {} to dest run#{:3}{:10}", record->run_number,
                                 DescribeTreatment(*record), destination_.runs().size(), ""),
                     7, 8);
    console_.machine().Poll();
  }

  void EndFullDestination() {
    // Continue closes the full file and returns to the merge, where a new destination can be
    // opened. Escape closes it and ends the merge, and Abort erases it and ends the merge.
    const char key = AskContinueEscapeAbort(fmt::format("{} records max...DEST full!", records::kMaxRuns));
    if (key == kEscapeKey) ended_ = true;
    CloseDestination();
  }

  const files::Workspace& workspace_;
  ui::Console& console_;
  const files::DataFileSet& source_;
  files::DataFileSet destination_;
  records::RunSelection marks_;
  bool ended_ = false;
};

}  // namespace

void MergeSession(const files::Workspace& workspace) { Merge(workspace).Run(); }

}  // namespace ostrabel::shell
