// The natural dose must come back from the counts on the wire, by each method that a laboratory would use.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "fitting/growth_solver.h"
#include "reader/operations/carousel.h"
#include "support/reader_lines.h"

namespace ostrabel::simulator {
namespace {

using fitting::FitMethod;
using fitting::GrowthPoint;
using records::SystemType;

// Each test runs once per natural dose on a bench of its own, and must get that dose back using
// only commands and the status lines they bring.
class DoseRecovery : public testing::TestWithParam<double> {
 protected:
  /// The counts of the points `first` to `last` of the curve that the commands give.
  double Integral(std::string_view commands, int first, int last) {
    double sum = 0;
    for (const reader::ReaderStatus& line : test::RunCommands(pc, commands)) {
      // Lines outside the curve can still carry a point number, so the state has to be tested
      // before the range.
      const bool in_curve = reader::IsRamping(line.state) || line.state == reader::ReaderState::kOslShine;
      if (in_curve && line.point_number >= first && line.point_number <= last) sum += line.counts[0];
    }
    return sum;
  }

  void Dose(int disk, double gray) {
    if (gray == 0) return;
    // The exposure is given in seconds, ten per gray, which suits a source of 0.1 Gy per second.
    test::RunCommands(
        pc, fmt::format("MJ{} I{} 0 ", reader::IrradiationPosition(SystemType::kQX50, disk), gray * 10));
  }

  void Preheat(int disk, int celsius) {
    test::RunCommands(pc, fmt::format("A{} R10 W0 0 E{} 10 G1 ", disk, celsius));
  }

  // At 5 degrees per second a point spans 5 degrees, so points 60 to 76 cover 300 to 380 degrees,
  // around the peak near 340. The preheat to 160 degrees clears the peak near 110 first.
  double Glow(int disk) { return Integral(fmt::format("A{} R5 S160 10 E450 0 G1 ", disk), 60, 76); }

  static double Solve(FitMethod method, std::vector<GrowthPoint> first,
                      std::vector<GrowthPoint> second = {}) {
    constexpr auto kType = fitting::FunctionType::kSaturatingExp;
    const fitting::FitResult result = fitting::FitGrowthCurve(
        {method, fitting::ErrorModel::kFixedError, {kType, std::move(first)}, {kType, std::move(second)}});
    // A failed fit is reported here, since its dose alone would not tell why the comparison in the
    // test went wrong.
    EXPECT_EQ(result.status, fitting::FitStatus::kOk);
    return result.ed;
  }

  test::ReaderBench pc{SystemType::kQX50, {}, {.natural_dose = GetParam(), .seed = 7}};
};

TEST_P(DoseRecovery, ByRegenerationWithTestDoses) {
  // Dose, preheat and shine must follow in this order. The ten channels summed are 0.1 s each, and
  // so hold the first second of the shine.
  const auto signal = [&](double gray, int preheat) {
    Dose(3, gray);
    Preheat(3, preheat);
    return Integral("X0 60 34 0 @125 O1 U2048 2 1 ", 1, 10);
  };
  std::vector<GrowthPoint> points;
  std::vector<double> test_signals;
  // The leading 0 adds no dose and so measures the natural signal; the closing 8 repeats an
  // earlier dose after the sensitivity has changed.
  for (const double gray : {0, 4, 8, 16, 32, 64, 8}) {
    // The regenerated signal is stored before the test dose is given, because both use the same
    // disk and the second measurement alters it.
    const double regenerated = signal(gray, 240);
    test_signals.push_back(signal(5, 160));
    points.push_back({gray, regenerated / test_signals.back(), 0.02});
  }
  // The first point, the natural signal, is passed apart from the regenerated ones that make the
  // growth curve.
  EXPECT_NEAR(Solve(FitMethod::kRegenerative, {points[0]}, {points.begin() + 1, points.end()}), GetParam(),
              0.03 * GetParam());
  // Without a real change of sensitivity the test would pass even if the test doses corrected
  // nothing, so a rise of more than a tenth is required.
  EXPECT_GT(test_signals.back() / test_signals.front(), 1.1)
      << "There is no change of sensitivity to correct.";
}

TEST_P(DoseRecovery, ByAddingDosesToManyAliquots) {
  std::vector<GrowthPoint> points;
  for (int disk = 0; disk < 20; ++disk) {
    // Twenty disks share four doses, which makes five disks for each.
    const double gray = std::array{0, 30, 60, 240}[disk % 4];
    Dose(disk, gray);
    const double glow = Glow(disk);
    // The first glow has emptied the disk, so heating it again gives the background alone.
    // Swapping the two would lose the signal.
    const double background = Glow(disk);
    // A second glow after a fixed dose takes out the scatter between the disks.
    Dose(disk, 20);
    points.push_back({gray, (glow - background) / (Glow(disk) - background), 0.02});
  }
  EXPECT_NEAR(Solve(FitMethod::kAdditive, points), GetParam(), 0.1 * GetParam());
}

TEST_P(DoseRecovery, ByAddingDoseToDoseWithShortShines) {
  std::vector<GrowthPoint> points;
  double total = 0;
  // The doses add up on the same three disks, so the points stand at 0, 8, 16, 32, 48, 80 and 128
  // Gy.
  for (const double gray : {0, 8, 8, 16, 16, 32, 48}) {
    points.push_back({total += gray, 0, 0.02});
    for (const int disk : {3, 4, 5}) {
      Dose(disk, gray);
      Preheat(disk, 220);
      // One channel of 0.1 s at low power takes little of the signal, which lets the same disks go
      // on to the next dose.
      points.back().signal += Integral("X0 1 0 0 @125 O1 U410 2 1 ", 1, 1);
    }
  }
  EXPECT_NEAR(Solve(FitMethod::kAdditive, points), GetParam(), 0.1 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(Gray, DoseRecovery, testing::Values(5, 12, 40));

}  // namespace
}  // namespace ostrabel::simulator
