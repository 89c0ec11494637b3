// Each kind of growth-curve analysis finds the answer that its data were made from.
#include <gmock/gmock.h>

#include <cmath>

#include "platform/screen/bitmap.h"
#include "support/growth_lab.h"

namespace ostrabel::test {
namespace {

using testing::HasSubstr;
using Growth = double (*)(double dose);

double Linear(double dose) { return 12 * dose; }
double Saturating(double dose) { return 1200 * (1 - std::exp(-dose / 80)); }

constexpr double kNaturalDose = 20;

/// Every treatment of one sample, each as a pair of disks that scatter evenly about the true signal.
std::vector<CurveRun> EveryTreatment(Growth light) {
  std::vector<CurveRun> runs;
  const auto add = [&runs](double signal, const auto& treat) {
    for (const double scatter : {-4, 4}) treat(runs.emplace_back(FlatGlow(signal + scatter)));
  };
  for (const double dose : {0, 10, 20, 40, 80}) {
    const double time = 10 * dose;
    add(light(kNaturalDose + dose), [&](CurveRun& run) { run.Natural().Beta(time); });
    // Five minutes of light take half of what lies above the signal of 4 Gy.
    add((light(kNaturalDose + dose) + light(4)) / 2,
        [&](CurveRun& run) { run.Natural().Beta(time).Bleached(5, false); });
    if (dose == 0) continue;
    // Half an hour leaves nothing, and makes the sample a quarter more sensitive.
    add(1.25 * light(dose), [&](CurveRun& run) { run.Natural().Beta(time).Bleached(30, true); });
    // A second glow is less sensitive, and grows as if from -3 Gy.
    add(0.75 * light(dose + 3), [&](CurveRun& run) { run.Beta(time); });
    // An a-value of 0.1 makes each alpha track per square micrometre worth 1.3 Gy.
    add(light(kNaturalDose + 1.3 * dose), [&](CurveRun& run) { run.Natural().Alpha(time); });
  }
  add(light(2), [](CurveRun& run) { run.Natural().Bleached(600, false); });
  // Bleached alpha runs must stay out of the unbleached alpha curve.
  for (const double dose : {10, 20}) {
    add(light(dose), [&](CurveRun& run) { run.Natural().Alpha(10 * dose).Bleached(30, true); });
  }
  return runs;
}

struct Case {
  std::string name;
  std::string keys;
  std::string editor_keys;
  double linear;
  double saturating;
  /// Of the line in the log: the width shows which fits it holds.
  std::size_t fields;
  /// Of the single temperature.
  std::string_view comment = "Comment: O.K. ";
};

constexpr std::size_t kOneFit = 33;
constexpr std::size_t kTwoFits = 58;
constexpr std::size_t kFitAndScale = 40;

// The bleach treatments are 5, 30 and 600 minutes.
const Case kCases[] = {
    {"Unbleached", "1", "C", 20, 20, kOneFit},
    {"Regeneration", "2 1", "C C", 16, -80 * std::log(1 - Saturating(20) / 1500), kOneFit},
    {"RDose", "3 0", "C C", 16, 16, kTwoFits},
    {"Residual", "4 2", "C C", 18, 18, kOneFit},
    {"SecondGlows", "5", "C", -3, -3, kOneFit},
    {"AlphaEfficiency", "6 N", "C C", 0.1, 0.1, kTwoFits},
    {"AlphaGrowth", "7 N", "C", 20 / 1.3, 20 / 1.3, kOneFit},
    {"Slide", "8 1", "C C", 20, 20, kFitAndScale},
    {"Ceramic", "9", "C C", 17, 17, 0},
};

class KnownDose : public testing::TestWithParam<std::tuple<Case, bool>> {};

TEST_P(KnownDose, IsFoundAtOneTemperatureAndOverTheRange) {
  const auto& [analysis, saturating] = GetParam();
  const double expected = saturating ? analysis.saturating : analysis.linear;
  const double tolerance = 0.005 * std::abs(expected);
  LabPc pc;
  WriteDataFile(pc, "DATA\\ALL.DAT", EveryTreatment(saturating ? Saturating : Linear));
  OpenForGrowth(pc.Launch(), "M", "ALL.DAT");
  pc.Press(analysis.keys).Answer("S(INGLE", saturating ? "C 4" : "C 1");

  pc.Press("S").Type("300\r").Press("X").Press(analysis.editor_keys).Await(analysis.comment);
  EXPECT_EQ(
      std::ranges::count(pc.machine().bitmap()->strings(), analysis.comment, &platform::DrawnString::text), 1)
      << "the comment line as a whole";
  pc.Press("G");
  const std::string& page = pc.printed_text();
  const std::size_t result = page.find("ED = ");
  ASSERT_NE(result, std::string::npos);
  EXPECT_NEAR(std::stod(page.substr(result + 5)), expected, tolerance);
  EXPECT_EQ(pc.printed_pictures().size(), 1);

  pc.Press("A C").Answer("Integrated", "C V Y");
  const LogLine range = ReadSolutionLog(pc, "DATA\\ALL.LGF").back();
  EXPECT_NEAR(std::stod(range.at(kLogResult)), expected, tolerance);
  EXPECT_EQ(range.at(kLogNote), "O.K.");
  // First and second glows are slid together unless they are straight.
  EXPECT_EQ(range.size(), analysis.fields != 0 ? analysis.fields : saturating ? kFitAndScale : kTwoFits);
}

INSTANTIATE_TEST_SUITE_P(MultipleAliquots, KnownDose,
                         testing::Combine(testing::ValuesIn(kCases), testing::Bool()), [](const auto& info) {
                           return std::get<Case>(info.param).name +
                                  (std::get<bool>(info.param) ? "Saturating" : "Linear");
                         });

TEST(KnownDose, OfAlphaEfficiencyIsShownWithTheBetaRunsAloneAndPrintedWithBoth) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\ALL.DAT", EveryTreatment(Linear));
  OpenForGrowth(pc.Launch(), "M", "ALL.DAT");
  pc.Press("6 N S").Type("300\r").Press("X").Answer("u-2 ALPHA", "C").Answer("Gy(BETA)", "C");
  pc.Await("Comment: O.K.");
  const auto numbered = [&pc](std::string_view run) {
    return std::ranges::count(pc.machine().bitmap()->strings(), run, &platform::DrawnString::text) > 0;
  };
  EXPECT_TRUE(numbered("34")) << "a beta run at 80 Gy";
  EXPECT_FALSE(numbered("42")) << "an alpha run";
  EXPECT_FALSE(pc.Shows("u-2 ALPHA"));
  pc.Press("G");
  EXPECT_EQ(pc.printed_pictures().size(), 1);
}

/// The natural and five regenerations with their test doses, on a disk that gains 10 % in every cycle. The
/// regenerated signals may scatter, alternately up and down.
void AddSarDisk(std::vector<CurveRun>& runs, int disk, double natural_dose, double test_dose = 5,
                double scatter = 0) {
  double sensitivity = 100;
  double sign = 1;
  const auto shine = [&](double dose_held, double dose_given) -> CurveRun& {
    const double signal =
        sensitivity * Saturating(dose_held) * (dose_given == 0 ? 1 : 1 + (sign = -sign) * scatter);
    CurveRun run = Shine(disk, {0, 0, 40, 0}).Regenerative().Beta(10 * dose_given);
    run.Points([signal](int channel) { return 50 + (channel == 1 ? signal : 0); });
    return runs.emplace_back(run.Subtracted({1, signal, 1}));
  };
  for (const double dose : {0, 4, 8, 16, 32, 64}) {
    shine(dose == 0 ? natural_dose : dose, dose).Natural().Bleached(dose == 0 ? 0 : 0.67, true);
    shine(test_dose, 5).Normalization();
    sensitivity *= 1.1;
  }
}

TEST(KnownSingleAliquotDose, IsRegeneratedOnceTheTestDosesCorrectTheSensitivity) {
  std::vector<CurveRun> runs;
  AddSarDisk(runs, 3, 12);
  AddSarDisk(runs, 5, 25);
  AddSarDisk(runs, 8, 25, 0);
  LabPc pc;
  WriteDataFile(pc, "DATA\\SAR.DAT", runs);
  OpenForGrowth(pc.Launch(), "S R", "SAR.DAT");
  pc.Press("2").Answer("SINGLE ALIQUOT REGENERATIVE (OSL norm)", "C 4 M 4 A").Answer("DISKS", "L V Y");

  EXPECT_THAT(pc.printed_text(), HasSubstr("  8    0.000 +-   0.000   Invalid signal value"));
  EXPECT_TRUE(pc.Shows("for 2 disks"));
  const std::vector<LogLine> log = ReadSolutionLog(pc, "DATA\\SAR.LGF");
  ASSERT_EQ(log.size(), 3 + 2);
  EXPECT_EQ(log[4].at(1), "5");
  EXPECT_NEAR(std::stod(log[3].at(kLogResult)), 12, 0.01);
  EXPECT_NEAR(std::stod(log[4].at(kLogResult)), 25, 0.01);

  // What can be saved is the last disk's solution, once it is one.
  pc.Press("S").Type("8\r").Answer("CAN'T DO IT FOR DISK   8", "C").Await("E)XIT");
  EXPECT_FALSE(pc.Shows("SAV(E SOLUTIONS"));
  pc.Press("N N").Await("(no norm)");
  EXPECT_TRUE(pc.ShowsAt(3, 4, "SINGLE ALIQUOT REGENERATIVE  (no norm) "))
      << "made again, with a blank of its own";
  pc.Press("C 1 S").Type("4\r5\r").Answer("disk 5", "L");
  EXPECT_THAT(pc.printed_text(), testing::ContainsRegex("AT DISK 5\r\nSOLUTION: ED = +1[0-9]\\."));
  pc.Await("SAV(E SOLUTIONS");
}

TEST(KnownSingleAliquotDose, IsPrintedWithTheChiSquareOfItsRegenerationCurve) {
  std::vector<CurveRun> runs;
  AddSarDisk(runs, 3, 12, 5, 0.05);
  LabPc pc;
  WriteDataFile(pc, "DATA\\SAR.DAT", runs);
  OpenForGrowth(pc.Launch(), "S R", "SAR.DAT");
  pc.Press("2").Answer("SINGLE ALIQUOT REGENERATIVE (OSL norm)", "C 4 A").Answer("DISKS", "L");
  // The natural alone is no curve, and has no chi-square of its own.
  EXPECT_THAT(pc.printed_text(),
              testing::ContainsRegex("\r\n  3 +[0-9.]+ \\+- +[0-9.]+   O\\.K\\.  chi\\^2 = [1-9]"));
  // The curves of a measurement file do not say how their disks were preheated.
  EXPECT_THAT(pc.printed_text(), testing::Not(HasSubstr("Thermal treatment")));
}

/// Each cycle of preheat and shine takes away some of every dose given so far.
void AddAdditiveDisk(std::vector<ShortShineRun>& runs, int disk, double sensitivity, double added,
                     int cycles) {
  const auto left_after = [](int cycle) { return 0.6 + 0.4 * std::exp(-0.5 * cycle); };
  for (int cycle = 0; cycle < cycles; ++cycle) {
    double dose = kNaturalDose * left_after(cycle);
    for (int given = 1; given <= cycle; ++given) dose += added * left_after(cycle - given);
    const double signal = sensitivity * dose;
    runs.push_back(ShortShine(disk, signal)
                       .Natural()
                       .Beta(cycle == 0 ? 0 : 10 * added)
                       .Preheat(220, 60)
                       .Subtracted(signal));
  }
}

TEST(KnownSingleAliquotDose, IsExtrapolatedOnceTheUndosedDisksCorrectTheDecay) {
  std::vector<ShortShineRun> runs;
  AddAdditiveDisk(runs, 1, 900, 0, 6);
  AddAdditiveDisk(runs, 2, 1200, 0, 6);
  AddAdditiveDisk(runs, 3, 1100, 10, 6);
  AddAdditiveDisk(runs, 4, 1000, 15, 6);
  LabPc pc;
  WriteAliquotFile(pc, "DATA\\SAA.SAD", runs);
  OpenForGrowth(pc.Launch(), "S A", "SAA.SAD");
  pc.Press("A").Answer("Linear (Fixed %V) [1 exp. decay]", "A").Answer("DISKS", "L V Y");

  EXPECT_THAT(pc.printed_text(), HasSubstr("Thermal treatment: 220C/60sec"));
  const std::vector<LogLine> log = ReadSolutionLog(pc, "DATA\\SAA.LGF");
  ASSERT_EQ(log.size(), 3 + 2);
  for (const int line : {3, 4}) EXPECT_NEAR(std::stod(log[line].at(kLogResult)), kNaturalDose, 0.01);

  pc.Press("S").Type("1\r3\r").Answer("correction table", "X").Answer("SA CYCLE", "D C").Await("I=2.00E1");
}

TEST(KnownSingleAliquotDose, NeedsSomeOfTooManyUndosedDisksDeleted) {
  std::vector<ShortShineRun> runs;
  for (int disk = 0; disk < 11; ++disk) AddAdditiveDisk(runs, disk, 900 + disk, 0, 10);
  AddAdditiveDisk(runs, 11, 1000, 10, 10);
  LabPc pc;
  WriteAliquotFile(pc, "DATA\\SAA.SAD", runs);
  OpenForGrowth(pc.Launch(), "S A", "SAA.SAD");
  pc.Press("A A").Await("Too many data points").Press("S").Type("11\r").Press("X");
  pc.Answer("Too many data points. Can't do it", "D D C").Await("I=2.00E1");

  // The two disks stay out of every later disk and of the report.
  pc.Press("C A").Answer("DISKS", "L").Await("SAV(E SOLUTIONS");
  const std::string& page = pc.printed_text();
  EXPECT_THAT(page, testing::ContainsRegex("Doses \r\n  2 .*\r\n 10 [^\r]*\r\n\r\n_"));
  EXPECT_THAT(page, HasSubstr(" 11   20.000 +-   0.115   O.K."));
}

}  // namespace
}  // namespace ostrabel::test
