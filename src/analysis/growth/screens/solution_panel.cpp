/*
 * Draws the panel in one of two forms. For single aliquots it lists the disks, shows the fitted
 * ones in reverse and gives their average below. For other analyses it shows the limits at once
 * and, when solutions are present, the average between them, the integrated solution and the list
 * of regions. It only reads the context, so the solutions must be computed before the call.
 */
#include "analysis/growth/screens/solution_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/growth/screens/fit_dialogs.h"
#include "analysis/growth/solving/solve_range.h"
#include "ui/frames.h"

namespace ostrabel::analysis {
namespace {

constexpr std::string_view kTitle = " SOLUTION AVERAGE ";
constexpr int kCol = 54;

// The width of four also supplies the blank after "and": 300 and 350 give " 300 and 350C".
// Channels carry no unit here, so the caller puts "Ch" in front.
std::string Limits(const AnalysisContext& context, IndexRange range) {
  return fmt::format("{:4} and{:4}{}", context.ValueOf(range.low), context.ValueOf(range.high),
                     context.osl() ? "" : "C");
}

std::string Dose(double ed, double error) { return fmt::format("{:10.3f}+-{:10.3f}", ed, error); }

void ShowDisks(ui::Console& console, const AnalysisContext& context) {
  constexpr int kDisksPerRow = 7;
  constexpr int kFirstDiskRow = 4;
  // Rounded up to whole rows of seven: 21 disks fill three rows and leave the average at row 7,
  // while 22 need a fourth and move it to row 8.
  const int count = context.WholeGrid().high + 1;
  // A long list of disks pushes the average down, and the bottom of the panel with it.
  const int average_row = std::max(7, kFirstDiskRow + (count + kDisksPerRow - 1) / kDisksPerRow);
  ui::Rect frame = kSidePanel;
  // The average takes three lines from average_row on, and the frame has to reach past them.
  frame.height = std::max(frame.height, average_row + 3);
  ui::DrawFrame(console, frame, kTitle);

  console.WriteAt("Range of disks", 3, kCol);
  for (int i = 0; i < count; ++i) {
    // Each disk gets three columns, so index 8 stands in row 5, column 57.
    console.WriteAttrAt(std::to_string(context.ValueOf(i)), kFirstDiskRow + i / kDisksPerRow,
                        kCol + 3 * (i % kDisksPerRow),
                        context.solutions.by_index[i].fitted() ? ui::kReverse : ui::kNormal);
  }
  const Average average = AverageOfDisks(context.solutions);
  if (average.count == 0) return;
  console.WriteAt("Average ED:", average_row, kCol);
  console.WriteAt(fmt::format("{:10.3f} +-{:10.3f}", average.ed, average.error), average_row + 1, kCol);
  console.WriteAt(fmt::format("for {} disk{}", average.count, average.count > 1 ? "s" : ""), average_row + 2,
                  kCol);
}

void ShowRoiSolutions(ui::Console& console, const AnalysisContext& context) {
  std::vector<std::string> lines;
  for (int number = 0; number < records::kRoiCount; ++number) {
    const Solution& solution = context.solutions.by_region[number];
    // The same number indexes the solutions and the region table, so a skipped region leaves the
    // numbers of the others unchanged.
    if (!solution.to_be_logged()) continue;
    const auto [low, high] = ShownRegionBounds(context, context.regions()[number]);
    // What a failed fit had got to is no dose.
    const fitting::FitResult& fit = solution.fit;
    const std::string dose =
        solution.usable() ? fmt::format("{:.3f}+-{:.3f}", fit.ed, fit.ed_error) : "no solution";
    // Argument 0 is the least width of both bounds, two for channels and three for temperatures; a
    // longer value widens the line and is not cut.
    lines.push_back(
        fmt::format("ROI#{1} {2:{0}}-{3:{0}}: {4}", context.osl() ? 2 : 3, number, low, high, dose));
  }
  if (lines.empty()) return;

  const int count = static_cast<int>(lines.size());
  const int height = std::min(kRoiPanel.height, count + 3);
  ui::DrawFrame(console, {kRoiPanel.col, kRoiPanel.row, kRoiPanel.width, height}, "SOLUTIONS FOR ROI");
  // Counted up from the bottom border. Four solutions give a height of 7 and fill rows 16 to 19,
  // with the border on row 20 and a blank row under the title.
  int row = kRoiPanel.row + height - 1 - count;
  // Lines are cut to 31 characters, columns 49 to 79, which keeps the right border in column 80
  // whole.
  for (const std::string& line : lines)
    console.WriteAt(line.substr(0, kRoiPanel.width - 3), row++, kRoiPanel.col + 2);
}

}  // namespace

void ShowSolutionAverage(ui::Console& console, const AnalysisContext& context) {
  if (context.mode.single_aliquot()) return ShowDisks(console, context);

  ui::DrawFrame(console, kSidePanel, kTitle);
  console.WriteAt(fmt::format("Lower limit ={:4}", context.ValueOf(context.average_limits.low)), 3, kCol);
  console.WriteAt(fmt::format("Upper limit ={:4}", context.ValueOf(context.average_limits.high)), 4, kCol);
  if (!context.solutions_present) return;

  const Average average = AverageSolutionsBetween(context.solutions, context.AveragedRange());
  console.WriteAt(Dose(average.ed, average.error), 6, kCol + 2);
  console.WriteAt((context.osl() ? "between Ch" : "between") + Limits(context, context.AveragedRange()), 7,
                  kCol + 2);
  // The integrated solution appears only if its fit is clean, whereas a region with a failed fit
  // is still listed, as "no solution".
  if (const Solution& integrated = context.solutions.integrated; integrated.clean()) {
    console.WriteAt("Integrated between:", 9, kCol);
    console.WriteAt(fmt::format("{:>12}{}", context.osl() ? "Ch " : "", Limits(context, context.integrated)),
                    10, kCol);
    console.WriteAt(Dose(integrated.fit.ed, integrated.fit.ed_error), 11, kCol);
  }
  ShowRoiSolutions(console, context);
}

}  // namespace ostrabel::analysis
