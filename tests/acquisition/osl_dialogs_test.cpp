/*
 * Types into the OSL dialogs of the additive, regenerative and automated modes and runs the
 * background measurement on a simulated reader. The dialog tests compare the typed keys with the
 * parameter block, the current curve and the station's background. The measurement tests look at
 * the commands sent to the reader, which show where the disk ends up and whether light and heat
 * were switched off.
 */
#include "acquisition/osl/osl_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "acquisition/osl/osl_background.h"
#include "acquisition/osl/osl_settings.h"
#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

using files::AliquotMode;
using records::TimeBasePoints;
using test::StationBench;
using testing::ElementsAre;

TEST(OslSettings, APulseIsSpeltOutInTimeBases) {
  // The four counts are steps of 10 msec, 100 msec, 1 sec and 10 sec: 12340 is 4 * 10 + 3 * 100 +
  // 2 * 1000 + 1 * 10000. Halves go to the even count, so 15 gives two steps of 10 msec and 5
  // gives none. A negative pulse is empty, and a huge one ends at 32 sec.
  const std::pair<double, TimeBasePoints> cases[] = {
      {12340, {4, 3, 2, 1}}, {15, {2, 0, 0, 0}}, {5, {}}, {-70, {}}, {1e30, {0, 0, 2, 3}}};
  for (const auto& [milliseconds, points] : cases)
    EXPECT_EQ(PulsePoints(milliseconds), points) << milliseconds;
}

TEST(OslDialogs, TheAdditiveDialogLimitsWhatIsTypedAndStepsRound) {
  StationBench pc(AliquotMode::kSingleAdditive);
  records::OslParameterBlock& block = pc.parameters.saa_block;
  block.attachments = {.external_shutter = true, .infrared_leds = true};
  pc.Start([&] { ChangeSaaOslParameters(pc.station); });
  // Values over the limit are cut, not refused: temperature 300 is stored as 255, and background
  // 99999 appears as 3276.7, which is 32767 tenths.
  pc.Type("1-2\r12340\r150\r300\r99999\r").Await("ACTIVE OSL SOURCES");
  EXPECT_TRUE(pc.ShowsAt(7, 5, "0:    470    40    3276.7") && pc.ShowsAt(8, 5, "8:  880(IR LEDS)     20.0"));
  pc.Type("3\r");
  // With only the external shutter and the infrared LEDs attached, typing 3 does not change the
  // source.
  EXPECT_EQ(block.light_source, 0);
  pc.Press("Up").Type("8\r").Answer("+ or - to change", "+").Type("\b-5\r").Press("E").Finish();

  EXPECT_EQ(block.time_bases.points, (TimeBasePoints{4, 3, 2, 1}));
  EXPECT_EQ(block.time_bases.sample_temperature, 255);
  EXPECT_EQ(block.power, 0);
  EXPECT_EQ(pc.station.osl_background.rates[0], 20);
  EXPECT_EQ(pc.parameters.ramp_mode, records::RampMode::kAutomaticOslBackground);
  EXPECT_TRUE(pc.Shows("Pulse time 12340 msec") && pc.Shows("OSL device: IR LEDS "));
  EXPECT_FALSE(pc.Shows("+ or -"));
}

TEST(OslDialogs, TheSarDialogKeepsItsWindowsInOrderAndPlansTheTimeBases) {
  StationBench pc(AliquotMode::kSingleRegenerative);
  pc.parameters.has_scanner = true;
  pc.Start([&] { ChangeSarOslParameters(pc.station); }).Type("700\r");
  EXPECT_EQ(pc.parameters.sar_shine_time, 610);
  // The background window typed as 1 to 99 becomes 2 to 20: it may not start before the
  // luminescence window ends at 2, nor outlast the shine of 20 sec.
  pc.Press("Up").Type("20\r0\r2\r1\r99\r").Press("Up Up Up Up Y E").Finish();
  EXPECT_EQ(pc.parameters.sar_luminescence_window, (records::TimeWindow{0, 2}));
  EXPECT_EQ(pc.parameters.sar_background_window, (records::TimeWindow{2, 20}));
  EXPECT_NEAR(pc.station.data.current_curve().time_bases.TotalSeconds(), 20, 1e-9);
  EXPECT_TRUE(pc.Shows(" * 100ms") && pc.station.single_grain_mode);
}

TEST(OslDialogs, TheAutomatedDialogForgetsAMeasuredBackground) {
  StationBench pc;
  const records::OslParameterBlock& block = pc.parameters.osl_block;
  pc.station.osl_background = {.known = true, .measured = true};
  pc.Start([&] { ChangeAutomatedOslParameters(pc.station); }).Type("5\r0\r200\r").Press("Down");
  // 200 is cut to 99, and the row starts at channel 6 because 5 channels come before it. The
  // measured background is still in force at this stage.
  EXPECT_TRUE(pc.ShowsAt(6, 51, "99 1 sec          6 to 99") && pc.station.osl_background.measured);
  pc.Type("80\r300\r0\r").Press("E").Finish();
  EXPECT_EQ(block.power, 800);
  EXPECT_EQ(block.background[0], 0);
  EXPECT_EQ(block.time_bases, (records::OslTimeBaseGroup{{5, 0, 99, 0}, 0, 200, 250}));
  EXPECT_FALSE(pc.station.osl_background.known || pc.station.osl_background.measured);
}

TEST(OslDialogs, ASourceWithoutABackgroundRateLeavesTheRecordedRateAlone) {
  StationBench pc;
  records::OslParameterBlock& block = pc.parameters.osl_block;
  block.attachments.filter_wheel = true;
  // A rate of -1 marks a source that has none. Choosing it must not replace the 123 tenths already
  // recorded.
  block.background[3] = -1;
  block.time_bases.background_tenths = 123;
  pc.Start([&] { ChangeAutomatedOslParameters(pc.station); }).Press("Up").Type("3\r").Press("E").Finish();
  EXPECT_EQ(block.light_source, 3);
  EXPECT_EQ(block.background[3], -1);
  EXPECT_EQ(block.time_bases.background_tenths, 123);
  EXPECT_EQ(pc.station.data.current_curve().time_bases.background_tenths, 123);
  EXPECT_EQ(pc.station.osl_background.rates[0], 0);
}

TEST(OslDialogs, TimeBasesComeFromTheFirstPlainShineOfTheProgram) {
  StationBench pc;
  const records::OslTimeBaseGroup group{{1, 2, 3, 4}, 0, 0x1234, 60};
  // The first record has the right kind but carries a remark, and 48 is another kind, so the group
  // comes from the fourth.
  pc.station.table.Install(
      {{.run_kind = 28, .remark = "^+A"}, {}, {.run_kind = 48}, {.run_kind = 28, .time_bases = group}});
  TakeTimeBasesFromProgram(pc.station);
  EXPECT_EQ(pc.parameters.osl_block.time_bases, group);
}

TEST(OslBackground, IsCountedOnADiskAndChangesOnlyTheBackgroundOfTheBlock) {
  StationBench pc(AliquotMode::kSingleRegenerative);
  pc.parameters.sar_block.light_source = 1;
  records::OslParameterBlock expected = pc.parameters.sar_block;
  pc.reader().script().counts = [](const simulator::CurvePoint&, int) { return 5000; };
  pc.reader().mechanism().PlaceAt(2);
  pc.Start([&] { MeasureOslBackground(pc.station, 7); }).Answer("advance sample", "S");
  pc.Answer(" 1      5000.0", "O").Finish();
  // The closing A2 returns the carousel to position 2, where it stood before disk 7 was called
  // for.
  EXPECT_THAT(pc.Sent(), ElementsAre("H1 ", "A7 ", "@125 O1 ", "[2 0 ", "[0 1 ", "N2048 2   ", "N0 2 ",
                                     "@0 O0 ", "A2 M "));
  // 5000.0 would be 50000 tenths, too many for the field, so the block keeps 32767 while the
  // station keeps the full 5000.
  expected.background[1] = expected.time_bases.background_tenths = 32767;
  EXPECT_EQ(pc.parameters.sar_block, expected);
  EXPECT_EQ(pc.station.osl_background.rates[0], 5000);
  EXPECT_TRUE(pc.station.osl_background.known && pc.station.osl_background.measured);
}

TEST(OslBackground, TheDiskGoesBackOnlyAfterALightThatNeverCountedOrAnAcceptedCount) {
  using Answers = std::vector<std::pair<std::string_view, std::string_view>>;
  // Leaving during the move, the count or at the result sends no return to position 2, whereas
  // leaving while the source is being selected does. After R the second count begins with disk 7
  // in place, so accepting it returns to 7, not 2.
  const std::pair<Answers, std::vector<std::string>> cases[] = {
      {{{"Advancing to sample 7", "X"}}, {"H1 ", "A7 "}},
      {{{"Selecting OSL source", "X"}}, {"N0 0 @0 O0   ", "A2 M "}},
      {{{"T=", "X"}}, {"N0 2 ", "@0 O0 "}},
      {{{" 1      5000.0", "E"}}, {"N0 2 ", "@0 O0 "}},
      // Counting again starts from the disk's own position.
      {{{" 1      5000.0", "R"}, {"advance sample", "S"}, {" 1      5000.0", "O"}}, {"@0 O0 ", "A7 M "}},
  };
  for (const auto& [answers, last_commands] : cases) {
    StationBench pc(AliquotMode::kSingleRegenerative);
    pc.parameters.sar_block.light_source = 1;
    pc.reader().script().counts = [](const simulator::CurvePoint&, int) { return 5000; };
    pc.reader().mechanism().PlaceAt(2);
    pc.Start([&] { MeasureOslBackground(pc.station, 7); }).Answer("advance sample", "S");
    for (const auto& [text, keys] : answers) pc.Answer(text, keys);
    pc.Finish();
    const std::vector<std::string> sent = pc.Sent();
    EXPECT_EQ(std::vector(sent.end() - 2, sent.end()), last_commands) << answers.front().first;
  }
}

TEST(OslBackground, AKeyAtAnyStageStoresNothingAndLeavesLightAndHeatOff) {
  const std::pair<const char*, const char*> cases[] = {
      {"Moving sample", "M "}, {"Selecting OSL source", "N0 0 @0 O0   "}, {":  3 sec", "@0 O0 "}};
  for (const auto& [stage, last_command] : cases) {
    StationBench pc(AliquotMode::kSingleAdditive);
    // Starts as true, so that only the call's own result can make it false.
    bool measured = true;
    pc.Start([&] { measured = MeasureOslBackgroundAutomatically(pc.station); }).Answer(stage, "X").Finish();
    EXPECT_FALSE(measured || pc.station.osl_background.known) << stage;
    EXPECT_EQ(pc.Sent().back(), last_command);
  }
}

}  // namespace
}  // namespace ostrabel::acquisition
