/*
 * Checks the plateau and fade tests at three levels: the ratios computed from two groups of
 * subtracted curves, the pixel at which a ratio is plotted, and the dialogue that collects runs,
 * shows the plot and lists the bins. The curves are flat, so a ratio follows from two levels by
 * hand. The dialogue tests write a file, open it and start the program, then alternate key presses
 * with checks of the screen and the printer.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "processing/ratio_tests/plateau_and_fade.h"
#include "processing/ratio_tests/test_result.h"
#include "records/numbers.h"
#include "support/data_files.h"
#include "support/graphics_test.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

using records::Round;
using ::testing::HasSubstr;

test::CurveRun FlatGlow(double level, int last_point = 99) {
  return test::Glow(1).Natural().LastPoint(last_point).Subtracted({1, 0, 0}, [=](int) { return level; });
}

// The first group is the numerator: the fade ratio is first / second, the plateau ratio first /
// (second - first).
TestRatios Ratios(RatioTest test, const std::vector<double>& first, const std::vector<double>& second) {
  std::vector<records::SubtractedRecord> groups[2];
  for (const double level : first) groups[0].push_back(FlatGlow(level).subtracted);
  for (const double level : second) groups[1].push_back(FlatGlow(level).subtracted);
  return ComputeTestRatios(test, groups[0], groups[1], records::kLastPoint);
}

TEST(TestRatios, TheErrorsComeFromTheScatterBetweenRuns) {
  // 100 / (300 - 100) = 0.5. The variances, with n - 1 below, are 200 for the first group and 400
  // for the second. The difference carries both, hence 600 over 200 squared, and the relative
  // errors add in squares.
  const fitting::Estimate plateau = Ratios(RatioTest::kPlateau, {90, 110}, {280, 300, 320}).bins[29];
  EXPECT_DOUBLE_EQ(plateau.value, 0.5);
  EXPECT_DOUBLE_EQ(plateau.error, 0.5 * std::sqrt(200 / 1e4 + 600 / 4e4));
  // Here the denominator is the second group alone, so its variance of 400 stands without the 200
  // of the first.
  const fitting::Estimate fade = Ratios(RatioTest::kFade, {90, 110}, {180, 200, 220}).bins[0];
  EXPECT_DOUBLE_EQ(fade.value, 0.5);
  EXPECT_DOUBLE_EQ(fade.error, 0.5 * std::sqrt(200 / 1e4 + 400 / 4e4));
  // A denominator of zero, 100 - 100, and a negative ratio, -5 / 100, both come out as 0.
  EXPECT_EQ(Ratios(RatioTest::kPlateau, {100}, {100}).bins[0].value, 0);
  EXPECT_EQ(Ratios(RatioTest::kFade, {-5}, {100}).bins[0].value, 0);
}

TEST(TestRatios, OnlyThePlateauAxisFollowsTheLargestRatio) {
  // The groups differ by 100, so the plateau ratio is exactly the one listed. A ratio of 5 already
  // needs the axis of 10: the top has to lie above the ratio, not on it.
  for (const auto& [ratio, top] : {std::pair(0.5, 5), {3, 5}, {5, 10}, {12, 20}})
    EXPECT_DOUBLE_EQ(Ratios(RatioTest::kPlateau, {100 * ratio}, {100 * ratio + 100}).scale, top) << ratio;
  EXPECT_EQ(Ratios(RatioTest::kFade, {300}, {100}).scale, 1.25);
}

class RatioPlot : public test::GraphicsTest {};

TEST_F(RatioPlot, ARatioStandsOnePixelAboveItsHeight) {
  TestResult result{.test = RatioTest::kPlateau, .ratios = {.bin_count = 2, .scale = 1.25}};
  // Two fifths of the axis, which lands on no half pixel whatever the plot's height.
  result.ratios.bins[1] = {0.5, 0};
  PlotTestRatios(plot_, result);
  const graphics::PlotLayout& layout = plot_.layout();
  // The column in which bin 1 is drawn, one bin width to the right of bin 0. It has to be computed
  // as the plot does it, or the scan below finds no data colour.
  const int x = layout.plot_left + 1 + Round(static_cast<double>(layout.plot_width) / kRatioBins) - 1;
  std::vector<int> rows;
  for (int y = layout.plot_top(); y <= layout.plot_bottom(); ++y) {
    if (plot_.bitmap().At({x, y}) == plot_.colours().data) rows.push_back(y);
  }
  // front() and back() are undefined on an empty vector, so the test must stop here if nothing was
  // drawn. The middle of the coloured rows is compared because a mark may be several rows high.
  ASSERT_FALSE(rows.empty());
  // Two fifths of the plot's height above the bottom row of the plot area, and one more, rounded together.
  const int bottom = layout.plot_bottom() - 1;
  EXPECT_EQ((rows.front() + rows.back()) / 2, bottom - Round(layout.plot_height * 0.4 + 1));
}

class RatioScreens : public ::testing::Test {
 protected:
  test::TestPc& Start(RatioTest test, const std::vector<test::CurveRun>& runs) {
    WriteDataFile(lab.pc, "DATA\\T.DAT", runs);
    lab.Open("DATA\\T.DAT");
    return lab.pc.Start([this, test] { RunPlateauOrFadeTest(lab.workspace, graphics, test); });
  }
  // The running program uses graphics and lab through this. Members are destroyed after this body
  // has run, so the program has to be stopped here.
  ~RatioScreens() override { lab.pc.Stop(); }

  test::TestWorkspace lab;
  // Built from lab.console, so it must stay below lab.
  graphics::Graphics graphics{lab.console};
};

TEST_F(RatioScreens, RunsAreCheckedAsTheyAreEntered) {
  std::vector runs(45, FlatGlow(100));
  // Run 1 is a background and may not be chosen. Run 44 is the last and ends at point 4, before
  // the first bin.
  runs[1].Background();
  runs[44] = FlatGlow(80, 4);
  test::TestPc& pc = Start(RatioTest::kFade, runs).Await("<Number of an AGED run>,");
  // D does not close a group that is still empty. Run 1 is refused as a background and 45 because
  // the runs end at 44. O takes back the last entry, run 2, which is why it is missing from the
  // list of aged runs below.
  pc.Press("D C").Type("1\r").Await("Bad run number, TRY AGAIN").Type("45\r0\r2\r").Press("C O");
  EXPECT_FALSE(pc.Shows("Bad run number"));
  EXPECT_TRUE(pc.ShowsAt(8, 1, "         0      N "));
  EXPECT_TRUE(pc.ShowsAt(9, 1, "                  "));
  EXPECT_TRUE(pc.ShowsAt(7, 42, "44 N"));
  // The fifth aged run closes the group without a D, so the 44 that follows is already a fresh
  // run.
  pc.Type("3\r4\r5\r6\r").Await(" FIVE RUNS MAX--DONE!").Type("44\rD").Await("Aged: 0 3 4 5 6");

  // The short curve leaves no bin. Any key but C starts again.
  pc.Press("C").Await("click or hit any key");
  EXPECT_FALSE(pc.Shows("+/-"));
  pc.Press("X").Answer("<Number of an AGED run>,", "E").Finish();
}

TEST_F(RatioScreens, PrintsThePlotAndATableOfTheBinsThatAllCurvesReach) {
  WriteDataFile(lab.pc, "DATA\\T.DAT", {FlatGlow(1200), FlatGlow(1300).Beta(100)});
  lab.Open("DATA\\T.DAT");
  // As a subtraction in this session leaves a net curve whose background was shorter than its glow.
  lab.data.runs()[1].subtracted_length = 82;
  test::TestPc& pc =
      lab.pc.Start([this] { RunPlateauOrFadeTest(lab.workspace, graphics, RatioTest::kPlateau); });
  // 1200 / (1300 - 1200) = 12 in every bin, with no error because each group has a single run.
  pc.Type("0\rD1\rD").Await("N+dose runs: 1").Type("S0\r");
  EXPECT_TRUE(pc.Shows("2.00"));
  pc.Type("S7.5\r").Answer("7.50", "P").Await("click or hit any key");
  // The screen table has ten bins to a column, so row 12 ends the columns that begin at 200C and
  // 300C. The column from 400C stops at 410C, as the print shows.
  EXPECT_TRUE(pc.ShowsAt(12, 1, "  290 12.000 +/-  0.000      390 12.000 +/-  0.000"));
  pc.Press("C").Finish();
  EXPECT_EQ(pc.printed_pictures().size(), 1);
  EXPECT_THAT(pc.printed_text(),
              HasSubstr("\r\nPLATEAU FOR T.DAT\r\n\r\n" + std::string(80, '=') +
                        "\r\n\r\n\r\n    N:    0\r\n    N+1.00E1 Gray BETA:   1\r\n\r\n"
                        " T(C)                  T(C)                  T(C)                 \r\n"
                        " 200  12.00+-0.000     300  12.00+-0.000     400  12.00+-0.000\r\n"
                        " 210  12.00+-0.000     310  12.00+-0.000\r\n"));
}

TEST_F(RatioScreens, PrintWithoutAPrinterGoesOnToTheTableInSilence) {
  lab.pc.SetPrinterReady(false);
  test::TestPc& pc = Start(RatioTest::kFade, {FlatGlow(100), FlatGlow(200)});
  pc.Type("0\rD1\rD").Await("Fresh: 1").Press("P").Await("click or hit any key");
  EXPECT_FALSE(pc.Shows("NO PRINTER"));
  pc.Press("C").Finish();
  EXPECT_EQ(pc.printed_text(), "");
}

}  // namespace
}  // namespace ostrabel::processing
