/*
 * Checks how typed times become channel ranges, when a table of disks can be normalized, and what
 * signals come out of a single-aliquot regenerative disk. The SarDisk fixture writes its runs to a
 * data file, opens it and derives the channels from the parameters; reading and normalizing then
 * work on that file. The dialog tests edit the same channels through typed keys and look at them
 * after the dialog has finished.
 */
#include "processing/aliquots/aliquot_signals.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "processing/aliquots/channels_dialog.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

using namespace test;
using fitting::FitStatus;
using records::ChannelRange;

TEST(ComputationChannels, TimesSnapToChannelEdgesOrFallBackToTheEnds) {
  const struct {
    records::TimeBasePoints points;
    WindowTimes typed;
    ChannelRange luminescence, background;
    WindowTimes snapped;
  } cases[] = {
      {{10, 10, 0, 0}, {{0, 0.052}, {0.77, 1.1}}, {1, 5}, {18, 20}, {{0, 0.05}, {0.8, 1.1}}},
      {{0, 20, 0, 0}, {{0, 0.15}, {1.55, 2}}, {1, 1}, {16, 20}, {{0, 0.1}, {1.5, 2}}},
      {{0, 0, 10, 0}, {{0, 0.05}, {5, 8}}, {1, 1}, {10, 10}, {{0, 1}, {9, 10}}},
      {{0, 0, 0, 0}, {{0, 1}, {5, 8}}, {0, 0}, {0, 0}, {}},
  };
  for (const auto& [points, typed, luminescence, background, snapped] : cases) {
    ComputationChannels channels;
    channels.time_base_points = points;
    // TimesToChannels both fills in the ranges and returns the snapped times. In the first case
    // ten channels of 0.01 s are followed by ten of 0.1 s, so 0.77 s moves to the edge at 0.8 s,
    // where channel 18 begins. ChannelsToTimes must then give the same times back.
    EXPECT_EQ(TimesToChannels(typed, channels), snapped);
    EXPECT_EQ(channels.luminescence, luminescence);
    EXPECT_EQ(channels.background, background);
    EXPECT_EQ(ChannelsToTimes(channels), snapped);
  }
}

TEST(ComputationChannels, EveryDiskMustHaveItsTestDosesToBeNormalized) {
  // Each resize fills only the runs it appends, so the disk holds its dose points first, then the
  // OSL tests, then the TL tests. Four dose points need four OSL tests, but five TL tests to be
  // normalized by TL.
  const auto disk = [](int dose_points, int osl_tests, int tl_tests, bool selected = true) {
    files::AliquotEntry entry;
    entry.selected = selected;
    entry.group.runs.resize(dose_points, files::AliquotRun{.natural = true});
    entry.group.runs.resize(dose_points + osl_tests);
    entry.group.runs.resize(dose_points + osl_tests + tl_tests, files::AliquotRun{.tl = true});
    return entry;
  };
  const struct {
    std::vector<files::AliquotEntry> disks;
    bool by_osl, by_tl;
  } cases[] = {
      {{disk(4, 4, 4)}, true, false},
      {{disk(4, 4, 5)}, true, true},
      {{disk(4, 4, 5), disk(3, 2, 4)}, false, false},
      // A disk left out of the analysis counts as well.
      {{disk(4, 4, 5), disk(3, 3, 3, false)}, true, false},
      {{}, true, true},
  };
  for (const auto& [disks, by_osl, by_tl] : cases) {
    files::AliquotTable table;
    table.entries = disks;
    EXPECT_EQ(CanNormalizeAliquots(table, false), by_osl) << disks.size();
    EXPECT_EQ(CanNormalizeAliquots(table, true), by_tl) << disks.size();
  }
}

/// Two dose points, each with an OSL and a TL test dose, after a first glow.
class SarDisk : public testing::Test {
 protected:
  SarDisk() {
    lab.mode.aliquots = files::AliquotMode::kSingleRegenerative;
    lab.parameters.sar_luminescence_window = {0, 0.2};
    lab.parameters.sar_background_window = {0.2, 2.2};
    lab.parameters.osl_block.tl_roi_table = {{{50, 61}, {5, 20}, {20, 21}}};
    // With the channels of this fixture the light is summed over 0.2 s and the background over 2
    // s, so a tenth of the 200 background counts is taken off: 1010 + 10 - 20 = 1000 net counts.
    const auto shine = [](double first) { return Shine(3, {0, 2, 2, 0}).Channels({first, 10, 100, 100}); };
    const auto glow = [](double peak) {
      return Glow(3).LastPoint(40).Points([peak](int i) { return i == 20 ? peak + 2 : 2; });
    };
    runs = {glow(1),  shine(1010).Natural(), glow(40), shine(210).Beta(5), shine(610).Natural().Beta(100),
            glow(20), shine(410).Beta(5)};
    Open();
    SetComputationChannels(lab.data, lab.parameters, channels);
  }
  // Must be called again after a change to the runs, since the signals are read from the opened
  // file. It leaves the channels as they are.
  void Open() {
    WriteDataFile(lab.pc, "A.DAT", runs);
    lab.Open("A.DAT");
    EXPECT_FALSE(Failed(lab.data.RebuildAliquotTable()));
  }
  AliquotSignals Normalized(bool by_tl) {
    AliquotSignals signals = *ReadAliquotSignals(lab.data, 0, channels, by_tl);
    NormalizeSarPoints(signals);
    return signals;
  }

  std::vector<CurveRun> runs;
  ComputationChannels channels;
  TestWorkspace lab;
};

TEST_F(SarDisk, SignalsAreNetCountsScaledToTheFirstTestDose) {
  EXPECT_EQ(channels, (ComputationChannels{{1, 2}, {3, 4}, {20, 21}, {0, 10}, {0, 2, 2, 0}}));
  const AliquotSignals osl = Normalized(false);
  ASSERT_EQ(osl.status, FitStatus::kOk);
  EXPECT_DOUBLE_EQ(std::ranges::max(osl.points, {}, &fitting::GrowthPoint::signal).signal, 1000);
  EXPECT_EQ(osl.points[1].dose, 10);
  // The second dose point has 600 net counts, and its test dose 400 against 200 for the first: 600
  // * 200 / 400 = 300.
  EXPECT_DOUBLE_EQ(osl.points[1].signal, 300);
  // 622 is the 620 counts of the light plus 200 background counts times 0.1 squared, and 422 is
  // the same for the test dose. The factor 1.5 is 600 / 400, and 0.5 is 200 / 400.
  EXPECT_DOUBLE_EQ(osl.points[1].error, 0.5 * std::sqrt(622.0 / 2 + 1.5 * 1.5 * 422 / 2));
  // By TL the test glows have net peaks of 40 and 20, so the same point gives 600 * 40 / 20. The
  // glow before the first dose point takes no part.
  EXPECT_DOUBLE_EQ(Normalized(true).points[1].signal, 1200);
}

TEST_F(SarDisk, WhatCannotBeNormalizedHasAFatalStatus) {
  // Leaves the last test dose with 20 - 20 = 0 net counts, which cannot be divided by.
  runs.back().Channels({10, 10, 100, 100});
  Open();
  EXPECT_EQ(Normalized(false).status, FitStatus::kInvalidSignal);

  // A range that ends before it begins.
  channels.background = {5, 4};
  EXPECT_EQ(Normalized(true).status, FitStatus::kInvalidSignal);

  runs.pop_back();
  Open();
  // The background range is still the reversed one, so the missing test dose is reported ahead of
  // it.
  EXPECT_EQ(Normalized(false).status, FitStatus::kTooFewTestDoses);
}

TEST_F(SarDisk, TheDialogKeepsTypedLimitsInOrderAndOnTheCurve) {
  lab.pc.Start([&] { EditComputationChannels(lab.console, lab.data.runs(), channels, true); });
  // The "x" is refused and the limit asked for again. 99 s is cut to the end of the curve at 2.2
  // s, and 900 C to point 40, the last of the glow. In the last pair 300 C is cut to point 14,
  // where the range typed just before begins.
  lab.pc.Type("L0.004\rx\r0.12\rB1.3\r99\rT72\r900\rG20\r300\r");
  EXPECT_TRUE(lab.pc.ShowsAt(16, 36, "B(GD channel   1.20 to    2.20"));
  lab.pc.Press("Space").Finish();
  EXPECT_EQ(channels, (ComputationChannels{{1, 1}, {4, 4}, {14, 40}, {4, 14}, {0, 2, 2, 0}}));
  EXPECT_FALSE(lab.pc.Shows("Channels for computations"));
}

TEST_F(SarDisk, ATypedTimeHalfwayOnTheTenSecondBaseGoesToTheLaterEdge) {
  // 15.01 s is kept as a little more than 15.01, and so lies more than half a channel after 10 s.
  channels.time_base_points = {0, 0, 0, 9};
  lab.pc.Start([&] { EditComputationChannels(lab.console, lab.data.runs(), channels, false); });
  lab.pc.Type("L0\r15.01\r");
  EXPECT_TRUE(lab.pc.ShowsAt(15, 36, "L(um channel   0.00 to   20.00"));
  lab.pc.Press("Space").Finish();
  EXPECT_EQ(channels.luminescence, (ChannelRange{1, 2}));
}

}  // namespace
}  // namespace ostrabel::processing
