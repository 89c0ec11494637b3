/*
 * Opens data files for analysis and checks what the opening shows, creates and leaves alone. The
 * files are written directly to the data directory, some without their .SUB companion, with a
 * wrong spacing, too many runs or a record cut short. The walks then follow the synopsis into the
 * menu for the method, and where files matter read them back afterwards. Two of them compare the
 * measured file byte for byte, since opening and subtracting may change only the companion.
 */
#include <gmock/gmock.h>

#include "support/data_files.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

using ::testing::HasSubstr;

// Each glow is followed directly by its background on the same disk. The remark gives every run a
// visible end in the printed synopsis.
std::vector<CurveRun> TwoGlowsWithBackgrounds() {
  std::vector runs = {Glow(1).Natural(), Glow(1).Background(), Glow(2).Natural().Beta(100),
                      Glow(2).Background()};
  for (CurveRun& run : runs) run.Remark("x");
  return runs;
}

TEST(OpenForAnalysis, PrintsTheSynopsisAndMakesTheMissingCompanion) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\A.DAT", TwoGlowsWithBackgrounds(), {.place_holders = 2, .companion = false});
  // Kept to show at the end that making the companion has not touched the curves.
  const auto before = pc.ReadBytes("DATA\\A.DAT");

  pc.Launch({"DEBUGCOM"}).Press("C M F \"A.DAT\" Enter C").Await("File synopsis. C(ontinue");
  // The news comes after the scan, and stands on the status lines until the synopsis covers them.
  pc.machine().TakeKey({'P'});
  pc.Await("No C:\\LAB\\DATA\\A.SUB data file, will make one.");
  EXPECT_TRUE(pc.ShowsAt(5, 31, "No C:\\LAB\\DATA\\A.SUB data file, will make one."));
  EXPECT_TRUE(pc.ShowsAt(6, 31, "Making .SUB file for A.DAT"));
  pc.Await("SYNOPSIS OF A.DAT");
  EXPECT_TRUE(pc.ShowsAt(4, 2, "  1 BG"));
  // The second glow's 100 seconds at 0.10 Gy a second are the 1.00E1 Gy shown here and in the
  // printout.
  EXPECT_TRUE(pc.ShowsAt(5, 2, "  2 N+1.00E1gB"));
  pc.Press("C G").Await("Compute (raw data only)");
  EXPECT_TRUE(pc.ShowsAt(1, 1, "A.DAT open "));
  pc.Press("E");
  EXPECT_EQ(pc.Exit(), 0);

  // The new companion is filled with zeroes, 800 bytes for each of the two glows, as nothing has
  // been subtracted yet.
  EXPECT_EQ(pc.ReadBytes("DATA\\A.SUB"), std::vector<std::uint8_t>(1600));
  EXPECT_EQ(pc.ReadBytes("DATA\\A.DAT"), before);
  const std::string printed = pc.ReadText("PRINTER.TXT");
  EXPECT_THAT(printed, HasSubstr("\n 5C SPACING,      0.10Gy/sec Sr-90         0.10u-2/secAm-241\r\n"));
  EXPECT_THAT(printed,
              HasSubstr("\n  0   1    0    N                   21-Dec-1998     0.0min       (none  ) x\r\n"
                        "  1   1    0   Background           21-Dec-1998     0.0min       (none  ) x\r\n"
                        "  2   2    1    N+ 1.00E1 Gy BETA   21-Dec-1998     0.0min       (none  ) x\r\n"
                        "  3   2    1   Background           21-Dec-1998     0.0min       (none  ) x\r\n"));
}

TEST(OpenForAnalysis, TheOpenFileIsCalledOslDataByItsLastCurve) {
  LabPc pc;
  // The two files have the same runs in opposite order, so only the last curve can account for the
  // different titles.
  WriteDataFile(pc, "DATA\\MIX.DAT", {Glow(1).Natural(), Shine(2, {0, 2, 2, 0}).Natural()});
  WriteDataFile(pc, "DATA\\XIM.DAT", {Shine(2, {0, 2, 2, 0}).Natural(), Glow(1).Natural()});
  pc.Launch().Press("C M F \"MIX\" Enter C").Answer("File synopsis. C(ontinue", "C").Await("SYNOPSIS OF");
  pc.Press("C").Await("Compute (raw data only)");
  EXPECT_TRUE(pc.ShowsAt(1, 1, "MIX.DAT open: OSL data"));
  pc.Press("F F \"XIM\" Enter C").Answer("File synopsis. C(ontinue", "C").Await("SYNOPSIS OF");
  pc.Press("C").Await("Compute (raw data only)");
  EXPECT_TRUE(pc.ShowsAt(1, 1, "XIM.DAT open "));
  pc.Press("E");
  EXPECT_EQ(pc.Exit(), 0);
}

TEST(OpenForAnalysis, ARefusedFileLeavesAMenuThatOpensAnother) {
  LabPc pc;
  auto runs = TwoGlowsWithBackgrounds();
  // One run among four with a spacing of 10 is enough to refuse the whole file, and a refused file
  // gets no companion either.
  runs[2].record.point_spacing = 10;
  WriteDataFile(pc, "DATA\\A.DAT", runs, {.companion = false});
  WriteDataFile(pc, "DATA\\BIG.DAT", std::vector(401, Glow(1).Natural()));

  pc.Launch().Press("C M F \"A\" Enter C C").Answer("WRONG SPACING: 10, NOT 5..click", "Space L");
  EXPECT_FALSE(pc.Shows("A.DAT open"));
  EXPECT_FALSE(pc.Exists("DATA\\A.SUB"));

  // After the refusal the menu still works: it reports a missing file and then opens a good one.
  pc.Press("F F \"none\" Enter C").Answer("I/O error   2 in attempt to open file.", "Space");
  pc.Press("F \"big\" Enter C C P").Await("Only the first 400 runs");
  // BIG has 401 runs. Numbered from 0, the last one taken is 399.
  EXPECT_TRUE(pc.ShowsAt(22, 62, "399 N"));
  pc.Press("C").Answer("BIG.DAT open", "E");
  EXPECT_EQ(pc.Exit(), 0);
}

TEST(OpenForAnalysis, AFileCutInTheMiddleOfARecordOpensWithItsWholeRuns) {
  LabPc pc;
  std::vector<CurveRun> runs;
  for (int disk = 1; disk <= 6; ++disk) {
    // The glow rises by 10 a point over a flat background of 100, so the net curve at point i is
    // 10 * i.
    runs.push_back(Glow(disk).Natural().Points([](int i) { return 100 + 10 * i; }));
    runs.push_back(Glow(disk).Background().Points([](int) { return 100; }));
  }
  WriteDataFile(pc, "DATA\\CUT.DAT", runs, {.companion = false});
  // The night stopped while it wrote the first glow of disk 6.
  pc.WriteFile("DATA\\CUT.DAT",
               pc.ReadText("DATA\\CUT.DAT").substr(0, 10 * records::CurveRecord::kSize + 500));
  const auto measured = pc.ReadBytes("DATA\\CUT.DAT");

  pc.Launch().Press("C M F \"CUT.DAT\" Enter C C").Await("SYNOPSIS OF CUT.DAT");
  EXPECT_FALSE(pc.Shows("ERROR IN READING RECORD"));
  EXPECT_TRUE(pc.Shows("  9 BG"));
  pc.Press("C").Answer("Compute (raw data only)", "S").Answer("First-time subtraction", "S");
  pc.Await("Re-do subtraction");
  const std::vector<records::SubtractedRecord> net = StoredSubtracted(pc, "DATA\\CUT.SUB");
  // Runs 0 to 9 are whole and make five pairs. The cut glow of disk 6 is left out, and the last
  // net curve is that of disk 5, with 10 * 50 = 500 at point 50.
  ASSERT_EQ(net.size(), 5);
  EXPECT_EQ(net[4].values[50], 500);
  pc.Press("E E");
  EXPECT_EQ(pc.Exit(), 0);
  // The torn end stays in the file too: subtracting writes only to the companion.
  EXPECT_EQ(pc.ReadBytes("DATA\\CUT.DAT"), measured);
}

TEST(OpenForAnalysis, EachMethodGetsItsOwnFilesSynopsisAndMenu) {
  LabPc pc;
  // A common base for the three regenerative runs. Each is made from a copy, so what is set on one
  // does not reach the next.
  const CurveRun shine = Shine(7, {0, 4, 0, 0}).Regenerative().Subtracted({-1, 9, 8});
  WriteDataFile(pc, "DATA\\SAR.DAT",
                {CurveRun(shine).Natural(), CurveRun(shine).Beta(50), CurveRun(shine).Natural().Beta(1500)});
  WriteDataFile(pc, "DATA\\TL.DAT", {Glow(1).Subtracted({-1})});
  WriteAliquotFile(pc, "DATA\\SAA.SAD",
                   {ShortShine(3, 90).Beta(125).Preheat(220, 10), ShortShine(3, 5).Background()});

  pc.Launch().Press("C M");
  // The file list depends on the method: this one leaves out the regenerative file, and the
  // regenerative list below leaves out the glow file.
  EXPECT_FALSE(pc.Shows("SAR     .DAT"));
  pc.Press("Down Down C C C").Await("TL.DAT open ").Answer("Normalize", "E");

  pc.Press("C S R");
  EXPECT_FALSE(pc.Shows("TL      .DAT"));
  // At 0.10 Gy a second the 50 seconds are the test dose of 5.0, and the 1500 seconds the
  // regeneration dose of 150. The natural run stands as 0.0.
  pc.Press("Down Down C C").Answer("  7  tst: 5.0;  rgn: 0.0, 150 ", "C").Await("SAR.DAT open: OSL data");
  EXPECT_TRUE(pc.ShowsAt(10, 16, "Growthcurve"));
  // This method's menu offers a growth curve but no subtraction.
  EXPECT_FALSE(pc.Shows("Subtract"));

  // The aliquot's line shows disk 3, its preheat of 220C for 10 s, and 12.5 for the 125 seconds of
  // beta.
  pc.Press("E C S A Down Down C C")
      .Answer("  3  220C/10s   v 12.5, H ", "C")
      .Answer("Single Aliquot Compute", "E");
  EXPECT_EQ(pc.Exit(), 0);
}

}  // namespace
}  // namespace ostrabel::test
