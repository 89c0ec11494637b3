/*
 * Drives the curve viewer through a simulated machine and also checks the pictures it draws from.
 * Open writes a data file, loads it and builds the disk table; Start then runs LookAtCurves while
 * the test presses keys and waits for texts on the screen. A shift made in the viewer goes to the
 * stored subtracted file, so those tests compare the file before and after. Raw runs, subtracted
 * runs, disks and growth data each have their own picture.
 */
#include <gmock/gmock.h>

#include "processing/look/look_at_curves.h"
#include "processing/look/temperature_shift.h"
#include "processing/subtraction/passes.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

using test::CurveRun;
using test::Glow;
using ::testing::ElementsAre;

/// Its subtracted curve has a single peak, at 300 C.
CurveRun PeakedGlow(int disk, double height) {
  const auto peak = [=](int point) { return point == 60 ? height : 10; };
  return Glow(disk).Natural().Points(peak).Subtracted({2, 0, 1}, peak);
}

CurveRun ShortShine(int disk) {
  return test::Shine(disk, {0, 3, 0, 0}).Natural().Channels({90, 60, 30}).Subtracted({-1, 88, 58, 28});
}

class Look : public ::testing::Test {
 protected:
  explicit Look(const test::PcOptions& options = {}) : lab(options) {}
  // Stops a viewer that is still running, as after a failed check, before the members it uses are
  // destroyed. The body of a destructor runs ahead of the destruction of members.
  ~Look() override { lab.pc.Stop(); }

  void Open(const std::vector<CurveRun>& runs, const test::DataFileExtras& extras = {}) {
    WriteDataFile(lab.pc, "DATA\\T.DAT", runs, extras);
    lab.Open("DATA\\T.DAT");
    // A failed ASSERT leaves only this function, and the test goes on after the call.
    ASSERT_FALSE(Failed(lab.data.RebuildAliquotTable()));
  }
  test::TestPc& Start() {
    return lab.pc.Start([this] { LookAtCurves(lab.workspace, graphics); });
  }

  test::TestWorkspace lab;
  // Built from the console of lab, so it must be declared after it.
  graphics::Graphics graphics{lab.console};
};

TEST_F(Look, ARawCurveComesWithItsShiftedBackgroundAndBothAreFiltered) {
  Open({PeakedGlow(1, 310),
        CurveRun(PeakedGlow(1, 40)).Background().With([](auto& r) { r.set_shift(-7.5); })});
  const auto picture = RawRunPicture(lab.data, 0, records::CurveFilter::kBoxcar3);
  ASSERT_EQ(picture->traces.size(), 2);
  // The filter takes the mean of three points: (10 + 310 + 10) / 3 = 110.
  EXPECT_DOUBLE_EQ(picture->traces[0].values[60], 110);
  EXPECT_DOUBLE_EQ(picture->traces[1].values[59], 20);
  // A shift of -7.5 C is one and a half points. Point 0 would fall at -1.5 and is left out, so the
  // trace begins with point 1 at -0.5 and the peak of point 60 stands at index 59.
  EXPECT_EQ(picture->traces[1].start, -0.5);
  EXPECT_EQ(picture->note, "(FILTERED) BG SHIFT= -7.50C ");
}

TEST_F(Look, NextSkipsBackgroundsAndTheFrameFollowsTheKindOfRun) {
  Open({PeakedGlow(1, 500), Glow(1).Background(), ShortShine(2)}, {.companion = false});
  lab.parameters.display_scale = 99;
  test::TestPc& pc = Start().Await("Select run for RAW DATA plot").Type("0\r").Await("RUN 0 DISK 1 N");
  EXPECT_TRUE(pc.Shows("TEMPERATURE") && pc.Shows("E4"));
  pc.Press("F").Answer("Filter?", "3").Await("3pt gaus").Type("S5\rN").Await("RUN 2 DISK 2 N");
  EXPECT_TRUE(pc.Shows("OSL CHANNEL") && pc.Shows("(FILTERED)"));
  EXPECT_FALSE(pc.Shows("F(ilter") || pc.Shows("TEMPERATURE"));
  // N goes round from the last run to the first.
  pc.Press("N").Answer("RUN 0 DISK 1 N", "W").Await("Select run for RAW DATA plot").Type("2\rE").Finish();
  // The typed scale of 5 does not outlast the new choice. Run 2 has 90 counts in its highest
  // channel and is shown at 100.
  EXPECT_EQ(lab.parameters.display_scale, 100);
}

TEST_F(Look, AShiftMovesOnlyTheCurveAndIsMeasuredFromTheStoredOne) {
  Open({PeakedGlow(1, 500), PeakedGlow(2, 900), ShortShine(3)});
  const auto before = StoredSubtracted(lab.pc, "DATA\\T.SUB");
  // Typed in the subtraction menu, and not subtracted yet.
  lab.data.runs()[0].shift = 7;
  test::TestPc& pc = Start().Press("S").Type("S0\r1\r2\rDC").Await("T(empshift");
  EXPECT_TRUE(pc.Shows("TEMPERATURE") && pc.Shows("OSL CHANNEL"));
  // Curve 7 is not on the screen, so the number is asked for again, and 2 is then refused as an
  // OSL curve.
  pc.Type("T7\r2\r").Answer("Curve 2 is OSL. No shift.", "Space");
  pc.Type("T0\r").Await("Shift for curve 0 is 0.0 NEW SHIFT ?=").Type("20\r");
  // The prompt shows the shift in force, and the new value replaces it. The stored curve ends up
  // moved by 12.5 C, not by 32.5 C.
  pc.Type("T0\r").Await("Shift for curve 0 is 2.00E1").Type("12.5\r").Press("T Esc E").Finish();

  const auto after = StoredSubtracted(pc, "DATA\\T.SUB");
  // The second value records the shift. 12.5 C is two and a half points, so point 5 lies halfway
  // between an empty point and the first 10 of the curve and becomes 5.
  EXPECT_THAT(std::vector(after[0].values.begin(), after[0].values.begin() + 6),
              ElementsAre(2, 12.5, 1, 0, 0, 5));
  // The peak falls between two points, each of which gets (10 + 500) / 2 = 255.
  EXPECT_THAT(std::vector(after[0].values.begin() + 61, after[0].values.begin() + 65),
              ElementsAre(10, 255, 255, 10));
  // The peak moves by the rounded shift, and keeps its height.
  const records::RunEntry& shifted = lab.data.runs()[0];
  // Each move is rounded by itself: first 20, then 12.5 - 20 = -7.5, which becomes -8.
  EXPECT_EQ(shifted.peak_temperature, 300 + 20 - 8);
  EXPECT_EQ(shifted.peak_height, 500);
  EXPECT_EQ(shifted.subtracted_length, 98);
  EXPECT_TRUE(after[1] == before[1] && after[2] == before[2]);
  EXPECT_EQ(WithShift(before[0], 0, 99).record, before[0]);
  // A shift far beyond the curve leaves zeros and must not read outside it.
  EXPECT_EQ(WithShift(before[0], 1e9, 99).record.values[60], 0);
}

TEST_F(Look, ASubtractedCurveIsDrawnAsFarAsItsSubtractionReached) {
  // Above 400 C the glow is no brighter than its background, so its net curve ends in zeros.
  const auto glow = [](int point) { return point == 60 ? 500 : point > 80 ? 10 : 30; };
  Open({Glow(1).Natural().Points(glow), Glow(1).Background().Points([](int) { return 10; })});
  ASSERT_FALSE(SubtractAllRuns(
                   lab.data, std::vector{0},
                   [](int) {
                     // Run 1 is the background of run 0.
                     return GlowPair{0, 1};
                   },
                   lab.parameters)
                   .failure);
  const auto picture = SubtractedRunsPicture(lab.data, 1);
  const Trace& curve = picture->traces.at(0);
  // The zeros at the end belong to the net curve, so its length must not be taken from the last
  // point above zero.
  EXPECT_EQ(curve.start + std::ssize(curve.values) - 1, records::kLastPoint);
  EXPECT_EQ(curve.values.back(), 0);
}

TEST_F(Look, AShiftThatCannotBeStoredEndsTheViewerWithAMessage) {
  Open({PeakedGlow(1, 500)});
  // Set after Open, so that the data file itself is still written and only the storing of the
  // shift fails.
  lab.console.files().SetWriteFault([] { return platform::IoCode::kDiskWriteError; });
  Start().Press("S").Type("S0\rDC").Await("RUN 0 DISK 1 N   MINUS BG").Type("T0\r5\r");
  lab.pc.Answer("101", "Space").Finish();
  EXPECT_TRUE(lab.data.io_failed());
}

TEST_F(Look, ALongLegendHasTwoPagesWithTheBrightestFirstAndIsPrintedAtTheTypedScale) {
  std::vector<CurveRun> runs;
  runs.reserve(50);
  // Run 49 is the brightest and heads the first page, while run 1 is among the faintest and
  // appears on the second.
  for (int run = 0; run < 50; ++run) runs.push_back(PeakedGlow(run, 100 + run).Beta(run));
  Open(runs);
  test::TestPc& pc = Start().Press("S").Type("R0\r49\rC").Await("O(ther Page");
  EXPECT_TRUE(pc.Shows("49 N+4.9000gB") && !pc.Shows("1  N+0.1000gB"));
  pc.Press("O");
  EXPECT_TRUE(!pc.Shows("49 N+4.9000gB") && pc.Shows("1  N+0.1000gB"));
  pc.Type("S777\rCP").Await("7.77");
  EXPECT_EQ(pc.printed_pictures().size(), 1);
  pc.SetPrinterReady(false);
  pc.Press("P").Answer("NO PRINTER", "E").Finish();
}

TEST_F(Look, APrinterWithGraphicsOfItsOwnIsWaitedForOnTheWayThereAndBack) {
  Open({PeakedGlow(1, 500)});
  lab.default_printer = {"direct", records::PrinterType{5}, 16 + 1};
  test::TestPc& pc = Start().Press("S").Type("S0\rDC").Await("MINUS BG");
  // The key goes straight to the machine, and the two messages are then awaited in the order in
  // which they must appear.
  pc.machine().TakeKey({'P'});
  pc.Await("Please wait for the printer output...").Await("Please wait for the screen output...");
  pc.Await("MINUS BG").Press("E").Finish();
  EXPECT_EQ(pc.printed_pictures().size(), 1);
}

TEST_F(Look, TheGrowthOfARegenerativeDiskLeavesOutItsTestDoses) {
  const auto shine = [](double signal) { return ShortShine(7).Regenerative().Subtracted({-1, signal, 1}); };
  // A test dose differs from a regenerated point in that it is not marked natural. Its signal of
  // 700 would stand out in the growth data if it were taken for a point.
  const auto test_dose = [&] { return shine(700).Beta(20).With([](auto& r) { r.natural = false; }); };
  lab.mode.aliquots = files::AliquotMode::kSingleRegenerative;
  Open({shine(300), test_dose(), shine(500).Beta(100), test_dose()});
  // Only the points without and with the dose of 100 remain, in the order in which they were
  // measured.
  EXPECT_THAT(DiskGrowthPicture(lab.data, 1).traces.at(0).values, ElementsAre(300, 500));
  Start().Answer("D(isk growth data", "D").Type("S7\rDC").Await("Look DISK 7 MINUS BG");
  EXPECT_TRUE(lab.pc.Shows("SINGLE ALIQUOT OSL SHINE") && lab.pc.Shows("7  N + Beta"));
  EXPECT_FALSE(lab.pc.Shows("0  N"));
  EXPECT_FALSE(lab.pc.Shows("T(empshift"));
}

TEST_F(Look, AdditiveDataAreShownDiskByDisk) {
  lab.mode.aliquots = files::AliquotMode::kSingleAdditive;
  WriteAliquotFile(lab.pc, "DATA\\A.SAD",
                   {test::ShortShine(3, 90).Subtracted(80), test::ShortShine(5, 70).Subtracted(60),
                    test::ShortShine(3, 190).Beta(10).Subtracted(180)});
  lab.Open("DATA\\A.SAD");
  // The trace has one value for each run of the disk, taken from its first channel. Disk 3 comes
  // first although its runs are not next to each other in the file.
  EXPECT_THAT(RawDiskPicture(lab.data, 0)->traces.at(0).values, ElementsAre(90, 190));
  Start().Press("R").Type("5\r").Answer("Look (raw data) DISK 5", "N").Answer("DISK 3", "E").Finish();
  // Set for disk 3, whose brighter run has 190 counts.
  EXPECT_EQ(lab.parameters.display_scale, 200);
}

class LookByMouse : public Look {
 protected:
  LookByMouse() : Look({.mouse = true}) {}
};

TEST_F(LookByMouse, AClickOnTheLegendChoosesTheCurveToShift) {
  Open({PeakedGlow(1, 500), PeakedGlow(2, 900)});
  test::TestPc& pc = Start().Press("S").Click(3, 4).Click(4, 4).Press("C").Answer("T(empshift", "T");
  // The test ends while the viewer still waits for the new shift, and the destructor of Look stops
  // it.
  pc.ClickPixel(24, graphics.layout().text_line() + 1).Await("Shift for curve 0 is");
}

}  // namespace
}  // namespace ostrabel::processing
