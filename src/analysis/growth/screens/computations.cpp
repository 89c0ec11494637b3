/*
 * Runs the two computations that the operator can start, one place or a whole range, from solving
 * through plots to printouts. Results are stored in the context, where the plots and reports find
 * them, and solutions_present tells whether there is something to keep. The plots replace the text
 * screen, so both paths save the options screen beforehand and leave graphics before they write
 * text again. Helpers hand the operator's wishes back as a PlotAnswer, and printing waits until
 * the plots are done.
 */
#include "analysis/growth/screens/computations.h"

#include <fmt/core.h>

#include "analysis/growth/plots/solution_plot.h"
#include "analysis/growth/reports/printouts.h"
#include "analysis/growth/screens/method_drivers.h"
#include "analysis/growth/screens/place_prompts.h"
#include "analysis/growth/screens/solution_panel.h"
#include "analysis/growth/solving/solve_range.h"
#include "graphics/command_bar.h"
#include "graphics/graph_input.h"
#include "processing/file_errors.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/messages.h"

namespace ostrabel::analysis {
namespace {

constexpr ui::Rect kMessageRows{1, 21, 80, 5};

// Explains why a place or range has no usable solution and waits for the operator. A step with
// range_high set is named as a range, otherwise as a single place.
void ShowCantDoIt(const AnalysisScreens& screens, const GrowthStep& step) {
  ui::Console& console = screens.console();
  const fitting::FitResult& fit = step.solution.fit;
  ui::ClearRect(console, kMessageRows);
  if (fit.status < fitting::FitStatus::kOk) console.WriteAt(FitStatusMessage(fit.status), 21, 2);
  // The general failure's message ends in a colon, and the detail follows it.
  if (fit.status == fitting::FitStatus::kIllConditioned) console.WriteAt(SolverMessage(step), 22, 2);

  const auto label = [&context = screens.context](int index) {
    return context.grid().Label(context.ValueOf(index));
  };
  const std::string place = step.range_high
                                ? fmt::format("RANGE {} - {} ", label(step.index), label(*step.range_high))
                                : label(step.index) + "  ";
  const std::string message = records::PadRight(" CAN'T DO IT FOR " + place, 32);
  console.WriteAttrAt(message, 23, 1, ui::kReverse);
  // The second bar is padded to the length that the first one came to, which may exceed 32 with
  // long labels, so the two end in the same column.
  console.WriteAttrAt(records::PadRight(" Hit a key or Click to continue ", static_cast<int>(message.size())),
                      24, 1, ui::kReverse);
  console.WaitClickOrKey();
}

// Lists the runs whose points are deleted and writes the column titles. The progress lines then
// appear on row 23, just below them.
void ShowRangeHeading(ui::Console& console, const AnalysisContext& context) {
  std::string deleted;
  for (int run = 0; run < records::kMaxRuns; ++run) {
    if (context.deleted_points[run]) deleted += fmt::format("{:5}", run);
  }
  ui::ClearRect(console, kRoiPanel);
  console.WriteAt("These runs were deleted:" + (deleted.empty() ? " none" : deleted), 21, 1);
  console.WriteAt(context.osl() ? "Channel     Solution" : "Temp               Solution", 22, 1);
}

// Called once for each solution that SolveRange reports, and overwrites the same row each time. A
// clean solution shows no message.
void ShowProgress(ui::Console& console, std::string_view place, const Solution& solution) {
  const fitting::FitResult& fit = solution.fit;
  ui::ClearRect(console, {1, 23, 80, 1});
  console.WriteAt(fmt::format("{}C {:10.3f} +-{:10.3f}  {}", place, fit.ed, fit.ed_error,
                              solution.clean() ? "" : FitStatusMessage(fit.status)),
                  23, 1);
  console.machine().Poll();
}

PlotAnswer SolutionPlotMenu(const AnalysisScreens& screens) {
  graphics::Graphics& graphics = screens.graphics;
  double scale = SolutionScale(screens.context);
  // The scale is captured by reference, so a newly typed one takes effect at the next drawing and
  // also in the printed plot.
  const auto draw = [&](graphics::Plot& plot) { PlotSolutions(plot, screens.context, scale); };
  graphics.EnterGraphics();
  const graphics::CommandBar bar =
      CornerCommandBar(graphics.layout(), "SOLUTION", {"Print all", "List soln", "Scale", "Continue"});
  while (true) {
    draw(graphics.plot());
    DrawCommandBar(graphics, bar);
    const char key = GraphMenuChoice(graphics, bar, "PLSC");
    // Any key but S ends the menu. Printing counts as a request for the list as well, and thanks
    // to the short circuit the plot is sent to the printer only for P.
    if (key != 'S')
      return {.listed = key != 'C', .told_no_printer = key == 'P' && !PrintAnalysisPlot(screens, draw)};
    // Zero or a negative number is ignored and the old scale stays, which keeps the plot from
    // dividing by zero.
    if (const double typed = GraphInputReal(graphics, "New scale = "); typed > 0) scale = typed;
  }
}

/// A printout that follows a plot printed without a printer is not asked for a second time.
void PrintReport(const AnalysisScreens& screens, bool told_no_printer) {
  ui::Console& console = screens.console();
  if (!console.printer().PrinterReady()) {
    if (!told_no_printer) ui::ShowNoPrinter(console);
    return;
  }
  // Both reports have the same parameters, so one pointer can stand for either.
  const auto print = screens.context.mode.single_aliquot() ? PrintMaximumIntensities : PrintGrowthReport;
  print(console.printer(), screens.workspace.default_printer, screens.context);
  ui::CheckPrinted(console);
}

/// Solves the integrated range and asks what is wanted of its plot; nothing is when there is no solution.
PlotAnswer ComputeIntegrated(const AnalysisScreens& screens, const ui::SavedScreen& options) {
  AnalysisContext& context = screens.context;
  const IndexRange range = context.AveragedRange();
  const GrowthStep step = SolveStep(context, range.low, range.high);
  // The bounds and the solution are stored before anything is shown, since PrintGrowthReport later
  // reads both from the context.
  context.integrated = {step.index, *step.range_high};
  context.solutions.integrated = step.solution;

  // A solution that was fitted but is not usable is still shown. Its answer is then dropped, and
  // the message takes the place of a printout.
  const PlotAnswer answer = step.solution.fitted() ? ShowSolution(screens, step) : PlotAnswer{};
  if (step.solution.usable()) return answer;
  screens.graphics.LeaveGraphics();
  options.Restore();
  ShowCantDoIt(screens, step);
  return {};
}

}  // namespace

void ComputeSingle(const AnalysisScreens& screens) {
  ui::Console& console = screens.console();
  AnalysisContext& context = screens.context;
  const int index = AskIndex(console, context);
  // Saved after the place was asked for and before the editing and plotting that may overwrite the
  // screen.
  const ui::SavedScreen options(console);

  const GrowthStep step = SolveAndEdit(screens, index);
  // Stored even when the solution is unusable, so an earlier result for this place does not
  // linger.
  context.solutions.by_index[index] = step.solution;
  // A disk's solution can be saved at once; a single temperature is only for looking at.
  context.solutions_present = context.mode.single_aliquot() && step.solution.usable();

  const bool listed = step.solution.fitted() && ShowSolution(screens, step).listed;
  screens.graphics.LeaveGraphics();
  options.Restore();
  if (listed && console.printer().PrinterReady()) {
    PrintSolutionLine(console.printer(), context, step);
    ui::CheckPrinted(console);
  }
  // A read error comes first and suppresses the other message, so one failure is not reported
  // twice.
  if (Failed(step.read_status)) {
    processing::ShowReadError(console, step.read_status);
  } else if (!step.solution.usable()) {
    ShowCantDoIt(screens, step);
  }
  console.ClearScreen();
}

// Solves every place in the range with progress on the screen, then offers the plot of all
// solutions, and for multiple aliquots goes on to the integrated range.
void ComputeRange(const AnalysisScreens& screens, IndexRange range) {
  ui::Console& console = screens.console();
  AnalysisContext& context = screens.context;
  ShowRangeHeading(console, context);
  ShowCalculating(screens);
  const RangeOutcome outcome =
      SolveRange(context, range, [&console](std::string_view place, const Solution& solution) {
        ShowProgress(console, place, solution);
      });
  ui::ClearRect(console, {1, 24, 80, 1});
  // A read error is reported but does not end the computation by itself: if some places were
  // solved cleanly before it, their plot still follows.
  if (Failed(outcome.read_status)) processing::ShowReadError(console, outcome.read_status);
  if (!outcome.any_clean) return;

  context.solutions_present = true;
  const ui::SavedScreen options(console);
  PlotAnswer answer = SolutionPlotMenu(screens);
  // This has to precede PrintReport, because the report for multiple aliquots prints the
  // integrated solution. Single aliquots have no integrated step and keep the answer from the
  // first plot.
  if (!context.mode.single_aliquot()) answer = ComputeIntegrated(screens, options);
  screens.graphics.LeaveGraphics();
  if (answer.listed) PrintReport(screens, answer.told_no_printer);
  console.ClearScreen();
}

}  // namespace ostrabel::analysis
