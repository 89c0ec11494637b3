/*
 * Drives the LED settings dialog and the background measurement on a simulated station and checks
 * when typed values reach the parameter block. The time base points go in at once. Current and
 * temperature reach only the settings and the next curve, until the measurement writes them to the
 * block together with the counted rate.
 */
#include "acquisition/manual/led_settings.h"

#include <gtest/gtest.h>

#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

TEST(LedSettings, TheBlockTakesATypedCurrentAndTemperatureOnlyWithTheBackgroundMeasuredWithThem) {
  test::StationBench pc;
  records::OslParameterBlock& block = pc.parameters.osl_block;
  block.power = 200;
  block.time_bases = {.points = {2, 2, 1, 0}, .sample_temperature = 20};
  // The card holds half the counts.
  pc.card().script() = {.idle_value = 50};
  LedSettings settings(pc.station);

  pc.Start([&] { settings.ChangeOslParameters(); }).Type("10\r20\r30\r50\r30\r60\r").Press("E").Finish();
  // The typed 50 is cut to 39, because 10, 20 and 30 leave that many of 99 channels.
  EXPECT_EQ(block.time_bases.points, (records::TimeBasePoints{10, 20, 30, 39}));
  EXPECT_EQ(std::pair(block.power, block.time_bases.sample_temperature), std::pair(200, 20));
  EXPECT_EQ(settings.led_current(), 30);
  EXPECT_EQ(settings.time_bases().sample_temperature, 60);
  const records::CurveRecord& next = pc.station.data.current_curve();
  EXPECT_EQ(std::pair(next.ramp_rate, next.time_bases.sample_temperature), std::pair(30.0, 60));

  pc.Start([&] { settings.MeasureBackground(); }).Press("S").Answer(" 100.0 photons/sec OK", "O").Finish();
  EXPECT_EQ(std::pair(block.power, block.time_bases.sample_temperature), std::pair(300, 60));
  // The block keeps the rate in tenths, so 100.0 photons/sec become 1000.
  EXPECT_EQ(std::pair(block.background[records::kInfraredSource], block.time_bases.background_tenths),
            std::pair(1000, 1000));
  EXPECT_EQ(next.time_bases, block.time_bases);
}

}  // namespace
}  // namespace ostrabel::acquisition
