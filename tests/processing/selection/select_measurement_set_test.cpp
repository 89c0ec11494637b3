/*
 * Checks the dialogue that sorts the runs of a file by measuring condition and selects those of
 * the condition the operator picks. The fixture writes and opens a file and runs the dialogue; the
 * outcome is read from the selected flags, the hidden bleaches, the mode and the returned go_on.
 */
#include "processing/selection/select_measurement_set.h"

#include <gmock/gmock.h>

#include "processing/selection/conditions.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

using namespace test;

class MeasurementSet : public testing::Test {
 protected:
  TestPc& Start(const std::vector<CurveRun>& runs) {
    WriteDataFile(lab.pc, "A.DAT", runs);
    lab.Open("A.DAT");
    // go_on is assigned when the dialogue returns, so it may be read only after Finish().
    return lab.pc.Start([this] { go_on = SelectMeasurementSet(lab.console, lab.data, lab.mode); });
  }
  std::string Selected() {
    std::string marks;
    for (const auto& run : lab.data.runs()) marks += run.selected ? 'x' : '.';
    return marks;
  }

  bool go_on = false;
  TestWorkspace lab{{.mouse = true}};
};

TEST_F(MeasurementSet, SelectsTheRunsOfOneConditionAndHidesTheOtherBleaches) {
  const std::vector runs = {Shine(1, {0, 4, 0, 0}, 28).Bleached(5, true),
                            Glow(1).Natural().Bleached(30, true), Glow(2).LastPoint(98), Glow(2).Background(),
                            Glow(3).LastPoint(40)};
  // At 5C a point the curve ending at 40 is the 200C condition. Those ending at 98 and 99 share
  // the 495C one, and the background belongs to it too. There are three conditions, so the 4 has
  // no effect.
  Start(runs).Answer("Max temp: 200C", "P 4 2").Answer("Max temp: 495C", "S").Finish();
  EXPECT_EQ(Selected(), ".xxx.");
  // Bleach 0 belongs to the shine alone, which was not selected; bleach 1 is that of the selected
  // run 1.
  EXPECT_TRUE(lab.data.runs().bleaches()[0].hidden);
  EXPECT_FALSE(lab.data.runs().bleaches()[1].hidden);

  const platform::Instant before = lab.pc.machine().clock().Now();
  Start(runs).Click(5, 25).Await("IRSL shine curves");
  // A click is held on the screen for at least 200 ms of the machine's clock.
  EXPECT_GE(lab.pc.machine().clock().Now() - before, std::chrono::milliseconds(200));
  lab.pc.Click(18, 5).Finish();
  EXPECT_EQ(Selected(), "x....");
  EXPECT_TRUE(go_on && lab.mode.osl_data);

  Start(runs).Press("Q").Finish();
  EXPECT_EQ(Selected(), ".....");
  EXPECT_FALSE(go_on);
}

TEST_F(MeasurementSet, ConditionsBeyondFifteenAreOnAFurtherPage) {
  std::vector<CurveRun> runs;
  // A different number of points makes a different condition, so 17 runs give 17 of them. With
  // fifteen on the first page, entry 2 of the next is 15 + 2 = 17.
  for (int points = 1; points <= 17; ++points) runs.push_back(Shine(1, {points, 0, 0, 0}));
  Start(runs).Press("F N 2").Answer("Selection Id.: 17", "S").Finish();
  EXPECT_EQ(Selected(), "................x");
}

TEST_F(MeasurementSet, ADoseSeriesNeedsDosesMoreThanFourPerCentApart) {
  // Against 1000, a dose of 1040 is exactly 4 per cent more and does not count as another dose;
  // 1041 does. Both glows share one condition, so the dialogue ends without a key.
  for (const auto& [time, present] : {std::pair{1040.0, false}, {1041.0, true}}) {
    Start({Glow(1).Beta(1000), Glow(2).Beta(time)}).Finish();
    const records::RunTable& runs = lab.data.runs();
    EXPECT_EQ(TreatmentPresent(runs, runs[0].selection, {records::RunCategory::kBeta}), present);
  }
}

}  // namespace
}  // namespace ostrabel::processing
