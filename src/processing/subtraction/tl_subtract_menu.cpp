// The menu that subtracts glow curves, and its question for the background of a disk that has none.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "processing/curves/run_search.h"
#include "processing/normalization/normalization_menu.h"
#include "processing/reports/printout.h"
#include "processing/subtraction/glow_runs.h"
#include "processing/subtraction/passes.h"
#include "processing/subtraction/shift_screens.h"
#include "processing/subtraction/subtract_curves.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::processing {
namespace {

using records::CurveFilter;

/// What is cleared of the line of a background's own shift, when the next pair has none.
constexpr int kShiftLineWidth = 45;

// Any value but the three filters shows as no filter.
std::string_view FilterName(CurveFilter filter) {
  switch (filter) {
    case CurveFilter::kBoxcar3:
      return " 3 pt. boxcar   ";
    case CurveFilter::kGaussian3:
      return " 3 pt. gaussian ";
    case CurveFilter::kGaussian5:
      return " 5 pt. gaussian ";
    default:
      return " no ";
  }
}

void ChooseFilter(ui::Console& console, CurveFilter& filter) {
  ui::DrawFrame(console, {51, 1, 25, 9}, " FILTER CHOICE ");
  console.WriteAt("Enter choice = ", 8, 58);
  const char key = ui::RunMenu(
      console,
      {54,
       3,
       {{'0', "0) None "}, {'1', "1) 3 pt. boxcar"}, {'2', "2) 3 pt. gaussian"}, {'3', "3) 5 pt. gaussian"}},
       ui::kBackOutKey});
  // The digit is the enum's value, so the items must stay numbered as CurveFilter is. A key that
  // is not a digit leaves the filter as it was.
  if (records::IsDigit(key)) filter = static_cast<CurveFilter>(key - '0');
}

void ListBackgroundRuns(ui::Console& console, const records::RunTable& runs,
                        const std::vector<int>& backgrounds) {
  constexpr int kRows = 7;
  // A seventh column would reach past the right edge of the screen, into the row below. The run asked for may
  // be any background run all the same.
  constexpr int kColumns = 6;
  for (int n = 0; n < std::min<int>(backgrounds.size(), kRows * kColumns); ++n) {
    // Fills downwards, seven to a column: n = 9 goes to column 31, row 20. The heading is written
    // again with each run of its column, to the same place.
    const int col = 22 + 9 * (n / kRows);
    console.WriteAt("R# disk", 17, col + 2);
    console.WriteAt(fmt::format("{:4}{:4}", backgrounds[n], runs[backgrounds[n]].disk), 18 + n % kRows, col);
  }
}

// Carries the operator's choices from one pass to the next during a single visit to the menu. Run
// acts on the keys, Subtract starts a pass, and the pass calls back PairOf for the background and
// shift of a glow and ShowSubtracted for a pair that is done. A later visit starts with a new
// object, so the glows then take their own shifts until AutoShift has run again.
class TlSubtraction {
 public:
  explicit TlSubtraction(const files::Workspace& workspace)
      : workspace_(workspace), console_(workspace.console), data_(workspace.data) {}

  void Run() {
    // An I/O failure during one of the choices ends the menu as 'E' does.
    for (char key = ui::kNoKey; key != 'E' && !data_.io_failed();) {
      key = ShowSubtractMenu();
      if (key == 'M') {
        // From here on a glow takes the shift of its own entry, which is where ManualShifts puts
        // what is typed.
        use_bg_shift_ = false;
        ManualShifts(workspace_);
      }
      // When AutoShift returns false the flag keeps its value, since the shifts in the table have
      // not changed either.
      if (key == 'A' && AutoShift(workspace_)) use_bg_shift_ = true;
      if (key == 'F') ChooseFilter(console_, workspace_.parameters.curve_filter);
      if (key == 'S') Subtract();
      if (key == 'N' && data_.subtracted_data_present()) NormalizationMenu(workspace_);
      if (key == 'P') PrintReport(workspace_, std::string("\f"));
    }
  }

 private:
  char ShowSubtractMenu() {
    console_.ClearScreen();
    ui::DrawFrame(console_, {1, 1, 40, 12}, " SUBTRACT " + data_.name() + " ");
    console_.WriteAt("?= ", 11, 6);
    console_.WriteAt(data_.subtracted_data_present() ? "Re-do subtraction" : "First-time subtraction", 15, 4);
    console_.WriteAt(
        fmt::format("Current numerical Filter: {}", FilterName(workspace_.parameters.curve_filter)), 16, 4);
    console_.GotoXY(10, 11);
    console_.CursorOn();
    const char key = ui::RunMenu(console_, {4,
                                            3,
                                            {{'M', "M(anual temperature shift entry"},
                                             {'A', "A(utomatic shifts from BG's"},
                                             {'F', "F(ilter select"},
                                             {'S', "S(ubtract"},
                                             {'N', "N(ormalize"},
                                             {'P', "P(age printer"},
                                             {'E', "E(xit"}},
                                            'E'});
    console_.CursorOff();
    return key;
  }

  int AskBackgroundRun(int glow, const std::vector<int>& backgrounds) {
    // Drawn at the first question of a pass; Subtract resets the flag when it draws a new frame.
    if (!std::exchange(list_shown_, true)) ListBackgroundRuns(console_, data_.runs(), backgrounds);
    std::optional<int> chosen;
    // binary_search needs the runs in ascending order. There is no way out without naming one of
    // them, so Subtract must not start a pass with an empty list.
    while (!chosen || !std::ranges::binary_search(backgrounds, *chosen)) {
      console_.WriteAt(fmt::format("No BG for disk{:3}. Use what run?    ", data_.runs()[glow].disk), 15, 26);
      console_.GotoXY(59, 15);
      chosen = ui::ReadInteger(console_, ui::Entry::kLine);
    }
    // The offer is made once in a visit. After a no, the next glow without a background brings up
    // the question for a run again; after a yes, PairOf finds the run in background_for_all_ and
    // does not come here.
    if (std::exchange(ask_for_all_, false)) {
      console_.WriteAt("Use this for all BG-less TL runs?", 16, 31);
      if (ui::WaitYesNo(console_)) background_for_all_ = chosen;
      ui::ClearRect(console_, {22, 15, 40, 2});
    }
    return *chosen;
  }

  GlowPair PairOf(int glow, const GlowRuns& glows) {
    // The background that FindBackgroundRun gives comes first, then the run chosen for all, and
    // the operator is asked last.
    std::optional<int> background = FindBackgroundRun(data_.runs(), glow);
    if (!background) background = background_for_all_;
    if (!background) background = AskBackgroundRun(glow, glows.backgrounds);
    // After AutoShift the entry of a glow holds 0 and its background holds the shift: glow 3 with
    // background 7 at 5.0 is shifted by 5.0, but by its own value after ManualShifts.
    return {glow, *background, data_.runs()[use_bg_shift_ ? *background : glow].shift};
  }

  void Subtract() {
    const GlowRuns glows = ListGlowRuns(data_.runs());
    if (glows.backgrounds.empty())
      return ui::ShowNotice(console_, "Nothing to subtract", "This file holds no TL background run.");

    ui::DrawFrame(console_, {21, 11, 59, 14}, " SUBTRACTING ");
    list_shown_ = false;
    const PassResult result = SubtractAllRuns(
        data_, glows.measurements, [&](int glow) { return PairOf(glow, glows); }, workspace_.parameters,
        [this](const GlowPair& pair, const SubtractedRun& run) { ShowSubtracted(pair, run.background); });
    if (ShowFailure(console_, result.failure)) return;
    console_.WriteAt(" subtraction completed.", 15, 26);
    console_.WriteAt(fmt::format("{:2} glowcurves subtracted", result.done.size()), 16, 26);
    console_.machine().Poll();
  }

  void ShowSubtracted(const GlowPair& pair, double background_shift) {
    if (background_shift == 0) {
      // Wipes out the line that an earlier pair may have left.
      ui::ClearRect(console_, {26, 14, kShiftLineWidth, 1});
    } else {
      console_.WriteAt(
          fmt::format("{}C shift between BGRUN# {:2} and TLRUN#{:2}",
                      records::FormatScientific(background_shift, 12), pair.background, pair.glow),
          14, 26);
    }
    console_.WriteAt(fmt::format("{:2} Subtracted from {:2} Shift is {}C", pair.background, pair.glow,
                                 records::FormatFixed(pair.shift, 8, 1)),
                     13, 26);
    console_.machine().Present();
  }

  // A reference, like the two below: the workspace must outlive the object, as it does for the
  // temporary in TlSubtractMenu.
  const files::Workspace& workspace_;
  ui::Console& console_;
  files::DataFileSet& data_;
  bool use_bg_shift_ = false;  ///< A glow takes the shift of its background, as AutoShift found it.
  bool ask_for_all_ = true;
  bool list_shown_ = false;  ///< In this pass.
  std::optional<int> background_for_all_;
};

}  // namespace

void TlSubtractMenu(const files::Workspace& workspace) { TlSubtraction(workspace).Run(); }

}  // namespace ostrabel::processing
