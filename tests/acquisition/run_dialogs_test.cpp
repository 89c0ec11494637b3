/*
 * Types answers into the preheat, disk number and reader utility dialogs and checks the settings
 * they return, the key they leave behind and the commands they send. Several calls share one
 * bench, so its last key and sent commands carry over from one call to the next.
 */
#include "acquisition/dialogs/run_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/take_data_plot.h"
#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

using test::StationBench;
using testing::ElementsAre;

TEST(RunDialogs, TheBatchPreheatAsksAgainUntilEachNumberFitsTheReader) {
  StationBench pc;
  pc.parameters.system_type = records::SystemType::kQX55;
  std::optional<PreheatSettings> settings;
  const auto ask = [&] {
    pc.station.graphics.EnterGraphics();
    DrawTakeDataFrame(pc.station, 0);
    settings = BatchPreheatDialog(pc.station);
  };
  // Refused numbers are asked for again: 0, then 4 because it lies before the first position 5,
  // then 60, 500 and 99999. The temperature 20 is not refused but comes back as 60.
  pc.Start(ask).Type("0\r5\r4\r60\r59\r500\r20\r99999\r10\r").Await("G(o preheat");
  pc.Press("P").Finish();
  ASSERT_TRUE(settings);
  EXPECT_THAT((std::array{settings->first_position, settings->last_position,
                          settings->heating.end_temperature, settings->heating.hold_time}),
              ElementsAre(5, 59, 60, 10));
  EXPECT_TRUE(settings->then_go);

  pc.station.program_opens_files = true;
  // With program_opens_files set the prompt offers no Go, so G ends the dialog without settings
  // and stays behind as the last key.
  pc.Start(ask).Type("1\r1\r200\r10\r").Answer("C(ancel,  P(reheat", "G").Finish();
  EXPECT_FALSE(settings);
  EXPECT_EQ(pc.station.console.LastKey(), 'G');

  // The bounds hold for the number as typed, and a position keeps its whole part.
  pc.parameters.system_type = records::SystemType::kQX50;
  pc.station.program_opens_files = false;
  pc.Start(ask).Type("-0.4\r19.6\r19.6\r150\r5\r").Await("G(o preheat");
  pc.Press("X").Finish();
  EXPECT_FALSE(settings);
  EXPECT_EQ(pc.station.console.LastKey(), '$');
  pc.Start(ask).Type("-0.4\r19.6\r19.6\r150\r5\r").Answer("G(o preheat", "G").Finish();
  ASSERT_TRUE(settings);
  EXPECT_EQ(std::pair(settings->first_position, settings->last_position), std::pair(19, 19));
}

TEST(RunDialogs, PrintsTheChannelsOfAShine) {
  StationBench pc;
  pc.station.print_mode = PrintMode::kLongForm;
  // 204 of 255 is the 80.0% printed. The 20 points of 100 msec take channels 1 to 20, and the 10
  // of 1 sec follow on to 30.
  PrintOslTimeBases(pc.station, {.run_kind = 28, .time_bases = {{0, 20, 10, 0}, 0, 0, 60}, .power = 204});
  EXPECT_THAT(pc.printed_text(),
              testing::StartsWith("Output power: 80.0%max OSL taken at 60 C. Channels   100msec: "
                                  "channels  1-20 1sec: channels 21-30"));
}

TEST(RunDialogs, TheDiskNumberIsSteppedOrTyped) {
  StationBench pc;
  int disk = 0;
  std::vector<bool> measure;
  const auto change = [&] { measure.push_back(ChangeDiskNumber(pc.station.console, disk)); };
  // -1 and x are refused before 41 is taken.
  pc.Start(change).Type("C-1\rx\r41\r").Finish();
  pc.Start(change).Press("Space").Finish();
  pc.Start(change).Press("N").Finish();
  EXPECT_EQ(disk, 42);
  EXPECT_THAT(measure, ElementsAre(true, true, false));
}

TEST(ReaderUtilities, ThePlateIsCleanedOnlyOnceTheSampleIsOffIt) {
  StationBench pc;
  const auto menu = [&] { ReaderUtilitiesMenu(pc.station); };
  pc.Start(menu).Press("C").Answer("Sample >> platter", "X").Finish();
  pc.Start(menu).Press("Z").Finish();
  pc.Start(menu).Press("C").Await("500C").Await("cooling").Finish();
  // The first three commands belong to the cancelled cleaning, which sends no E500; the plate is
  // heated only in the last call.
  EXPECT_THAT(pc.Sent(),
              ElementsAre("P1 ", "M ", "G0 P0 C0 ", "Z", "P1 ", "M ", "R20 W0 0 E500 0 G1 ", "G0 P0 C0 "));
}

}  // namespace
}  // namespace ostrabel::acquisition
