#include "acquisition/curves/finished_curve.h"

#include <gtest/gtest.h>

#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

TEST(FinishedCurve, TheNoteOfTheSubtractionStaysWithinTheTitleLine) {
  for (const std::size_t length : {40, 55}) {
    test::StationBench pc;
    Station& station = pc.station;
    station.graphics.EnterGraphics();
    records::CurveRecord shine;
    shine.set_run_kind(records::kFirstOslRunKind);
    shine.measurement = true;
    shine.last_point = 30;
    shine.time_bases = {.points = {0, 20, 10, 0}, .background_tenths = 100, .sample_temperature = 60};
    ASSERT_TRUE(StoreCurve(station, {&shine, 1}));
    const std::string treatment(length, 'x');
    station.run_description = treatment;
    ASSERT_TRUE(SubtractNewCurve(station));
    EXPECT_EQ(station.run_description, (treatment + " subtracted").substr(0, 60));
  }
}

}  // namespace
}  // namespace ostrabel::acquisition
