#include "acquisition/operations/run_control.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string_view>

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

// While the carousel turns a second A starts no move and leaves nothing; Escape is the way out of a move that
// the reader never reports done.
TEST(RunControl, DuringAMoveOnlyEscapeOrExitLeavesThePanel) {
  for (const std::string_view key : {"Esc", "E"}) {
    test::StationBench pc;
    bool go = true;
    WaitForGoAtThePanel(pc, go, true);
    pc.Press("A").Press(key).Finish();
    EXPECT_FALSE(go) << key;
    EXPECT_THAT(pc.Sent(), testing::IsEmpty()) << key;
  }
}

// The file that a program's record was about to open is named again by that record at the next Go, whether
// or not the menu had opened it already.
TEST(RunControl, ExitStepsBackOntoTheRecordOfAFileThatWasAboutToOpen) {
  for (const bool opened : {false, true}) {
    test::StationBench pc;
    if (opened) {
      EXPECT_FALSE(pc.station.data.Create("DATA\\NIGHT.DAT", {files::DataKind::kCurves, 1}));
    }
    pc.station.table.program_run_index = 3;
    pc.station.auto_open_pending = true;
    bool go = true;
    WaitForGoAtThePanel(pc, go);
    pc.Press("E").Finish();
    EXPECT_FALSE(go);
    EXPECT_EQ(pc.station.table.program_run_index, 2) << opened;
    EXPECT_FALSE(pc.station.auto_open_pending);
  }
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
