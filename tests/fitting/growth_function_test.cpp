/*
 * Checks a growth function's value, slope, parameter gradient and variance at single doses against
 * closed forms worked out by hand. A function pairs a type with its parameters, and the variance
 * also draws on their covariance.
 */
#include "fitting/growth_function.h"

#include "fitting/fit_cases.h"

namespace ostrabel::fitting {
namespace {

TEST(GrowthFunction, GivesValueSlopeAndGradientOfEveryFamily) {
  // At dose 2 a rate of 0.5 gives exp(-1), which is what e holds here; the gradient 20 * e is 10 *
  // 2 * e.
  const double e = std::exp(-1);
  const struct {
    GrowthFunction function;
    double value;
    double slope;
    Vector gradient;
  } cases[] = {
      {{FunctionType::kQuadratic, {1, 2, 3}}, 17, 14, {1, 2, 4}},
      {{UserFunction(2), {1, 0, 3}}, 13, 12, {1, 2, 4}},
      {{FunctionType::kSaturatingExp, {10, -10, 0.5}}, 10 - 10 * e, 5 * e, {1, e, 20 * e}},
      {{FunctionType::kLinearPlusSaturatingExp, {10, 3, -10, 0.5}},
       16 - 10 * e,
       3 + 5 * e,
       {1, 2, e, 20 * e}},
      {{Decay(2), {1, 2, 0.5, 3, 1}}, 1 + 2 * e + 3 * e * e, 0, {1, e, -4 * e, e * e, -6 * e * e}},
      {{FunctionType::kCorrectionTable, {1, 2}}, 0, 0, {}},
      {{Decay(5), {1, 2}}, 0, 0, {}},
  };
  for (const auto& [function, value, slope, gradient] : cases) {
    SCOPED_TRACE(FunctionTypeName(function.type));
    EXPECT_THAT(EvalGrowthFunction(function, 2), Near(value, 1e-12));
    EXPECT_THAT(FunctionDerivative(function, 2), Near(slope, 1e-9));
    EXPECT_THAT(EvalModelGradient(function, 2), testing::Pointwise(testing::DoubleNear(1e-9), gradient));
  }
}

TEST(GrowthFunction, ForgivesOnlyAVarianceThatRoundingMadeNegative) {
  // The variance at 5 is 1 - 2 * 5 * 0.25 + 25 * 0.25 = 4.75.
  EXPECT_EQ(FunctionVariance({FunctionType::kLinear, {3, 2}, {{{1, -0.25}, {-0.25, 0.25}}}}, 5), 4.75);
  EXPECT_EQ(FunctionVariance({FunctionType::kLinear, {3, 2}, {{{-1e-12}}}}, 5), 0);
  EXPECT_EQ(FunctionVariance({FunctionType::kLinear, {3, 2}, {{{-1e-9}}}}, 5), std::nullopt);
}

}  // namespace
}  // namespace ostrabel::fitting
