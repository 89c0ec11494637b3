#include "acquisition/program/control_records.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

TEST(OperatorPause, LeavesNoTraceOfItsMessageOnTheRunScreen) {
  test::StationBench pc;
  Station& station = pc.station;
  ASSERT_TRUE(station.table.Install({{.position = -1, .remark = "!Load batch #2"}}));
  pc.Start([&] {
    station.graphics.EnterGraphics();
    std::ignore = TakeControlRecords(station, false);
  });
  pc.Answer("Load batch #2 and press any key ('A' - Aborts)", "Space").Finish();
  EXPECT_EQ(station.console.LastKey(), '!');
  EXPECT_EQ(station.table.program_run_index, 1);

  const graphics::PlotLayout& layout = station.graphics.plot().layout();
  const platform::Bitmap& bitmap = *pc.machine().bitmap();
  for (int y = layout.max_y - layout.TextHeights(2); y <= layout.max_y; ++y) {
    int ink = 0;
    for (int x = layout.plot_left; x <= layout.max_x; ++x) ink += bitmap.At({x, y}) != 0;
    EXPECT_EQ(ink, 0) << "row " << y;
  }
  EXPECT_TRUE(bitmap.strings().empty());
}

}  // namespace
}  // namespace ostrabel::acquisition
