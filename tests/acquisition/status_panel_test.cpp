/*
 * Feeds fixed status lines from a simulated reader to the status panel, in graphics and as text,
 * and checks what each screen shows. Report hands over a line, waits until a status has been read
 * and redraws the panel, so a test can send one line after another and see whether something of an
 * earlier one stays.
 */
#include "acquisition/display/status_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/panel_texts.h"
#include "acquisition/display/take_data_plot.h"
#include "acquisition/display/text_status_panel.h"
#include "reader/operations/waits.h"
#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

using test::StationBench;

// Counts, point, position, state, errors, analog bytes, flags and time.
constexpr char kIdleWithPurge[] =
    "00012C"
    "78"
    "05"
    "00"
    "0020"
    "7D197A3C321964A0"
    "FFDDF7FF"
    "0064";
constexpr char kHolding[] =
    "000999"
    "27"
    "05"
    "07"
    "0000"
    "7D318000321964A0"
    "FF7DF7FF"
    "0009";
constexpr char kShining[] =
    "1E8480"
    "15"
    "05"
    "0A"
    "0000"
    "7D198600321964A0"
    "FF7DF7FF"
    "0009";

void Report(StationBench& pc, const char* line) {
  pc.reader().script().fixed_line = line;
  // A line already waiting in the port could otherwise be read in place of the new one.
  pc.station.link().FlushPort();
  ASSERT_TRUE(reader::WaitForStatus(pc.station.link(), {}));
  ShowReaderStatusPanel(pc.station);
}

void DrawGraphicPanel(StationBench& pc) {
  // The panel finds the time base of a point from these counts: 20 channels of 100 msec, then 10
  // of 1 sec.
  pc.station.step.time_bases.points = {0, 20, 10, 0};
  pc.station.graphics.EnterGraphics();
  DrawTakeDataFrame(pc.station, 0);
  DrawStatusPanelLabels(pc.station, "MORVANEL QX50");
  ShowReaderCommandsPanel(pc.station);
}

std::vector<int> Pixels(StationBench& pc) {
  const graphics::Canvas screen = pc.station.graphics.plot().FullViewport();
  std::vector<int> pixels;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) pixels.push_back(screen.GetPixel({x, y}));
  }
  return pixels;
}

TEST(StatusPanel, TheGraphicPanelShowsTheReportAndKeepsNoTraceOfEarlierOnes) {
  StationBench pc;
  DrawGraphicPanel(pc);
  Report(pc, kIdleWithPurge);
  for (const char* text : {"idle", "300", "100", "-0.4", "110", "-1000", "error: 32"})
    EXPECT_TRUE(pc.Shows(text)) << text;
  EXPECT_TRUE(pc.station.plot.live_marker);
  Report(pc, kHolding);
  EXPECT_TRUE(pc.Shows("hold") && pc.Shows("ATM"));
  // 2457 is the count in this line, hex 999, which the panel leaves out during a hold.
  EXPECT_FALSE(pc.Shows("2457"));
  Report(pc, kShining);
  EXPECT_TRUE(pc.Shows("2.00E6"));

  // The second bench gets only the last line, so equal pixels show that the two earlier reports
  // left nothing behind.
  StationBench fresh;
  DrawGraphicPanel(fresh);
  Report(fresh, kShining);
  EXPECT_TRUE(Pixels(pc) == Pixels(fresh));
}

// The hundredths are cut off, and the lowest byte keeps its tenths.
TEST(StatusPanel, TheTemperatureErrorShowsItsTenths) {
  // The texts fit (byte - 128) * 10 / 128: 100 gives -2.1875 and shows as -2.1, 255 gives 9.92 and
  // shows as 9.9.
  for (const auto& [byte, text] :
       {std::pair(0, "-10.0"), std::pair(100, "-2.1"), std::pair(128, " 0.0"), std::pair(255, " 9.9")}) {
    EXPECT_EQ(TemperatureErrorText(byte), text) << byte;
  }
}

TEST(StatusPanel, TheAdditiveMethodHasItAsText) {
  StationBench pc(files::AliquotMode::kSingleAdditive);
  pc.station.step.time_bases.points = {0, 20, 10, 0};
  DrawOslStatusLabels(pc.station, "MORVANEL QX50");
  ShowReaderCommandsPanel(pc.station);
  // Reads the full 17 columns of each row, blanks included, so that a leftover character fails the
  // comparison.
  const auto rows = [&] {
    return std::array{pc.TextAt(2, 1, 17), pc.TextAt(3, 1, 17), pc.TextAt(4, 1, 17), pc.TextAt(5, 1, 17)};
  };
  using testing::ElementsAre;
  Report(pc, kIdleWithPurge);
  EXPECT_THAT(rows(), ElementsAre("sample  5 pt    0", "idle          300", "T= 100.0C        ",
                                  " 110uHg    -1000V"));
  EXPECT_TRUE(pc.ShowsAt(25, 70, "error:   32"));
  EXPECT_EQ(pc.AttributeAt(14, 3), ui::kReverse);
  Report(pc, kHolding);
  EXPECT_THAT(rows(), ElementsAre("sample  5 pt   39", "hold     sec    9", "T= 200.0C        ",
                                  "ATM uHg    -1000V"));
  EXPECT_FALSE(pc.Shows("error"));
  EXPECT_EQ(pc.AttributeAt(14, 3), ui::kNormal);
  Report(pc, kShining);
  // The point is hex 15, or 21, which lies past the 20 channels of 100 msec, so the time base
  // shown is 1 sec.
  EXPECT_EQ(rows()[1], "OSL   1s   2.00E6");
  EXPECT_EQ(rows()[2], "T= 125.5C        ");
}

}  // namespace
}  // namespace ostrabel::acquisition
