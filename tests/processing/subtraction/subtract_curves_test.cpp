/*
 * Checks background subtraction for glow curves, shine curves and short shines on single aliquots,
 * from the choice of background to the stored result and the screen on the way. The fixture writes
 * a file, opens it and starts the menu; a test types its answers and reads the net curves from
 * A.SUB, or the net signals from A.SAB. The tests of short shines set the mode, write their own
 * file, open it and rebuild the aliquot table before starting the menu. Faults are produced by
 * cutting a file short after it was opened or by a callback at each write.
 */
#include "processing/subtraction/subtract_curves.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

using namespace test;

CurveRun Flat(int disk, double counts) {
  return Glow(disk).Points([counts](int) { return counts; });
}

class Subtraction : public testing::Test {
 protected:
  TestPc& Start(const std::vector<CurveRun>& runs) {
    WriteDataFile(pc, "A.DAT", runs);
    lab.Open("A.DAT");
    return Start();
  }
  // Starts the menu on whatever file is already open, as the tests of short shines need.
  TestPc& Start() {
    return pc.Start([this] { SubtractCurves(lab.workspace); });
  }
  // The companion has no records for background runs, so with backgrounds in the file a record
  // number is not a run number.
  records::Curve Net(int record) { return StoredSubtracted(pc, "A.SUB").at(record).values; }

  TestWorkspace lab;
  // Refers into lab, so lab has to stay above it.
  TestPc& pc = lab.pc;
};

TEST_F(Subtraction, AGlowTakesTheNextBackgroundOfItsDiskElseTheOneBeforeElseTheOperators) {
  // Run 0 is a background of 1 and run 2 one of 2, so 98 or 99 tells which was used. The
  // background of disk 2 is a shine and no use to a glow.
  Start({Flat(1, 1).Background(), Flat(1, 100), Flat(1, 2).Background(), Flat(1, 100), Flat(2, 100),
         Shine(2, {0, 4, 0, 0}).Background(), Shine(3, {0, 4, 0, 0}).Subtracted({-1, 9, 8, 7}),
         Flat(4, 100)});
  pc.Press("S").Await("No BG for disk  2. Use what run?");
  // The question comes when the disk's turn does, after the pairs before it.
  EXPECT_TRUE(pc.ShowsAt(13, 26, " 2 Subtracted from  3"));
  EXPECT_TRUE(pc.ShowsAt(19, 22, "   2   1"));
  // Run 1 is a glow and run 5 a shine, so both are refused; run 0 is accepted. The Y then covers
  // disk 4 without another question.
  pc.Type("1\r5\r0\r")
      .Answer("Use this for all BG-less TL runs?", "Y")
      .Answer("Re-do subtraction", "E")
      .Finish();

  // Records 0, 1, 2 and 4 are runs 1, 3, 4 and 7. Run 1 takes the next background, run 3 has none
  // after it and goes back to run 2, and the other two get the operator's run 0. Record 3 is the
  // shine, which this pass must leave as it was.
  EXPECT_THAT((std::array{Net(0)[50], Net(1)[50], Net(2)[50], Net(4)[50]}),
              testing::ElementsAre(98, 98, 99, 99));
  EXPECT_EQ(Net(3), (records::Curve{-1, 9, 8, 7}));
}

// What a disk was given after its last glow is stored as a background that reached no second point. The glow
// before it pairs as though it were not there, and the operator cannot pick it.
TEST_F(Subtraction, ATreatmentRunIsTheBackgroundOfNoGlow) {
  const CurveRun treatment = Flat(1, 90).Background().LastPoint(0).Beta(100);
  Start({Flat(1, 100), Flat(1, 2).Background(), Flat(1, 100), treatment, Flat(2, 100),
         Flat(2, 90).Background().LastPoint(0)});
  pc.Press("S").Await("No BG for disk  2. Use what run?");
  EXPECT_TRUE(pc.ShowsAt(13, 26, " 1 Subtracted from  2"));
  EXPECT_FALSE(pc.ShowsAt(19, 22, "   3   1"));
  // Run 3 is the treatment and is refused; run 1 is accepted.
  pc.Type("3\r1\r")
      .Answer("Use this for all BG-less TL runs?", "N")
      .Answer("Re-do subtraction", "E")
      .Finish();
  EXPECT_THAT((std::array{Net(0)[50], Net(1)[50], Net(2)[50]}), testing::ElementsAre(98, 98, 98));

  // With a treatment as the sole background there is nothing to subtract, and no companion data
  // may appear.
  Start({Flat(1, 100), treatment}).Press("S").Answer("no TL background run", "Space E").Finish();
  EXPECT_FALSE(lab.data.subtracted_data_present());
}

TEST_F(Subtraction, EachPairIsReportedAsItIsSubtracted) {
  const auto shifted = [](double shift) {
    return Flat(1, 2).Background().With([shift](auto& r) { r.set_shift(shift); });
  };
  Start({Flat(1, 9), shifted(-5), Flat(1, 9), shifted(0), Flat(1, 9), shifted(0)});
  // What the screen shows as each subtracted curve is written.
  std::vector<std::string> shown;
  // Used as a probe here, not as a fault: it is called at each write, copies the screen and
  // returns kOk, so the writing goes on.
  lab.console.files().SetWriteFault([&] {
    shown.push_back(pc.TextAt(13, 26, 40) + "|" + pc.TextAt(14, 26, 50));
    return platform::IoCode::kOk;
  });
  pc.Press("S E").Finish();
  // Guards the indexes below. Entry 1 shows the report of the first pair and entry 2 that of the
  // second.
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(shown[1],
            " 1 Subtracted from  0 Shift is      0.0C|-5.000E+0000C shift between BGRUN#  1 and TLRUN# 0");
  // Cleared 45 wide, which leaves the end of a longer line.
  EXPECT_EQ(shown[2], " 3 Subtracted from  2 Shift is      0.0C|" + std::string(45, ' ') + "UN# 0");
}

TEST_F(Subtraction, AppliesDeadTimeFilterFactorAndTheBackgroundsOwnShift) {
  lab.parameters.dead_time_correction = true;
  // One spike in each curve makes the steps separable: the glow's at point 50 and the background's
  // at point 20, moved by -10C, which is two points.
  Start({Glow(1).Points([](int i) { return i == 50 ? 50000 : 0; }).Subtracted({-2.5}),
         Glow(1).Background().Points([](int i) { return i == 20 ? 30 : 0; }).With([](auto& r) {
           r.set_shift(-10);
         })});
  pc.Press("F 1").Answer("Filter:  3 pt. boxcar", "F Space S E").Finish();

  const records::Curve net = Net(0);
  // The stored -2.5 comes back positive once the factor has been applied.
  EXPECT_THAT(std::span(net).first(3), testing::ElementsAre(2.5, 0, 1));
  // The dead time raises 50000 to 50000 / 0.995 = 50251.256, the boxcar spreads a third of it to
  // each of points 49 to 51, and the factor divides by 2.5.
  EXPECT_NEAR(net[51], 50251.256 / 3 / 2.5, 1e-3);
  // The background's 30 becomes 10 at points 19 to 21, then moves down to 17 to 19; divided by 2.5
  // and subtracted it is -4. The same two points shorten the net curve from 99 to 97.
  EXPECT_NEAR(net[17], -4, 1e-3);
  EXPECT_EQ(lab.data.runs()[0].subtracted_length, 97);
}

TEST_F(Subtraction, AutoShiftAlignsGlowsByTheIncandescenceOfTheirBackgrounds) {
  // Flat at 50 up to the given point, then steeply rising, like the glow of a hot heater plate.
  // The starts at 80 and 82 are 10C apart.
  const auto rising_from = [](int disk, int point) {
    return Glow(disk).Background().Points([point](int i) { return 50 + 1000 * std::max(i - point, 0); });
  };
  Start(
      {Flat(1, 9), rising_from(1, 80), Flat(2, 9), Flat(2, 50).Background(), Flat(3, 9), rising_from(3, 82)});
  // The flat background of disk 2 never rises, so it is left out of the average and its shift is
  // 0. The other two lie 5C on either side of 445C and are shifted by 5 and -5 to meet there.
  pc.Press("A").Answer(" 2 BG's  Average Temp= 445.0", "Space");
  EXPECT_TRUE(pc.ShowsAt(4, 1, " 1  1  5.0   3  2  0.0   5  3 -5.0"));
  pc.Press("Space S E").Finish();
  // Element 1 of a net glow curve holds the shift that was used.
  EXPECT_THAT((std::array{Net(0)[1], Net(1)[1], Net(2)[1]}), testing::ElementsAre(5, 0, -5));
}

TEST_F(Subtraction, AFileWithoutTheRunsThatItNeedsGetsAMessage) {
  Start({Flat(1, 9)})
      .Press("S")
      .Answer("no TL background run", "Space A")
      .Answer("not advised", "Space E")
      .Finish();
  EXPECT_FALSE(lab.data.subtracted_data_present());
  Start({Flat(1, 9).Background()}).Press("M").Answer("no glow curve", "Space E").Finish();
}

TEST_F(Subtraction, AReadErrorIsShownEndsTheMenuAndLeavesACompanionThatOpens) {
  Start({Flat(1, 9), Flat(1, 2).Background(), Flat(2, 9), Flat(2, 2).Background()});
  // Cut after opening, so the run table still lists four runs while the file holds three. The
  // first pair can be read; the background of disk 2 cannot.
  std::filesystem::resize_file(pc.HostPath("A.DAT"), 3 * records::CurveRecord::kSize);
  pc.Press("S").Await(" READ ERR#100  hit key or Click");
  EXPECT_FALSE(pc.Shows("completed"));
  pc.Press("Space").Finish();
  EXPECT_TRUE(lab.data.io_failed());
  lab.Open("A.DAT");
  // 9 - 2 = 7: the pair done before the error was stored, and the companion opens with it.
  EXPECT_EQ(lab.data.runs()[0].peak_height, 7);
}

TEST_F(Subtraction, ADisksMeasuredBackgroundIsItsCountsOverAllThePointsOfItsShine) {
  // A hundred points of 100 ms: the curve keeps 99 of them, but the counts are of all 10 s.
  const auto points = [](records::TimeBasePoints counts) {
    return [counts](records::AliquotRecord& r) { r.time_bases = {.points = counts}; };
  };
  lab.mode.aliquots = files::AliquotMode::kSingleAdditive;
  WriteAliquotFile(pc, "A.SAD",
                   {ShortShine(5, 1000).With(points({0, 0, 2, 0})),
                    ShortShine(5, 300).Background().With(points({0, 100, 0, 0}))});
  lab.Open("A.SAD");
  ASSERT_FALSE(Failed(lab.data.RebuildAliquotTable()));
  // The table holds a background as a rate: 300 counts in 100 points of 100 ms are 30 a second.
  EXPECT_EQ(lab.data.aliquots()[0].group.runs[1].signal, 30);
  Start().Press("S E").Finish();
  // The shine has two points of one second, so it loses 2 * 30.
  EXPECT_EQ(StoredAliquotSubs(pc, "A.SAB").at(0).signal(), 1000 - 2 * 30);
}

TEST_F(Subtraction, AReadErrorEndsAManualPassOfShortShinesButOnlyTheOthersEndTheMenu) {
  lab.mode.aliquots = files::AliquotMode::kSingleAdditive;
  WriteAliquotFile(pc, "A.SAD", {ShortShine(5, 1000), ShortShine(3, 500), ShortShine(3, 400)});
  lab.Open("A.SAD");
  ASSERT_FALSE(Failed(lab.data.RebuildAliquotTable()));
  Start().Await(" SAA OSL BG SUBTRACTION ");
  // The table was built from three records, so the pass goes on to a third that is no longer in
  // the file. The cut must come after RebuildAliquotTable, which reads them.
  std::filesystem::resize_file(pc.HostPath("A.SAD"), 2 * records::AliquotRecord::kSize);
  pc.Type("M50\rYY").Answer(" READ ERR#100  hit key or Click", "Space").Await(" SAA OSL BG SUBTRACTION ");
  pc.Press("R").Answer(" READ ERR#100  hit key or Click", "Space").Finish();
  EXPECT_TRUE(lab.data.io_failed());
}

TEST_F(Subtraction, AWriteErrorEndsEachKindOfPassAndKeepsTheRecordsBeforeIt) {
  // Arms a fault that lets one record through, types the keys of a pass, and expects the error to
  // end both the pass and the menu. It takes the fault away again so that the next part can write
  // its files.
  const auto fail_at_second_record = [&](std::string_view keys) {
    lab.console.files().SetWriteFault([left = 1]() mutable {
      return left-- > 0 ? platform::IoCode::kOk : platform::IoCode::kDiskWriteError;
    });
    pc.Type(keys).Await(" WRITE ERR#101  hit key or Click");
    EXPECT_FALSE(pc.Shows("completed"));
    pc.Press("Space").Finish();
    EXPECT_TRUE(lab.data.io_failed());
    lab.console.files().SetWriteFault({});
  };

  Start({Flat(1, 9), Flat(1, 2).Background(), Flat(2, 9), Flat(2, 2).Background()});
  fail_at_second_record("S");
  lab.Open("A.DAT");
  EXPECT_EQ(lab.data.runs()[0].peak_height, 7);
  // The second pair was never written, so its record is still blank.
  EXPECT_EQ(Net(1), records::Curve{});

  lab.mode.osl_data = true;
  const CurveRun shine = Shine(1, {0, 0, 2, 0}).Channels({50, 10}).Subtracted({-1, 50, 10});
  Start({shine, shine});
  // Channel 2 is both first and last of the background: 10 in one second, so 50 becomes 40 and 10
  // becomes 0.
  fail_at_second_record("S2\r2\rY");
  EXPECT_EQ(Net(0), (records::Curve{1, 40}));
  // The second shine failed and keeps its earlier values, with the -1 in front.
  EXPECT_EQ(Net(1), (records::Curve{-1, 50, 10}));

  lab.mode.aliquots = files::AliquotMode::kSingleAdditive;
  WriteAliquotFile(pc, "A.SAD", {ShortShine(5, 1000), ShortShine(3, 500).Subtracted(7)});
  lab.Open("A.SAD");
  ASSERT_FALSE(Failed(lab.data.RebuildAliquotTable()));
  Start();
  fail_at_second_record("M50\rYY");
  // 1000 - 50 for the measurement that was written; the other disk keeps the 7 stored before.
  EXPECT_EQ(lab.data.aliquots()[0].group.largest_signal, 950);
  EXPECT_EQ(lab.data.aliquots()[1].group.largest_signal, 7);
}

TEST_F(Subtraction, TheEndOfEachShineGivesItsOwnRateAndAShineWithoutThoseChannelsIsSkipped) {
  lab.mode.osl_data = true;
  // The last shine has the first of the channels alone, and its rate is that of its own counting time.
  Start({Shine(1, {0, 1, 2, 0}).Channels({103, 40, 20}), Shine(2, {0, 0, 1, 2}).Channels({105, 50, 50}),
         Shine(3, {0, 1, 0, 0}).Channels({7}), Flat(4, 9), Shine(5, {0, 1, 1, 0}).Channels({20, 8})});
  // The 4 and the 1 are refused, the latter for lying before the first channel, which leaves
  // channels 2 to 3.
  pc.Press("S")
      .Type("4\r2\r1\r3\rY")
      .Answer("1 run(s) skipped", "Space")
      .Answer("Print BGs?", "Y E")
      .Finish();

  // Channels 2 and 3 last one second each: 60 counts in 2 s are 30 a second. The first channel
  // lasts 0.1 s and loses 3, so 103, 40 and 20 become 100, 10 and -10.
  EXPECT_EQ(Net(0), (records::Curve{1, 100, 10, -10}));
  // Here the same channels last 10 s each, so 100 counts in 20 s are 5 a second: 105 - 5 = 100,
  // and both 50s become 0.
  EXPECT_EQ(Net(1), (records::Curve{1, 100}));
  // Record 3 is the glow curve, which a pass over shines does not touch. The skipped shine is run
  // 2, with its single channel.
  EXPECT_EQ(Net(3), records::Curve{});
  EXPECT_DOUBLE_EQ(Net(4)[1], 20 - 0.1 * 8);
  EXPECT_EQ(lab.data.runs()[1].subtracted_length, 3);
  EXPECT_THAT(pc.printed_text(),
              testing::HasSubstr("   0      30.0\r\n   1       5.0\r\n   4       8.0\r\n"));
}

TEST_F(Subtraction, TheShinePanelCountsToTheLastRunAndDotsGoOnBelowTheMenu) {
  lab.mode.osl_data = true;
  std::vector runs(90, Shine(1, {0, 2, 0, 0}).Channels({10, 5}));
  runs.push_back(Shine(2, {0, 1, 0, 0}).Channels({7}));
  Start(runs).Await(" 90 curves in file");
  // There are 91 runs, numbered from 0; the panel gives the number of the last.
  EXPECT_TRUE(pc.ShowsAt(3, 52, " 90 curves in file"));
  pc.Type("S2\r2\rY").Await("1 run(s) skipped");
  // Forty to a row from row 13: the last ten of the ninety done stand below the menu's frame.
  EXPECT_TRUE(pc.ShowsAt(15, 3, std::string(10, '.') + " ")) << pc.Picture();
  pc.Press("Space").Answer("Print BGs?", "N E").Finish();
}

TEST_F(Subtraction, EachShineIsShownAsItIsSubtracted) {
  lab.mode.osl_data = true;
  Start({Shine(1, {0, 1, 2, 0}).Channels({103, 40, 20}), Flat(4, 9),
         Shine(2, {0, 0, 1, 2}).Channels({105, 50, 50})});
  // What reaches the operator while the pass goes on: its dots and the rates found.
  std::vector<std::string> frames;
  pc.OnPresent(
      [&](const platform::Machine&) { frames.push_back(pc.TextAt(13, 3, 3) + "|" + pc.TextAt(17, 1, 16)); });
  pc.Press("S").Type("4\r2\r1\r3\rY").Answer("Print BGs?", "N E").Finish();
  // One frame for each shine and none for the glow between them, with the rate of 60 counts in 2 s
  // first and that of 100 in 20 s added beside it.
  EXPECT_THAT(frames, testing::ElementsAre(".  |    30.0        ", ".. |    30.0     5.0"));
}

TEST_F(Subtraction, ShortShinesLoseTheDeviceTheTypedOrTheirDisksMeasuredBackground) {
  lab.mode.aliquots = files::AliquotMode::kSingleAdditive;
  const auto device = [](records::AliquotRecord& r) {
    // Two points of one second, and a device background of 200 tenths, or 20 counts a second.
    r.time_bases = {.points = {0, 0, 2, 0}, .background_tenths = 200};
    r.power = 255;
  };
  WriteAliquotFile(pc, "A.SAD",
                   {ShortShine(5, 1000).With(device), ShortShine(5, 30).Background(), ShortShine(3, 500),
                    ShortShine(3, 400), ShortShine(3, 7).Background()});
  lab.Open("A.SAD");
  ASSERT_FALSE(Failed(lab.data.RebuildAliquotTable()));
  const auto signals = [&] {
    std::vector<double> values;
    for (const auto& record : StoredAliquotSubs(pc, "A.SAB")) values.push_back(record.signal());
    return values;
  };

  std::vector<std::string> dots;  // As each measurement is subtracted.
  pc.OnPresent([&](const platform::Machine&) { dots.push_back(pc.TextAt(13, 3, 4)); });
  Start().Answer("excitation power: 100.0%", "R");
  // The 2 s of the first measurement go into every figure below: here 2 * 20 = 40 comes off all
  // three.
  EXPECT_THAT(signals(), testing::ElementsAre(960, 460, 360));
  EXPECT_THAT(dots, testing::ElementsAre(".   ", "..  ", "... "));
  // The N declines the background for all disks. Then 4 is refused, as the file has no such disk,
  // and 3 is accepted, so disk 5 stays at 960 while disk 3 loses 2 * 50 = 100 from its original
  // signals.
  pc.Type("M50\rYN4\r3\r");
  EXPECT_THAT(signals(), testing::ElementsAre(960, 400, 300));
  pc.Press("S E").Finish();
  // The disks' own backgrounds, 30 and 7, take off 60 and 14. Each pass starts again from the
  // measured signals, not from the last result.
  EXPECT_THAT(signals(), testing::ElementsAre(940, 486, 386));
  EXPECT_EQ(lab.data.aliquots()[1].group.largest_signal, 486);
}

}  // namespace
}  // namespace ostrabel::processing
