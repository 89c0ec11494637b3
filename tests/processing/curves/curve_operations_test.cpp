#include "processing/curves/curve_operations.h"

#include <gmock/gmock.h>

#include <numeric>

namespace ostrabel::processing {
namespace {

using records::Curve;
using records::CurveFilter;

TEST(CurveOperations, FiltersWeighTheUnfilteredNeighboursAndKeepTheEnds) {
  const struct {
    CurveFilter filter;
    int last;
    Curve expected;
  } cases[] = {
      {CurveFilter::kBoxcar3, 6, {6, 2, 11, 11, 11, 0, 0}},
      {CurveFilter::kGaussian3, 6, {6, 1.5, 8.25, 16.5, 8.25, 0, 0}},
      {CurveFilter::kGaussian5, 6, {6, 0, 7.8 + 6 * 0.37 / 3.3, 10, 7.8, 0, 0}},
      {CurveFilter::kGaussian5, 3, {6, 0, 0, 33}},
      {static_cast<CurveFilter>(9), 500, {6, 0, 0, 33}},
  };
  for (const auto& [filter, last, expected] : cases) {
    Curve curve = {6, 0, 0, 33};
    SmoothCurve(curve, 0, last, filter);
    EXPECT_THAT(curve, testing::Pointwise(testing::DoubleNear(1e-12), expected)) << static_cast<int>(filter);
  }
}

TEST(CurveOperations, TheFivePointGaussianIsSummedInTheOrderOfItsFormula) {
  // Pairs of neighbours first, each pair weighed once: summing the five weighed points one by one ends this
  // net point one unit lower in the last place, and a subtraction made again would no longer match the file.
  Curve curve = {318.1, 116.8, 254.8, 200.3, 334.4};
  SmoothCurve(curve, 0, 4, CurveFilter::kGaussian5);
  EXPECT_EQ(curve[2], 0x1.c2a4ed124ed12p+7);
}

TEST(CurveOperations, AShiftMovesTheCurveAndItsEnd) {
  const struct {
    double shift;
    int new_last;
    double point_50;
  } cases[] = {{0, 79, 50},   {2.5, 80, 49.5}, {10, 81, 48},   {-7.5, 78, 51.5},
               {200, 99, 10}, {-400, -1, 0},   {1e300, -1, 0}, {-1e9, -1, 0}};
  for (const auto& [shift, new_last, point_50] : cases) {
    Curve curve;
    std::iota(curve.begin(), curve.end(), 0);
    EXPECT_EQ(ShiftCurve(curve, shift, 79), new_last) << shift;
    EXPECT_EQ(curve[50], point_50) << shift;
  }
}

TEST(CurveOperations, DeadTimeRaisesCountsButNotThoseOfABlindedCounter) {
  Curve curve = {50000, 2e7, 50000};
  CorrectDeadTime(curve, 1, DeadTimeConstant(5, 100));
  EXPECT_NEAR(curve[0], 50251.256, 1e-3);
  EXPECT_EQ(curve[1], 2e7);
  EXPECT_EQ(curve[2], 50000);
  // Worked out in double precision, the constant would end in ...f4a.
  EXPECT_EQ(DeadTimeConstant(1, 250), 0x1.ad7f29abcaf48p-25);
}

}  // namespace
}  // namespace ostrabel::processing
