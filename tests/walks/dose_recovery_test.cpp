// The whole road, by keys alone: a sample script on the simulated reader, Compute, and the dose in the log.
// Nothing passes from the samples to the analysis but counts on the wire.
#include <gtest/gtest.h>

#include "support/carousel_pc.h"
#include "support/growth_lab.h"

namespace ostrabel::test {
namespace {

class DoseRecovery : public testing::TestWithParam<double> {
 protected:
  /// Runs the script to its end, and goes back to the main menu.
  void Measure(std::string_view script) {
    pc_.CompileFile(script).Go().AwaitMenu();
    pc_.Press("E").Await(kMainMenu);
  }

  const double natural_dose_ = GetParam();
  CarouselPc pc_{platform::SimulatorSettings{.natural_dose = natural_dose_, .seed = kBenchSamples.seed}};
};

TEST_P(DoseRecovery, BySingleAliquotRegeneration) {
  Measure("SAR.TXT");
  OpenForGrowth(pc_, "S R", "SAR.DAT");
  // A saturating exponential, weighted by the counts.
  pc_.Press("2 C 4 M 4 A").Answer("DISKS", "C V Y");

  const std::vector<LogLine> log = ReadSolutionLog(pc_, "DATA\\SAR.LGF");
  ASSERT_EQ(log.size(), 3 + 4);
  for (const LogLine& disk : std::span(log).last(4)) {
    EXPECT_EQ(disk.at(kLogNote), "O.K.");
    EXPECT_NEAR(std::stod(disk.at(kLogResult)), natural_dose_, 0.03 * natural_dose_) << "disk " << disk.at(1);
  }
}

TEST_P(DoseRecovery, ByAdditiveDoseTl) {
  Measure("TLADD.TXT");
  OpenForGrowth(pc_, "M", "TLADD.DAT");
  // Disks differ by a fraction of their light, so the errors grow with the signal. The range is the plateau.
  pc_.Press("1 C 4 M 3").Type("100\r").Press("R").Type("300\r370\r");
  pc_.Answer("SOLUTION", "C").Answer("Integrated", "C V Y");

  const LogLine range = ReadSolutionLog(pc_, "DATA\\TLADD.LGF").back();
  EXPECT_EQ(range.at(kLogNote), "O.K.");
  // Near saturation the extrapolation widens the scatter of the disks: the dose stands within three of its
  // own errors, and those are small.
  const double error = std::stod(range.at(kLogError));
  EXPECT_NEAR(std::stod(range.at(kLogResult)), natural_dose_, 3 * error);
  EXPECT_LT(error, 0.10 * natural_dose_);
}

INSTANTIATE_TEST_SUITE_P(Gray, DoseRecovery, testing::Values(5, 12, 40),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

}  // namespace
}  // namespace ostrabel::test
