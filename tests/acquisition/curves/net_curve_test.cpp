/*
 * Checks how raw counts become net curves: smoothing, background subtraction, dead-time correction
 * and levelling. The expected values are worked out by hand from small curves, so a change in the
 * order of these steps shows up as a different number.
 */
#include "acquisition/curves/net_curve.h"

#include <gmock/gmock.h>

#include "support/data_files.h"

namespace ostrabel::acquisition {
namespace {

using records::CurveFilter;
using test::Glow;
using test::Shine;
using ::testing::DoubleNear;
using ::testing::Pointwise;

TEST(NetCurve, SmoothingKeepsTheSumAndCopiesTheEnds) {
  // The 99 lies beyond last point 6 and must vanish. For the boxcar the means are 4, 4, 4 and 2,
  // and point 6 copies the 2; their sum of 16 is scaled by 18/16 to keep the original 18, giving
  // 4.5 and 2.25.
  const records::Curve curve{0, 0, 0, 12, 0, 0, 6, 99};
  const std::pair<CurveFilter, records::Curve> cases[] = {
      {CurveFilter::kNone, curve},
      {CurveFilter::kBoxcar3, {0, 0, 4.5, 4.5, 4.5, 2.25, 2.25}},
      {CurveFilter::kGaussian3, {0, 0, 3.6, 7.2, 3.6, 1.8, 1.8}},
      {CurveFilter::kGaussian5, {0, 0, 3.00321, 3.85027, 3.71551, 3.71551, 3.71551}}};
  for (const auto& [filter, smoothed] : cases) {
    EXPECT_THAT(LoadFilteredCurve(curve, 6, filter), Pointwise(DoubleNear(1e-5), smoothed));
  }
  // With last point 4 the curve comes back unsmoothed, points beyond it included.
  EXPECT_EQ(LoadFilteredCurve(curve, 4, CurveFilter::kBoxcar3), curve);
  // A curve without counts must stay zero, although its sum cannot serve as a divisor.
  EXPECT_EQ(LoadFilteredCurve({}, 50, CurveFilter::kGaussian5), records::Curve{});
}

TEST(NetCurve, AGlowIsSubtractedAsFarAsItsBackgroundReaches) {
  const auto signal = Glow(1).Points([](int) { return 1e6 + 100; }).record;
  const auto background = Glow(1).LastPoint(80).Points([](int) { return 100; }).record;
  const NetCurve net = NetGlowCurve(signal, background, signal.points,
                                    {.dead_time_correction = true, .dead_time_pulse_width = 100});
  EXPECT_EQ(net.last_point, 80);
  // The background goes off first, then 1e6 counts/s times 100 ns gives a dead fraction of 0.1.
  // Point 81, past the background's end, is neither subtracted nor corrected.
  EXPECT_NEAR(net.points[80], 1e6 / 0.9, 1e-6);
  EXPECT_EQ(net.points[81], 1e6 + 100);
}

TEST(NetCurve, TheDeadTimeOfAShineGoesByTheLengthOfEachChannel) {
  // At 10 counts/s the background takes 1 count from the 0.1 s channel and 100 from the 10 s one.
  // The net rates are 1e6 and 1e4 per second, hence 0.9 and 0.999.
  const auto shine = Shine(1, {0, 1, 0, 1}).Channels({1e5 + 1, 1e5 + 100}).record;
  const NetCurve net = NetShine(shine, 10, {.dead_time_correction = true, .dead_time_pulse_width = 100});
  EXPECT_NEAR(net.points[1], 1e5 / 0.9, 1e-6);
  EXPECT_NEAR(net.points[2], 1e5 / 0.999, 1e-6);
}

TEST(NetCurve, ATestDoseGlowIsLevelledByItsFirstElevenPoints) {
  records::SystemParameters parameters;
  const auto signal = Glow(1).LastPoint(32).Points([](int i) { return i; }).record;
  const NetCurve net = LevelledGlowCurve(signal, parameters);
  // The level is (0 + 1 + ... + 10) / 11 = 5, so point 32 becomes 27. Point 33, past the end,
  // stays 0 and does not become -5.
  EXPECT_EQ(std::pair(net.points[32], net.points[33]), std::pair(27.0, 0.0));

  EXPECT_EQ(TestDosePeakRegion(parameters), (records::Roi{14, 30}));
  // The third region of the table takes the place of the default 14 to 30; the first two have no
  // say.
  parameters.osl_block.tl_roi_table = {{{50, 61}, {10, 25}, {18, 27}}};
  EXPECT_EQ(TestDosePeakRegion(parameters), (records::Roi{18, 27}));
}

}  // namespace
}  // namespace ostrabel::acquisition
