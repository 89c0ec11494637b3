// The averages of the solutions, the numbers and names of their log, and the axes of their plot.
#include <gtest/gtest.h>

#include "analysis/growth/plots/growth_plot.h"
#include "analysis/growth/plots/solution_plot.h"
#include "analysis/growth/reports/solution_log.h"
#include "analysis/growth/solving/growth_step.h"
#include "analysis/growth/solving/solution_table.h"
#include "records/numbers.h"
#include "support/graphics_test.h"

namespace ostrabel::analysis {
namespace {

using fitting::FitStatus;

Solution Solved(double ed, double error, FitStatus status = FitStatus::kOk) {
  Solution solution;
  solution.method = fitting::FitMethod::kAdditive;
  solution.fit = {.status = status, .ed = ed, .ed_error = error};
  return solution;
}

TEST(SolutionAverages, CountWarningsButNotFailuresOrGaps) {
  SolutionTable table;
  table.by_index[1] = Solved(10, 1);
  table.by_index[3] = Solved(20, 2, FitStatus::kMinimumWarning);
  table.by_index[4] = Solved(900, 1, FitStatus::kNoMinimum);
  table.by_index[9] = Solved(60, 0);

  // Index 9 lies outside the range and index 4 has failed, which leaves 10 and 20. Their mean is
  // 15, and the error is the plain mean of 1 and 2.
  const Average plain = AverageSolutionsBetween(table, {0, 8});
  EXPECT_EQ(plain.ed, 15);
  EXPECT_EQ(plain.error, 1.5);
  // A range whose start is past its end is empty. It is not turned round, which would find indices
  // 1 and 3.
  EXPECT_EQ(AverageSolutionsBetween(table, {5, 1}).count, 0);

  // The weights are one over the error squared, 1 and 0.25: (10 + 20 * 0.25) / 1.25 is 12, and the
  // error is 1 / sqrt(1.25), or 0.894.
  const Average weighted = AverageOfDisks(table);
  EXPECT_EQ(weighted.count, 2) << "a solution without an error has no weight";
  EXPECT_DOUBLE_EQ(weighted.ed, 12);
  EXPECT_NEAR(weighted.error, 0.894, 0.001);
}

TEST(SolutionComment, KeepsWhatTheEdMarkerOnTheFittedCurveLeavesOfTheDetail) {
  using fitting::FitMethod;
  constexpr std::string_view kDetail = "not real root; ";
  // Total and partial bleach leave no comment once the marker is set, whatever was kept before. A
  // regenerative curve shows the kept message unchanged and falls back on the detail only when
  // nothing was kept. A single aliquot gets "O.K. " in front of the detail, and an additive curve
  // gets the detail in front of the kept message.
  const struct {
    FitMethod method;
    FitStatus status;
    std::string kept;
    std::string comment;
  } kCases[] = {
      {FitMethod::kTotalBleach, FitStatus::kOk, "O.K. not real root; ", ""},
      {FitMethod::kPartialBleach, FitStatus::kRootWarning, "", ""},
      // No marker is set on a curve that failed.
      {FitMethod::kPartialBleach, FitStatus::kIllConditioned, "", "not real root; "},
      {FitMethod::kRegenerative, FitStatus::kOk, "first; not real root; ", "first; not real root; "},
      {FitMethod::kRegenerative, FitStatus::kOk, "", "not real root; "},
      {FitMethod::kSingleAliquot, FitStatus::kOk, "", "O.K. not real root; "},
      {FitMethod::kAdditive, FitStatus::kOk, "first; ", "not real root; first; "},
  };
  for (const auto& one : kCases) {
    GrowthStep step;
    step.solution.method = one.method;
    step.solution.fit.status = one.status;
    step.solution.fit.solver_message = kDetail;
    step.kept_message = one.kept;
    EXPECT_EQ(SolverMessage(step), one.comment) << fitting::FitMethodName(one.method) << " " << one.kept;
  }
}

TEST(SolutionPlot, ScalesToEverySolutionOfTheRangeAndNeverToNothing) {
  const std::vector<Solution> plateau = {Solved(20, 1), Solved(-21, 2)};
  // Value and error are added without their signs, so the furthest reach is 21 + 2 = 23, which
  // goes up to 30.
  EXPECT_EQ(SolutionScale(plateau), 30);
  const struct {
    Solution added;
    double scale;
  } cases[] = {{Solved(900, 5000), 6000},
               {Solved(200, 1, FitStatus::kNoMinimum), 300},
               {Unsolved(FitStatus::kNotAvailable), 30}};
  // 900 + 5000 = 5900 goes up to 6000. A failed fit that has a value still counts, so 201 gives
  // 300, but a solution that is not available adds nothing.
  for (const auto& [added, scale] : cases) {
    std::vector<Solution> solutions = plateau;
    solutions.push_back(added);
    EXPECT_EQ(SolutionScale(solutions), scale) << added.fit.ed;
  }
  // An empty list and a lone zero both fall back to 1, because positions cannot be scaled by a
  // range of 0.
  for (const std::vector<Solution>& nothing : {std::vector<Solution>{}, std::vector{Solved(0, 0)}}) {
    EXPECT_EQ(SolutionScale(nothing), 1);
  }
}

TEST(SolutionLog, WritesNumbersWithTheExponentOfTheirNaturalLogarithm) {
  // ln(x) / ln(10) falls just short of a whole power, or lands on it and rounds to even, so that a power of
  // ten may be written one step down.
  const std::pair<double, std::string_view> cases[] = {
      {0, "0.0000"},         {-2.5, "-2.5000"},      {10, "10.0000"},       {100, "1.0000E+2"},
      {1234.5, "1.2345E+3"}, {0.00123, "1.2300E-3"}, {0.1, "1.0000E-1"},    {-0.1, "-1.0000E-1"},
      {0.095, "9.5000E-2"},  {0.01, "1.0000E-2"},    {1e-5, "10.0000E-6"},  {1000, "10.0000E+2"},
      {950000, "9.5000E+5"}, {1e6, "10.0000E+5"},    {-1e6, "-10.0000E+5"}, {1.05e6, "1.0500E+6"},
  };
  // For 1000 the quotient comes out just below 3 in doubles, so the exponent is 2 and the mantissa
  // 10.0000, while 100 lands on 2 and is written as 1.0000E+2.
  for (const auto& [number, text] : cases) EXPECT_EQ(WriteScientific(number, 4), text) << number;
}

TEST(SolutionLog, IsNeverAppendedToAMeasurement) {
  for (const char* name : {"A.LGF", "A.CSV", "A.SUM", "A.1", "A."}) EXPECT_TRUE(IsLogFileName(name)) << name;
  // Besides the extensions of measurements, in either case, this refuses A.DATA, whose first three
  // letters are DAT, and names with a path, a drive, a wildcard or nothing before the dot.
  for (const char* name : {"A.DAT", "a.sub", "A.SAD", "A.SAB", "A.DA1", "A.SB3", "A.DATA", "..\\A.LGF",
                           "C:A.LGF", ".LGF", "*.LGF"}) {
    EXPECT_FALSE(IsLogFileName(name)) << name;
  }
}

TEST(GrowthPlotMapping, ReachesLeftToTheSolutionInWholeTicks) {
  const graphics::PlotLayout layout = graphics::ComputePlotLayout(639, 479, {});
  // Doses up to 8 give ten ticks of 1 Gy.
  const std::pair<double, double> cases[] = {{0, 0}, {0.3, -1}, {1.3, -2}, {10, -12}, {1e300, -60}};
  // Small spans go up to the next whole tick, 1.3 to -2, but 10 reaches past -10 to -12, and a
  // huge span stops at -60.
  for (const auto& [span, min_dose] : cases) {
    const GrowthPlotMapping mapping(layout,
                                    {.dose_span = span, .series = {{{{.dose = 8, .intensity = 70}}}}});
    EXPECT_DOUBLE_EQ(mapping.min_dose(), min_dose) << span;
    // The right edge stays at dose 10 however far the axis reaches to the left.
    EXPECT_DOUBLE_EQ(mapping.At(10, 0).x, layout.plot_right());
    // The axis is labelled 0 at the bottom and its maximum at the top.
    EXPECT_DOUBLE_EQ(mapping.At(0, mapping.max_intensity()).y, layout.plot_top());
    EXPECT_DOUBLE_EQ(mapping.At(0, mapping.max_intensity() / 4).y,
                     layout.plot_bottom() - layout.plot_height / 4.0);
  }
  // With no dose or intensity above zero the mapping must still give a usable scale, with the
  // origin in the lower left corner.
  const GrowthPlotMapping dark(layout, {.series = {{{{.dose = 0, .intensity = -3}}}}});
  EXPECT_DOUBLE_EQ(dark.At(0, 0).x, layout.plot_left);
  EXPECT_DOUBLE_EQ(dark.At(0, 0).y, layout.plot_bottom());
}

class RunNumbers : public test::GraphicsTest {};

TEST_F(RunNumbers, StackUpInColumnsWithALineForEachLikeDose) {
  struct Number {
    double dose;
    double column;  ///< The dose at which its column starts.
    int line;       ///< Below the top of the plot.
  };
  const struct {
    std::vector<Number> numbers;
    bool shifted;
  } cases[] = {
      // 10.6 shares the column of 10 but is no like dose of it, and rises above the lines kept for those.
      {{{0, 0, 3}, {0, 0, 2}, {10, 10, 3}, {10.4, 10, 2}, {10.6, 10, 1}, {30, 30, 2}}, false},
      // The last point counts as a like dose whatever its own.
      {{{0, 0, 2}, {400, 400, 3}, {421, 400, 2}}, true},
  };
  const graphics::PlotLayout& layout = plot_.layout();
  for (const auto& [numbers, shifted] : cases) {
    PointSeries series{.numbered = true, .shifted = shifted};
    for (const Number& number : numbers) {
      // Each point gets an index of its own from 50 up, so that its number can be found on the
      // plot by its text and traced back to its row here.
      series.points.push_back(
          {.index = 50 + static_cast<int>(series.points.size()), .dose = number.dose, .intensity = 100});
    }
    const GrowthPicture picture{.series = {series}};
    DrawGrowthPlot(plot_, picture);
    const GrowthPlotMapping mapping(layout, picture);
    for (const processing::GrowthMember& member : series.points) {
      const Number& number = numbers[member.index - 50];
      const platform::PixelBox box = BoxOf(std::to_string(member.index));
      EXPECT_EQ(box.top, layout.plot_top() + number.line * layout.text_line()) << number.dose;
      EXPECT_EQ(box.left,
                records::Round(mapping.At(number.column, 0).x + layout.Chars(shifted ? 2.75 : 0.25)))
          << number.dose;
    }
  }
}

class GrowthFrame : public test::GraphicsTest {};

TEST_F(GrowthFrame, MarksZeroUnderTheDoseAxisWhereItCoversNoValueOfTheAxis) {
  const PointSeries doses{.points = {{.dose = 0, .intensity = 100}, {.dose = 100, .intensity = 200}}};
  const graphics::PlotLayout& layout = plot_.layout();
  // One tick below zero leaves zero too close to the axis's first value, which "0." would cut down to "-1.".
  const struct {
    double span;
    std::string_view first_value;
    bool marked;
  } cases[] = {{0, "0.0", false}, {1, "-1.00E1", false}, {40, "-5.00E1", true}};
  // The ticks are 10 wide here: a span of 1 moves the start of the axis to -10, and 40 moves it to
  // -50, far enough for zero to get its own mark.
  for (const auto& [span, first_value, marked] : cases) {
    const GrowthPicture picture{.dose_label = "Gy(BETA)", .dose_span = span, .series = {doses}};
    DrawGrowthPlot(plot_, picture);
    EXPECT_EQ(BoxOf(first_value).left, layout.plot_left) << span;
    const double zero = GrowthPlotMapping(layout, picture).At(0, 0).x;
    // A text that was not drawn is reported with a left edge of 0.
    EXPECT_EQ(BoxOf("0.   Gy(BETA)").left, marked ? records::Round(zero - layout.Chars(0.375)) : 0) << span;
  }
}

TEST_F(GrowthFrame, DrawsANegativeIntensityBelowTheAxis) {
  const GrowthPicture picture{
      .series = {{.points = {{.dose = 10, .intensity = -10}, {.dose = 20, .intensity = 100}}}}};
  DrawGrowthPlot(plot_, picture);
  const graphics::Point point = GrowthPlotMapping(plot_.layout(), picture).At(10, -10);
  // The search below reaches 5 pixels up from the point, so this distance keeps it clear of the
  // axis and of what is drawn close to it.
  ASSERT_GT(point.y, plot_.layout().plot_bottom() + 12);
  int inked = 0;
  for (int x = records::Round(point.x) - 5; x <= records::Round(point.x) + 5; ++x) {
    for (int y = records::Round(point.y) - 5; y <= records::Round(point.y) + 5; ++y) {
      inked += plot_.bitmap().At({x, y}) == plot_.colours().data ? 1 : 0;
    }
  }
  EXPECT_GT(inked, 0);
}

}  // namespace
}  // namespace ostrabel::analysis
