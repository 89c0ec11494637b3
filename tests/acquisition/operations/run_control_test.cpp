#include "acquisition/operations/run_control.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string_view>
#include <tuple>

#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/take_data_plot.h"
#include "acquisition/manual/qx40_screen.h"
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

// On the QX40 screen only a click on the abort row steps back, and only once the parameters name a QX50.
TEST(RunControl, TheQX40StepsBackOnlyForAClickOnTheAbortRowOfAQX50) {
  using records::SystemType;
  for (const auto& [type, click, steps_back] :
       {std::tuple(SystemType::kQX50, true, true), std::tuple(SystemType::kQX50, false, false),
        std::tuple(SystemType::kQX40, true, false)}) {
    test::StationBench pc(files::AliquotMode::kMultiple, {.mouse = true});
    pc.parameters.system_type = type;
    pc.station.table.program_run_index = 3;
    pc.station.auto_open_pending = true;
    pc.Start([&pc] { QX40AcquisitionScreen(pc.station, {}); }).Await("QX40 CMDS");
    if (click) {
      const auto& strings = pc.station.graphics.plot().bitmap().strings();
      const auto row = std::ranges::find(strings, "Abort/Exit", &platform::DrawnString::text);
      ASSERT_NE(row, strings.end());
      pc.ClickPixel(row->box.left + 4, row->box.bottom);
    } else {
      pc.Press("A");
    }
    pc.Finish();
    EXPECT_EQ(pc.station.table.program_run_index, steps_back ? 2 : 3) << static_cast<int>(type) << click;
    EXPECT_EQ(pc.station.auto_open_pending, !steps_back) << static_cast<int>(type) << click;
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
