// The options, editors, reports and log of the growth-curve analysis, on glows that are flat.
#include <gmock/gmock.h>

#include "records/text.h"
#include "support/growth_lab.h"

namespace ostrabel::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view kLog = "DATA\\ADD.LGF";

/// 12 counts per Gy on top of a natural dose of 20 Gy.
std::vector<CurveRun> AdditiveRuns() {
  // The pairs scatter evenly about 240, 360, 480 and 720, so a straight line passes through the
  // means exactly and meets zero signal at 240 / 12 = 20 Gy below the origin.
  const std::pair<double, double> points[] = {{0, 238},  {0, 242},  {10, 357}, {10, 363},
                                              {20, 476}, {20, 484}, {40, 715}, {40, 725}};
  std::vector<CurveRun> runs;
  // Ten units of beta time make 1 Gy here, so the doses above are multiplied by 10.
  for (const auto& [dose, signal] : points) runs.push_back(FlatGlow(signal).Natural().Beta(10 * dose));
  return runs;
}

std::vector<CurveRun> WithRegeneratedRuns() {
  // Means of 120, 240 and 480 are the same 12 counts per Gy without the natural dose. The natural
  // mean of 240 is therefore matched at 20 Gy, the answer that the additive runs give too.
  const std::pair<double, double> points[] = {{10, 117}, {10, 123}, {20, 236},
                                              {20, 244}, {40, 475}, {40, 485}};
  std::vector<CurveRun> runs = AdditiveRuns();
  for (const auto& [dose, signal] : points) {
    runs.push_back(FlatGlow(signal).Natural().Beta(10 * dose).Bleached(30, true, "NONE"));
  }
  return runs;
}

/// As AdditiveRuns, but for a peak about 280 C that grows too fast at 40 Gy for a parabola to reach zero.
std::vector<CurveRun> RunsWithAPeakThatGrowsTooFast() {
  struct Signals {
    double dose, line, peak;
  };
  const Signals points[] = {{0, 238, 238},  {0, 242, 242},  {10, 357, 357},  {10, 363, 363},
                            {20, 476, 476}, {20, 484, 484}, {40, 715, 1400}, {40, 725, 1410}};
  std::vector<CurveRun> runs;
  for (const Signals& signals : points) {
    runs.push_back(Glow(1)
                       .LastPoint(79)
                       .Subtracted({1, 0, 0},
                                   [signals](int point) {
                                     // Points are 5 C apart, so 45 to 66 is 225 to 330 C. That
                                     // holds the whole of the first region of interest, 250 to 300
                                     // C, which therefore fails along with the temperatures in it.
                                     return point >= 45 && point <= 66 ? signals.peak : signals.line;
                                   })
                       .Natural()
                       .Beta(10 * signals.dose));
  }
  return runs;
}

class GrowthAnalysis : public testing::Test {
 protected:
  void Open(const std::string& name = "ADD.DAT", const std::vector<CurveRun>& runs = AdditiveRuns()) {
    WriteDataFile(pc_, "DATA\\" + name, runs);
    OpenForGrowth(pc_.Launch(), "M", name);
  }

  /// The keys of the highlighted analyses.
  [[nodiscard]] std::string Offered() const {
    // An analysis that the data allow has its menu key in reverse video in column 5, so the string
    // also shows their order on the menu: "128" means analyses 1, 2 and 8.
    std::string keys;
    for (int row = 6; row <= 15; ++row) {
      if (pc_.AttributeAt(row, 5) == platform::kReverse) keys += pc_.TextAt(row, 5, 1);
    }
    return keys;
  }

  LabPc pc_{[](records::SystemParameters& p) {
    // Regions are given in points: 50 to 61 is 250 to 305 C. The second, 100 to 155 C, lies below
    // the 200 C at which the solutions start, so it serves as the region without a solution.
    p.osl_block.tl_roi_table = {{{50, 61}, {20, 31}}};
    p.osl_block.osl_roi_table = {{{2, 3}}};
  }};
};

TEST_F(GrowthAnalysis, SolvesOneTemperatureAndRefitsWithoutADeletedPoint) {
  Open();
  EXPECT_EQ(Offered(), "1");
  pc_.Press("1").Await("Linear (Equal Errs)");
  EXPECT_TRUE(pc_.ShowsAt(3, 4, "UNBLEACHED  (Beta)"));

  // 194 and 495 fall outside the temperatures on offer, 200 to 490 C, and the question stays open;
  // 304 is taken as 300.
  pc_.Press("S").Type("194\r495\r304\r");
  pc_.Answer("CURVES TO BE USED FOR COMPUTATIONS: UNBLEACHED  (Beta)    300 C", "X C").Await("WHAT NOW?");
  for (const char* label : {"ED=2.00E1", " +-0.4669", "Chi^2=3.1945"}) EXPECT_TRUE(pc_.Shows(label)) << label;
  pc_.Press("L");
  EXPECT_THAT(pc_.printed_text(), HasSubstr("UNBLEACHED  (Beta) for FILE ADD.DAT AT 300 C"));
  EXPECT_THAT(pc_.printed_text(), HasSubstr("\r\n  0      0.000               238.00"));
  EXPECT_THAT(pc_.printed_text(),
              HasSubstr("SOLUTION: ED =    20.000+-   0.4669        O.K.  chi^2 = 3.2/0.0\f"));
  // A solution at one temperature is not offered for saving; that choice comes with the full set
  // that A computes.
  EXPECT_FALSE(pc_.Shows("SAV(E"));

  // The last point goes and comes back; the cursor has then moved on to the first.
  pc_.Press("S").Type("300\r").Press("X F9 D F9 R D C L");
  EXPECT_THAT(pc_.printed_text(),
              HasSubstr("SOLUTION: ED =    20.119+-   0.6338        O.K.  chi^2 = 2.3/0.0"));

  pc_.Press("A C C");
  EXPECT_TRUE(pc_.ShowsAt(6, 56, "    20.119+-     0.634")) << "the deletion holds at every temperature";
  pc_.Press("E 1 A C C");
  EXPECT_TRUE(pc_.ShowsAt(6, 56, "    20.000+-     0.467")) << "but not in the next analysis";
}

TEST_F(GrowthAnalysis, KeepsTheFirstFitsDetailThroughTheRefitsAndNoFailedDoseOnTheRegions) {
  Open("ADD.DAT", RunsWithAPeakThatGrowsTooFast());
  pc_.Press("1 C 2").Answer("Quadratic (Equal Errs)", "A C");
  pc_.Answer("Comment: Fitting problem is ill-conditioned: solution doesn", "C");
  EXPECT_TRUE(pc_.ShowsAt(22, 2, "solution doesn't exist;"));
  pc_.Press("X");
  EXPECT_TRUE(pc_.ShowsAt(16, 49, "ROI#0 250-300: no solution"));

  // Without the two points at 40 Gy the peak grows in a straight line.
  pc_.Press("S").Type("300\r").Press("X F9 D F9 F9 D C").Await("Comment: O.K. solution doesn't exist; ");
  // Starting the analysis anew brings the points back. Six D's then remove the doses of 0, 10 and
  // 20 Gy and leave two points at the single dose of 40 Gy, through which no line can be
  // determined.
  pc_.Press("C E 1 S").Type("300\r").Press("X D D D D D D C");
  pc_.Answer("Comment: Insufficient data for error evaluation solution do", "C");
  EXPECT_TRUE(pc_.ShowsAt(21, 2, "Insufficient data for error evaluation"));
  EXPECT_TRUE(pc_.ShowsAt(22, 1, std::string(80, ' '))) << "only the general failure has a detail";
}

TEST_F(GrowthAnalysis, RefusesAFunctionWithMoreParametersThanDoses) {
  Open();
  // A fourth-degree polynomial has five parameters, and the runs hold four different doses: 0, 10,
  // 20 and 40 Gy. Repeated points at a dose do not help.
  pc_.Press("1 C 6 4").Await("4dg Polynomial  (Equal Errs)").Press("S").Type("300\r");
  EXPECT_TRUE(pc_.ShowsAt(23, 1, " CAN'T DO IT FOR 300C"));
  pc_.Press("X E E").Await("Growthcurve");
}

TEST_F(GrowthAnalysis, ReportsAndAveragesOnlyWhatTheCurvesReach) {
  Open();
  pc_.Press("1 A L L");
  for (const char* line :
       {"Method: Additive", "Function fitted: Linear", "Error model used: Equal Errs",
        "200   20.000+-   0.467  O.K.  chi^2 = 3.2/0.0", "390   20.000+-   0.467  O.K.  chi^2 = 3.2/0.0",
        "400    0.000+-   0.000  Solution not available", "490    0.000+-   0.000  Solution not available",
        "250-305   20.000+-   0.467  O.K.  chi^2 = 3.2/0.0",
        "100-155    0.000+-   0.000  Solution not available", "Integrated solution between 200 and 390C"}) {
    EXPECT_THAT(pc_.printed_text(), HasSubstr(std::string(line) + "\r\n"));
  }
  EXPECT_TRUE(pc_.ShowsAt(6, 56, "    20.000+-     0.467"));
  // The screen names the range asked for, up to 490 C, while the printed report names the part
  // that was integrated, up to 390 C.
  EXPECT_TRUE(pc_.ShowsAt(7, 56, "between 200 and 490C"));
  EXPECT_TRUE(pc_.ShowsAt(11, 54, "    20.000+-     0.467"));
  EXPECT_TRUE(pc_.ShowsAt(16, 49, "ROI#0 250-300: 20.000+-0.467"));
  // A region given other bounds has no solution until it is computed with them.
  pc_.Press("L R").Type("0250\r280\r ").Press("E").Await("ENTER CHOICE");
  EXPECT_FALSE(pc_.Shows("ROI#0")) << pc_.Picture();

  // Choosing another function must discard the earlier solutions, or the panel would show results
  // of the straight line under the polynomial's name.
  pc_.Press("C 6 4 A");
  EXPECT_TRUE(pc_.ShowsAt(6, 56, "     0.000+-     0.000")) << "the solutions of the line are gone";
  EXPECT_FALSE(pc_.Shows("Integrated between:"));
  EXPECT_FALSE(pc_.Shows("ROI#0"));
}

TEST_F(GrowthAnalysis, TakesALoggedRegionGivenOtherBoundsOffThePanel) {
  Open();
  pc_.Press("1 A C C V Y").Await("ENTER CHOICE");
  ASSERT_TRUE(pc_.ShowsAt(16, 49, "ROI#0 250-300: 20.000+-0.467")) << pc_.Picture();
  pc_.Press("L R").Type("0250\r280\r ").Press("E").Await("ENTER CHOICE");
  std::vector<std::string> panel;
  // Rows 14 to 25 from column 47 to the right edge are the whole panel, so a leftover frame or
  // heading fails the test as well as a leftover result.
  for (int row = 14; row <= 25; ++row) panel.push_back(pc_.TextAt(row, 47, 34));
  EXPECT_THAT(panel, testing::Each(std::string(34, ' '))) << pc_.Picture();
}

TEST_F(GrowthAnalysis, IntegratesWhereTheRangeAndTheLimitsOverlap) {
  Open();
  // The limits come to 280 and 350 C, with 355 taken as 350, and the range is 300 to 380 C. The
  // integral covers what they share, from the higher start to the lower end: 300 to 350 C.
  pc_.Press("1 L L").Type("500\r355\r").Press("U").Type("280\r").Press("E R").Type("300\r380\r");
  pc_.Answer("SOLUTION", "S").Type("0\r").Answer("SOLUTION", "C").Answer("300-350C", "C");
  EXPECT_TRUE(pc_.ShowsAt(7, 56, "between 300 and 350C"));
  EXPECT_EQ(pc_.printed_text(), "");

  pc_.Press("R").Type("200\r").Await("Upper limit ?=");
  EXPECT_TRUE(pc_.ShowsAt(14, 39, "200 ")) << "in the three places that the lower limit's field has";
  // A range of 200 to 250 C lies wholly below the limits. The same rule gives a start of 280 and
  // an end of 250, an empty overlap, which must be refused and not integrated backwards.
  pc_.Type("250\r").Press("C").Await(" CAN'T DO IT FOR RANGE 280C - 250C");
  EXPECT_TRUE(pc_.ShowsAt(21, 2, "Solution not available"));
}

TEST_F(GrowthAnalysis, LogsEachSolutionOnce) {
  Open();
  pc_.Press("1 A C C V Y").Await("ENTER CHOICE");
  const std::string head =
      R"(  20.000,   0.467,"O.K.","Additive","Equal Errs","F(X) = A1 + A2 X",8,0.9996,3.2,78.4,)";
  const std::string rest(16, ',');
  std::vector<std::string> lines = records::SplitLines(pc_.ReadText(kLog));
  // Three heading lines, thirty temperatures from 200 to 490 C in steps of 10, one region and the
  // range make 35. Temperature number n is thus at lines[3 + n]. The region without a solution
  // gets no line.
  ASSERT_EQ(lines.size(), 35);
  EXPECT_EQ(lines[1], R"("Results for file: ","ADD.DAT","on","14-Mar-26")");
  EXPECT_EQ(lines[3], " 0, 200,," + head + "2.4000E+2,3.1847,1.2000E+1,1.3899E-1," + rest);
  EXPECT_EQ(lines[23], R"(20, 400,," solution not available ")");
  // Sums over a region add up the curves at its temperatures: six from 250 to 300 C give 6 * 240 =
  // 1440 and 6 * 12 = 72. The range below has twenty, hence 4800 and 240. The dose, a ratio of the
  // two, stays at 20.
  EXPECT_EQ(lines[33], "\"ROI#0\",250,300," + head + "1.4400E+3,1.9108E+1,7.2000E+1,8.3396E-1," + rest);
  EXPECT_EQ(lines[34], "\"Range\",200,390," + head + "4.8000E+3,6.3695E+1,2.4000E+2,2.7799," + rest);

  // E leaves no log file chosen, and the next save asks for one.
  pc_.Press("V E V Y").Await("No log file is chosen to save to.");
  pc_.Type("add\r").Answer("Current log file: ADD.LGF", "Y").Await("ENTER CHOICE");
  lines = records::SplitLines(pc_.ReadText(kLog));
  ASSERT_EQ(lines.size(), 35 + 34);
  // The second save appends its own three heading lines, and its entries carry no results, because
  // the solutions were already written by the first.
  for (std::size_t i = 35 + 3; i < lines.size(); ++i)
    EXPECT_THAT(lines[i], HasSubstr(" solution not available "));
}

TEST_F(GrowthAnalysis, KeepsTheSolutionsWhenTheLogCannotBeWritten) {
  Open();
  const std::string measurements = pc_.ReadText("DATA\\ADD.DAT");
  // The first two names are not accepted: one is the data file itself, the other leads out of the
  // directory. The comparison at the end confirms that the measurements were not overwritten.
  pc_.Press("1 A C C V N").Type("add.dat\r..\\X\rdune\r").Await("Current log file: DUNE.LGF");

  pc_.WriteFile("DATA\\DUNE.LGF", "");
  pc_.machine().files().SetWriteFault([] { return platform::IoCode::kDiskWriteError; });
  pc_.Press("Y").Answer("CANNOT OPEN SOLUTION LOG FILE", "X");
  pc_.machine().files().SetWriteFault([] { return platform::IoCode::kOk; });
  pc_.Answer("ENTER CHOICE", "V Y");
  // A dose in the first temperature's line shows that the failed save did not count its solutions
  // as logged; otherwise this line would say that none is available.
  EXPECT_EQ(ReadSolutionLog(pc_, "DATA\\DUNE.LGF").at(3).at(kLogResult), "20.000");
  EXPECT_EQ(pc_.ReadText("DATA\\ADD.DAT"), measurements);
}

TEST_F(GrowthAnalysis, PrintsPlotsOnlyOnAReadyPrinter) {
  Open();
  pc_.Press("1 A P G").Await("ENTER CHOICE");
  EXPECT_EQ(pc_.printed_pictures().size(), 2);

  // Each plot and the report say that they cannot be printed, once for each key that asked for a printout.
  pc_.SetPrinterReady(false);
  // In every round the P after A meets the missing printer first, and the key under test meets it
  // again. One answer must clear each message, with none left over on the menu.
  for (const std::string_view key : {"P", "G", "L"}) {
    pc_.Press("A P").Answer("NO PRINTER, hit key", "X").Answer("WHAT NOW?", key);
    pc_.Answer("NO PRINTER, hit key", "X").Await("SAV(E SOLUTIONS");
    EXPECT_FALSE(pc_.Shows("NO PRINTER")) << key;
  }
  EXPECT_EQ(pc_.printed_pictures().size(), 2);
}

TEST_F(GrowthAnalysis, RegeneratesAndSurvivesASlideThatFails) {
  Open("REG.DAT", WithRegeneratedRuns());
  EXPECT_EQ(Offered(), "128");
  pc_.Press("2").Answer("0)       30 min    NONE", "0 S").Type("300\r").Press("X C C L");
  EXPECT_THAT(pc_.printed_text(), HasSubstr("REGENERATION  (Beta) for FILE REG.DAT AT 300 C"));
  EXPECT_THAT(pc_.printed_text(),
              HasSubstr("SOLUTION: ED =    20.000+-   0.3860        O.K.  chi^2 = 0.0/3.0"));

  // Calculated errors need two points at every dose.
  pc_.Press("E 8 0 M 2 S")
      .Type("300\r")
      .Press("X D C C")
      .Await("Comment: Insufficient data for error evaluation");
  EXPECT_FALSE(pc_.Shows("ED="));
  pc_.Press("C");
  EXPECT_TRUE(pc_.ShowsAt(21, 2, "Insufficient data for error evaluation"));
  EXPECT_TRUE(pc_.ShowsAt(23, 1, " CAN'T DO IT FOR 300C"));
}

TEST_F(GrowthAnalysis, ShowsAFailedRegenerationWithTheDetailOfItsLastFitAlone) {
  // The regenerated glows turn over below the naturals.
  std::vector<CurveRun> runs = {FlatGlow(698).Natural(), FlatGlow(702).Natural()};
  // The parabola through the means 300, 450 and 480 is 60 + 28.5 x - 0.45 x^2. It peaks near 32 Gy
  // at about 511 counts, well short of the naturals' 700, so no dose matches them.
  const std::pair<double, double> points[] = {{10, 297}, {10, 303}, {20, 447},
                                              {20, 453}, {40, 477}, {40, 483}};
  for (const auto& [dose, signal] : points) {
    runs.push_back(FlatGlow(signal).Natural().Beta(10 * dose).Bleached(30, true, "NONE"));
  }
  Open("REG.DAT", runs);
  pc_.Press("2").Answer("0)       30 min    NONE", "0 C 2 S").Type("300\r").Press("X D C C");
  pc_.Answer("Comment: Fitting problem is ill-conditioned: problem has no", "C");
  // The blanks after the text matter: they show that no detail from an earlier fit is joined to
  // this one.
  EXPECT_TRUE(pc_.ShowsAt(22, 2, "problem has no solution;" + std::string(30, ' ')));
}

TEST_F(GrowthAnalysis, AsksWhichRadiationWhenThereAreTwoSeries) {
  std::vector<CurveRun> runs = AdditiveRuns();
  // The gamma pair averages 480 at 10 Gy against a natural of 240, a slope of 24 per Gy, so
  // choosing G gives 10 Gy where the beta series would give 20.
  for (const double signal : {475, 485}) runs.push_back(FlatGlow(signal).Natural().Gamma(100));
  Open("ADD.DAT", runs);
  pc_.Press("1").Answer("RADIATION CHOICE", "G").Await("UNBLEACHED  (Gamma)");
  // An error that rounds to 0.0 % would give the points infinite weights.
  pc_.Press("M 3").Type("0.04\r2.34\r").Await("Linear (2.3% Fixed %E)").Press("A C C");
  EXPECT_TRUE(pc_.ShowsAt(6, 56, "    10.000"));
}

TEST_F(GrowthAnalysis, SolvesShinesChannelByChannel) {
  std::vector<CurveRun> runs;
  for (int i = 0; i < 48; ++i) {
    const int dose = i / 2;
    // Neighbouring runs share a dose and lie 5 above and below 100 * (dose + 8). Dividing by the
    // channel number scales intercept and slope alike, so every channel gives 8 Gy.
    const double signal = 100 * (dose + 8) + (i % 2 == 0 ? 5 : -5);
    runs.push_back(Shine(i, {0, 0, 40, 0}).Natural().Beta(10 * dose).Subtracted({1}, [signal](int channel) {
      return signal / channel;
    }));
  }
  Open("ADD.DAT", runs);
  // The shines have 40 channels, so 100 is not taken and 6 is. The list must reach run 47, the
  // last of the 48.
  pc_.Press("1 S").Type("100\r6\r").Answer("6 Channel", "N").Await(" 47 N+").Press("C C C");
  pc_.Answer("R(ANGE OF CHANNELS", "R A C").Answer("Ch   1- 40", "C V Y");
  EXPECT_TRUE(pc_.ShowsAt(6, 56, "     8.000"));

  const std::vector<LogLine> log = ReadSolutionLog(pc_, kLog);
  // Shines are logged with a line for each of 100 channels, though these have 40, so the region
  // and the range follow at 103 and 104.
  ASSERT_EQ(log.size(), 3 + 100 + 2);
  EXPECT_THAT(std::span(log[103]).first(4), testing::ElementsAre("ROI#0", "2", "3", "8.000"));
  EXPECT_THAT(std::span(log[104]).first(4), testing::ElementsAre("Range", "1", "40", "8.000"));
}

}  // namespace
}  // namespace ostrabel::test
