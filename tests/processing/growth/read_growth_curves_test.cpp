/*
 * Runs ReadGrowthCurves on written data files while the test plays the user, who discards runs or
 * disks and reads the table of possible analyses. The fixture opens a file, starts the reading and
 * keeps its result, which is looked at after Finish. Multiple, additive and regenerative data each
 * have their own rule for what makes an analysis possible.
 */
#include "processing/growth/read_growth_curves.h"

#include <gmock/gmock.h>

#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

using namespace test;
using testing::ElementsAre;

class GrowthReading : public testing::Test {
 protected:
  // Returns the machine so that the keys can be chained to it. The result of an earlier reading is
  // replaced, while the computation state is carried over to the next.
  TestPc& Start(const std::string& path) {
    lab.Open(path);
    return pc.Start([this] { data = ReadGrowthCurves(lab.workspace, state); });
  }
  // Collects the columns of a row that hold a star, so a star too many fails the comparison just
  // as a missing one does.
  std::vector<int> Stars(int row) {
    std::vector<int> columns;
    for (int col = 15; col <= 52; ++col) {
      if (pc.ShowsAt(row, col, "*")) columns.push_back(col);
    }
    return columns;
  }

  ComputeState state;
  std::optional<GrowthData> data;
  TestWorkspace lab;
  TestPc& pc = lab.pc;
};

TEST_F(GrowthReading, StarsEachAnalysisUnderTheTreatmentsThatHaveItsRuns) {
  std::vector runs = {Glow(1).Natural(),
                      Glow(2).Natural().Gamma(100),
                      Glow(3).Natural().Gamma(100).Bleached(30, true, "NONE"),
                      Glow(4).Natural().Gamma(200).Bleached(30, true, "NONE"),
                      Glow(5).Natural().Bleached(60, false),
                      Glow(6).Natural().Gamma(100).Bleached(60, false),
                      Glow(7).Natural().Alpha(100),
                      Glow(1).Beta(100),
                      Glow(2).Beta(200)};
  for (CurveRun& run : runs) run.Subtracted({-1, 0, 0}, [](int) { return 100; });
  WriteDataFile(pc, "A.DAT", runs);

  Start("A.DAT").Answer("DESELECT  runs to DISCARD", "C").Await("GROWTHCURVE ANALYSES POSSIBLE");
  EXPECT_TRUE(pc.ShowsAt(5, 59, " 1)    30 minNONE"));
  const std::vector<int> rows[] = {{50}, {18, 48}, {16, 48}, {18, 48}, {50}, {50}, {50}, {16, 48, 50}};
  for (int row = 6; const auto& stars : rows) EXPECT_EQ(Stars(row++), stars) << pc.Picture();
  pc.Press("Space").Finish();
  EXPECT_TRUE(data->possible.gamma.slide() && data->possible.beta.second_glows.unbleached);
  // No natural run has a beta dose, so the beta runs serve only as second glows.
  EXPECT_FALSE(data->possible.beta.unbleached || data->possible.gamma.ceramic());

  // Run 1 is the only unbleached one with a gamma dose, and without it just the natural is left.
  Start("A.DAT").Press("S \"1\" Enter D C Space").Finish();
  EXPECT_FALSE(data->possible.gamma.unbleached);
  CleanHouse(lab.workspace);
  // Discarding lasts only until CleanHouse, which selects the run again.
  EXPECT_TRUE(lab.data.runs()[1].selected);
}

TEST_F(GrowthReading, AdditiveDisksNeedThreeCorrectionCyclesAndStandInTheOrderOfTheirSignals) {
  lab.mode.aliquots = files::AliquotMode::kSingleAdditive;
  std::vector runs = {ShortShine(1, 0).Subtracted(90), ShortShine(1, 0).Beta(10).Subtracted(99),
                      ShortShine(2, 0).Subtracted(50), ShortShine(2, 0).Beta(10).Subtracted(60)};
  for (const int cycles : {1, 2, 3}) {
    // The list grows with each pass, so disk 7 has been measured once, twice and then three times
    // when the file is written again.
    runs.push_back(ShortShine(7, 0).Subtracted(100 - cycles));
    WriteAliquotFile(pc, "A.SAD", runs);
    Start("A.SAD").Answer("DESELECT disks to DISCARD", "C");
    EXPECT_EQ(pc.ShowsAt(13, 3, "Single aliquot"), cycles == 3);
    pc.Press("Space").Finish();
  }
  // Disk 2 comes first because its natural signal of 50 is below the 90 of disk 1. Disk 7 only
  // supplies the correction and is not in the grid.
  EXPECT_THAT(data->grid().disks(), ElementsAre(2, 1));
}

TEST_F(GrowthReading, AnUnfinishedDiskHoldsBackRegenerationEvenWhenDiscarded) {
  lab.mode = {files::AliquotMode::kSingleRegenerative, true};
  const auto shine = [](int disk) { return Shine(disk, {0, 60, 34, 0}).Regenerative(); };
  // Disk 5 has a natural signal but no regenerated one, which makes it the unfinished disk.
  WriteDataFile(pc, "A.DAT", {shine(4).Natural().Bleached(1, true), shine(4).Beta(50), shine(5).Natural()});

  Start("A.DAT").Press("C").Answer("S.A.Regener.", "Space").Finish();
  EXPECT_FALSE(data->possible.beta.regeneration.bleached());
  Start("A.DAT").Press("S \"5\" Enter D C Space").Finish();
  EXPECT_FALSE(data->possible.beta.regeneration.bleached());
  // The discarded disk is gone from the grid, yet the analysis above is still held back.
  EXPECT_THAT(data->grid().disks(), ElementsAre(4));
  EXPECT_EQ(state.channels.background, (records::ChannelRange{85, 93}));
}

}  // namespace
}  // namespace ostrabel::processing
