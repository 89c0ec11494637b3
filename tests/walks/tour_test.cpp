// The five-minute tour of the README, key for key: the starter lab's additive-dose script on the simulated
// reader, its data file subtracted and solved in Compute, and the dose taken by hand to the age form.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>

#include "support/growth_lab.h"

namespace ostrabel::test {
namespace {

/// What the README has the operator type into the age form after the dose and its error, in its order.
constexpr std::string_view kSampleAndSurroundings =
    "0\r0\r0.1\r0.01\r0.8\r0\r0\r0.2\r0.8\r0.2\r2\r1\r15\r0.8\r0\r0\r0.2\r0\r0\r2\r0\r";
/// Of those values with the starter lab's constants, in mrad/a.
constexpr double kDoseRate = 415.69;

TEST(Tour, LeadsFromTheStarterLabToAnEquivalentDoseAndAnAge) {
  LabPc pc;
  pc.PowerOn().Answer("any other key continues", "Space");

  pc.Answer(kMainMenu, "R F \"TLADD.TXT\" Enter C");
  pc.Answer("CHANGE PARAMETERS FOR", "E").Answer("SET IRRAD DATE!", "C");
  pc.Answer("Compile script", "C").Answer("Status: compiled", "G");
  pc.Answer("START FROM BEGINNING OF PROGRAM?", "Y").Answer("AUTO OPEN:DATA\\TLADD.DAT OK?", "Y");
  pc.Answer("Go/continue", "G").Answer("Load batch #1 disks 0-19", "Space");
  pc.Answer("Exit with EOF", "E");

  pc.Answer(kMainMenu, "C M F \"TLADD.DAT\" Enter C").Answer("File synopsis", "C");
  pc.Answer("SYNOPSIS OF TLADD.DAT", "C").Answer("Growthcurve", "S");
  pc.Answer("SUBTRACT TLADD.DAT", "S").Answer("Re-do subtraction", "E");

  pc.Answer("Growthcurve", "G").Answer("DESELECT", "C").Answer("ANALYSES POSSIBLE", "Space");
  pc.Answer("ENTER CHOICE", "1").Answer("C(HANGE TYPE OF FIT", "C 4 M 3").Type("5\r");
  pc.Answer("Saturating exp. (5.0% Fixed %E)", "R").Type("300\r370\r");
  pc.Answer("SOLUTION", "C").Await("Integrated");
  EXPECT_TRUE(pc.Shows("Comment: O.K."));
  pc.Press("C").Answer("SAV(E SOLUTIONS", "V").Answer("Current log file: TLADD.LGF", "Y");

  const LogLine range = ReadSolutionLog(pc, "DATA\\TLADD.LGF").back();
  ASSERT_EQ(range.at(0), "Range");
  EXPECT_EQ(range.at(kLogNote), "O.K.");
  const double dose = std::stod(range.at(kLogResult));
  EXPECT_NEAR(dose, kBenchSamples.natural_dose, 0.1 * kBenchSamples.natural_dose);
  EXPECT_LT(std::stod(range.at(kLogError)), 0.1 * dose);

  pc.Press("E E E").Answer(kMainMenu, "A").Answer("Hit a key to go to the form", "Space");
  // The form takes doses in rad.
  const std::string rad = fmt::format("{:.1f}", 100 * dose);
  pc.Type("DUNE1\rNNNN" + rad + "\r" + fmt::format("{:.1f}\r", 100 * std::stod(range.at(kLogError))));
  pc.Type(kSampleAndSurroundings);
  const std::string age_line = pc.TextAt(2, 41, 40);
  ASSERT_EQ(age_line.substr(0, 13), "  Age (years)") << pc.Picture();
  EXPECT_NEAR(std::stod(age_line.substr(13)), 1000 * std::stod(rad) / kDoseRate, 0.1);
  EXPECT_TRUE(pc.ShowsAt(3, 41, "  Total mrad/a  415.69")) << pc.Picture();

  pc.Press("E");
  EXPECT_EQ(pc.Exit(), 0);
}

}  // namespace
}  // namespace ostrabel::test
