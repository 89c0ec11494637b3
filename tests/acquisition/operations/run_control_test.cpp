#include "acquisition/operations/run_control.h"

#include <gmock/gmock.h>

#include <chrono>

#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/take_data_plot.h"
#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

/// The take-data screen with the reader's commands, waiting for Go as before a program's run.
void WaitForGoAtThePanel(test::StationBench& pc, bool& go, bool advancing = false) {
  pc.Start([&pc, &go, advancing] {
    pc.station.graphics.EnterGraphics();
    DrawTakeDataFrame(pc.station, 0);
    ShowReaderCommandsPanel(pc.station);
    pc.station.panel.advancing = advancing;
    go = WaitForGo(pc.station);
  });
}

TEST(RunControl, WhileTheCarouselMovesGoIsTakenButNoNewWorkIsStarted) {
  test::StationBench pc;
  bool go = false;
  WaitForGoAtThePanel(pc, go, true);
  pc.Press("B F L H G").Finish();
  EXPECT_TRUE(go);
  EXPECT_THAT(pc.Sent(), testing::ElementsAre("H1 ")) << "only the switch";
}

// A program must not run on a sample whose preheat was cut short.
TEST(RunControl, AnAbortedPreheatAndGoLeavesTheOperatorAtThePanel) {
  test::StationBench pc;
  bool go = true;
  WaitForGoAtThePanel(pc, go);
  pc.Press("B").Type("1\r1\r150\r5\r").Answer("P(reheat and go", "P").Answer("Preheating sample 1", "A");
  pc.Await("Done. Jumping to old position").LetTimePass(std::chrono::minutes(1)).Press("E").Finish();
  EXPECT_FALSE(go);
  EXPECT_THAT(pc.Sent(), testing::Contains("G0 "));
}

}  // namespace
}  // namespace ostrabel::acquisition
