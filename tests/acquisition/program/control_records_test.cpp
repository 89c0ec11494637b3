/*
 * Runs a program that begins with an operator message and compares the plot's pixels before and
 * after the pause, so that a leftover of the message would show.
 */
#include "acquisition/program/control_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

// The plot stays up while the operator changes the platter, and keeps no trace of the call afterwards.
TEST(OperatorPause, TheMessageOnAPlotLeavesNoInkBehind) {
  test::StationBench pc;
  Station& station = pc.station;
  station.graphics.EnterGraphics();
  const graphics::Plot& plot = station.graphics.plot();
  // This has to be a copy, because plot refers to the live bitmap on which the message is drawn.
  const std::vector<std::uint8_t> before(plot.bitmap().pixels().begin(), plot.bitmap().pixels().end());
  ASSERT_TRUE(station.table.Install({{.position = -1, .remark = "!Load batch #1 disks 0-9"},
                                     {.ramp_rate = 5, .max_temperature = 200, .measurement = true}}));
  NextStep next = NextStep::kStop;
  pc.Start([&] { next = TakeControlRecords(station, false); });
  pc.Answer("Load batch #1 disks 0-9 and press any key ('A' - Aborts)", "Space").Finish();
  // The record after the message is a measurement, so the program goes on to run it.
  EXPECT_EQ(next, NextStep::kRun);
  EXPECT_EQ(station.console.LastKey(), '!');
  EXPECT_TRUE(std::ranges::equal(plot.bitmap().pixels(), before));
}

}  // namespace
}  // namespace ostrabel::acquisition
