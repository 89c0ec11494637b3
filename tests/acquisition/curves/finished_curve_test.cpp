#include "acquisition/curves/finished_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

records::CurveRecord Shine(bool measurement, double counts) {
  records::CurveRecord shine;
  shine.set_run_kind(records::kFirstOslRunKind);
  shine.measurement = measurement;
  shine.last_point = 30;
  shine.time_bases = {.points = {0, 20, 10, 0}, .background_tenths = 100, .sample_temperature = 60};
  std::fill(shine.points.begin() + 1, shine.points.begin() + 31, counts);
  return shine;
}

TEST(FinishedCurve, TheNoteOfTheSubtractionStaysWithinTheTitleLine) {
  for (const std::size_t length : {40, 55}) {
    test::StationBench pc;
    Station& station = pc.station;
    station.graphics.EnterGraphics();
    records::CurveRecord shine = Shine(true, 0);
    ASSERT_TRUE(StoreCurve(station, {&shine, 1}));
    const std::string treatment(length, 'x');
    station.run_description = treatment;
    ASSERT_TRUE(SubtractNewCurve(station));
    EXPECT_EQ(station.run_description, (treatment + " subtracted").substr(0, 60));
  }
}

// A background shine of 10000 counts/s (4000 counts in each of 20 channels of 0.1 s and 10 of 1 s) is more
// than its record's two bytes hold. The next shine loses what the record says, as it will when the file is
// subtracted again, and the title of the shines that it is taken from says what was measured; a rate that
// fits is taken as measured.
TEST(FinishedCurve, AShineLosesTheBackgroundRateThatItsBackgroundRecordKeeps) {
  for (const auto& [background_counts, rate, note] :
       {std::tuple(4000.0, 6553.5, true), std::tuple(240.0, 600.0, false)}) {
    test::StationBench pc;
    Station& station = pc.station;
    station.graphics.EnterGraphics();
    records::CurveRecord background = Shine(false, background_counts);
    ASSERT_TRUE(StoreCurve(station, {&background, 1}));

    records::CurveRecord shine = Shine(true, 1000);
    shine.time_bases.set_curve_background_rate(station.osl_background.rates[0]);
    station.data.current_curve() = shine;
    ASSERT_TRUE(StoreCurve(station, {&shine, 1}));
    ASSERT_TRUE(SubtractNewCurve(station));
    EXPECT_EQ(shine.time_bases.background_rate(), rate);
    const records::Curve& net = station.curves.net_curves.at(0);
    EXPECT_DOUBLE_EQ(net[1], 1000 - rate / 10);
    EXPECT_DOUBLE_EQ(net[30], 1000 - rate);
    EXPECT_EQ(pc.Shows("BG 10000.0 limited to 6553.5 cts/sec"), note);
  }
}

}  // namespace
}  // namespace ostrabel::acquisition
