/*
 * Loops over one test at a time: two groups of runs are entered, read and turned into ratios,
 * which are plotted, printed if wanted and listed on the text screen. One TestResult carries the
 * ratios through all these steps, so a scale changed on the plot also holds for the printed plot.
 * ShowPlot enters graphics and leaves it on, because the plot may still be printed;
 * RunPlateauOrFadeTest switches it off afterwards.
 */
#include "processing/ratio_tests/plateau_and_fade.h"

#include "graphics/command_bar.h"
#include "graphics/graph_input.h"
#include "graphics/printing/print_plot.h"
#include "processing/file_errors.h"
#include "processing/ratio_tests/test_result.h"
#include "processing/reports/printout.h"

namespace ostrabel::processing {
namespace {

constexpr char kContinueKey = 'C';

platform::IoResult<TestResult> Evaluate(const files::DataFileSet& data, RatioTest test,
                                        const TestRuns& runs) {
  std::array<std::vector<records::SubtractedRecord>, 2> curves;
  // As far as the shortest net curve goes: after a subtraction, where both its glow and its background went.
  int last_point = records::kLastPoint;
  for (const int group : {0, 1}) {
    for (const int run : runs[group]) {
      const auto curve = data.ReadSubtracted(run);
      if (!curve) return curve.code();
      curves[group].push_back(*curve);
      // The minimum is taken over both groups, since each ratio needs a value from every curve.
      last_point = std::min(last_point, data.runs()[run].subtracted_length);
    }
  }
  return TestResult{test, data.name(), runs, ComputeTestRatios(test, curves[0], curves[1], last_point)};
}

/// Until Print or Continue, which is returned.
char ShowPlot(graphics::Graphics& graphics, const graphics::CommandBar& bar, TestResult& result) {
  graphics.EnterGraphics();
  for (;;) {
    PlotTestRatios(graphics.plot(), result);
    graphics::DrawCommandBar(graphics, bar);
    const char key = graphics::GraphMenuChoice(graphics, bar, "PSC");
    if (key != 'S') return key;
    // An entry that is not above 0 keeps the old scale. A new one goes into the result, and the
    // next pass draws the plot with it.
    if (const double scale = graphics::GraphInputReal(graphics, "New scale = "); scale > 0)
      result.ratios.scale = scale;
  }
}

void PrintRatioPlot(const files::Workspace& workspace, graphics::Graphics& graphics,
                    const graphics::CommandBar& bar, const TestResult& result) {
  // The page is drawn by the same function as the screen, from the same result.
  const bool printed = graphics::PrintPlot(
      graphics, workspace.default_printer, [&](graphics::Plot& page) { PlotTestRatios(page, result); },
      {.bar = &bar, .wait_message = "Please wait for printer output..."});
  if (printed && workspace.default_printer.direct_graphics()) workspace.console.Beep();
}

void ShowTable(ui::Console& console, const TestResult& result) {
  console.ClearScreen();
  console.WriteLine(TestTitle(result.test));
  console.WriteLine();
  for (const std::string& line : ScreenTable(result.ratios)) console.WriteLine(line);
  console.WriteLine();
  console.Write("click or hit any key");
}

}  // namespace

void RunPlateauOrFadeTest(const files::Workspace& workspace, graphics::Graphics& graphics, RatioTest test) {
  ui::Console& console = workspace.console;
  const graphics::CommandBar bar = graphics::CornerCommandBar(graphics.layout(), std::string(TestTitle(test)),
                                                              {"Print", "Scale", "Continue"});
  // Ends when the operator exits from the run entry, which then returns nothing.
  while (const std::optional<TestRuns> runs = EnterTestRuns(console, workspace.data.runs(), test)) {
    console.WriteAttrAt(" CALCULATING ", 23, 1, ui::kReverse);
    console.machine().Poll();
    auto result = Evaluate(workspace.data, test, *runs);
    // A failed read ends the test instead of asking for other runs. Graphics has not been entered
    // yet, so there is nothing to leave.
    if (!result) return ShowReadError(console, result.code());

    const char key = ShowPlot(graphics, bar, *result);
    // Taken over after the plot, so that it is the scale the operator settled on and not just the
    // computed one.
    workspace.parameters.display_scale = result->ratios.scale;
    // Without a printer that is ready, Print does nothing more than Continue.
    const bool print = key == 'P' && console.printer().PrinterReady();
    if (print) PrintRatioPlot(workspace, graphics, bar, *result);
    // The table is written to the text console, so graphics has to end first, and the plot has to
    // be printed before that.
    graphics.LeaveGraphics();
    ShowTable(console, *result);
    if (print) PrintReport(workspace, TestReport(*result, workspace.data.runs()));

    // A click stands for the answer that was given on the plot.
    const bool typed = console.WaitClickOrKey().key.has_value();
    // After a typed key only that key counts. After a click the plot's answer does: Continue ends
    // the test, Print leads to a new entry of runs.
    if ((typed ? console.LastKey() : key) == kContinueKey) return;
  }
}

}  // namespace ostrabel::processing
