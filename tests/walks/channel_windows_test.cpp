// The windows typed for the single-aliquot regenerative analysis choose the channels that its signals are
// summed over, and so its dose.
#include <gmock/gmock.h>

#include "support/growth_lab.h"

namespace ostrabel::test {
namespace {

/// Shines of 20 channels of 0.1 s, with 10 counts of background in each and 20 more in channel 16. The light
/// is in the first two channels, where that of the natural decays more slowly than that of the doses given.
/// Net of the background in channels 16 to 20, channel 1 holds 80 counts per Gy and the natural 800; channels
/// 1 and 2 together hold 120 per Gy and the natural 1560.
std::vector<CurveRun> SarDisk() {
  std::vector<CurveRun> runs;
  const auto shine = [&runs](double first, double second, double dose) -> CurveRun& {
    CurveRun run = Shine(4, {0, 20, 0, 0}).Regenerative().Beta(10 * dose);
    run.Points([=](int channel) {
      return 10 + (channel == 1 ? first : channel == 2 ? second : channel == 16 ? 20 : 0);
    });
    return runs.emplace_back(run.Subtracted({1, first}));
  };
  shine(804, 764, 0).Natural();
  shine(504, 252, 5).Normalization();
  for (const double dose : {5, 10, 20}) {
    shine(80 * dose + 4, 40 * dose + 4, dose).Natural().Bleached(0.67, true);
    shine(504, 252, 5).Normalization();
  }
  return runs;
}

double PrintedDose(TestPc& pc) {
  const std::string& page = pc.printed_text();
  const std::size_t result = page.rfind("ED = ");
  return result == std::string::npos ? 0 : std::stod(page.substr(result + 5));
}

TEST(ChannelWindows, TypedTimesGoToChannelEdgesAndTheDoseFollowsTheirSignals) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\SAR.DAT", SarDisk());
  OpenForGrowth(pc.Launch(), "S R", "SAR.DAT");
  pc.Press("2").Answer("SINGLE ALIQUOT REGENERATIVE (OSL norm)", "L").Await("Channels for computations");

  // Halfway between two edges, a time goes to the earlier one: the light is the first channel's alone.
  pc.Press("L").Type("0\r0.15\r").Press("B").Type("1.55\r2\r");
  EXPECT_TRUE(pc.ShowsAt(15, 36, "L(um channel   0.00 to    0.10"));
  EXPECT_TRUE(pc.ShowsAt(16, 36, "B(GD channel   1.50 to    2.00"));
  pc.Press("E S").Type("4\r").Answer("WHAT NOW?", "P");
  EXPECT_NEAR(PrintedDose(pc), 10, 0.001);

  // With the second channel too, the natural's slower light counts for more.
  pc.Press("L L").Type("0\r0.2\r").Press("E S").Type("4\r").Answer("WHAT NOW?", "P");
  EXPECT_NEAR(PrintedDose(pc), 13, 0.001);
}

}  // namespace
}  // namespace ostrabel::test
