/*
 * Checks the fits that lay an added-dose curve over a regenerated one, with the dose as the shift
 * between them and a scale factor for a change of sensitivity. The cases go through Solve with the
 * added set first and the regenerated set second, and vary the scale, the unit of the signals and
 * the error model around one pair of data sets.
 */
#include "fitting/fit_cases.h"

namespace ostrabel::fitting {
namespace {

using enum FitMethod;
using enum FunctionType;

constexpr Errors kThreePerCent{ErrorModel::kFixedError, 0.03};
const Data kAdded{{0, 0, 25, 50, 100, 200}, {3330, 3260, 4300, 5230, 6540, 8250}};
const Data kRegenerated{{0, 20, 40, 80, 160, 250}, {100, 1340, 2450, 4220, 6670, 8200}};

TEST(Slide, AScaleWithinItsErrorOfOneIsTakenAsOne) {
  const FitResult result = Solve(kSlide, kSaturatingExp, kThreePerCent, kAdded, kRegenerated);
  EXPECT_THAT(result, Gives(57.71, 5e-3));
  EXPECT_THAT(result.ed_error, Near(3.12, 5e-2));
  EXPECT_EQ(result.slide_scale.value, 1);
  EXPECT_THAT(result.slide_scale.error, Near(0.0184, 5e-2));
  EXPECT_THAT(result.set2.chi_square, Near(0.483, 5e-3));
  EXPECT_THAT(result.set2.probability, Near(0.975, 5e-3));
  // With the scale held at 1, a single curve describes both sets.
  EXPECT_EQ(ParametersOf(result.set1), ParametersOf(result.set2));
  EXPECT_EQ(Column(result.set2, &GrowthPoint::dose), kRegenerated.doses);
}

TEST(Slide, AChangeOfSensitivityIsFitted) {
  for (const FitMethod method : {kSlide, kCeramic}) {
    // The full correction would be 1 / 0.7 = 1.429. The fit finds 1.416, which is 0.991 on the
    // unscaled data: within the error of 0.0184 that makes the test above take it as 1.
    const FitResult result = Solve(method, kSaturatingExp, kThreePerCent, kAdded, kRegenerated.Scaled(0.7));
    EXPECT_THAT(result, Gives(58.46, 5e-3));
    EXPECT_THAT(result.ed_error, Near(3.16, 5e-2));
    EXPECT_THAT(result.slide_scale.value, Near(1.416, 5e-3));
  }
}

TEST(Slide, WithoutReplicatesTheErrorDoesNotDependOnTheSignalUnit) {
  const Data added{{0, 25, 50, 100, 200}, {3260, 4300, 5230, 6540, 8250}};
  for (const double unit : {1, 100}) {
    const FitResult result = Solve(kSlide, kQuadratic, {}, added.Scaled(unit), kRegenerated.Scaled(unit));
    EXPECT_THAT(result, Gives(60.30, 5e-3));
    EXPECT_THAT(result.ed_error, Near(3.88, 5e-2));
    EXPECT_GT(result.set1.r_squared, 0.99);
  }
}

TEST(Slide, WorksWithRefittedWeights) {
  EXPECT_THAT(Solve(kSlide, kSaturatingExp, {ErrorModel::kRefittedError, 0.03}, kAdded, kRegenerated),
              Gives(57.71, 1e-2));
}

TEST(Slide, NeedsRoomForBothSetsAndAStartingDose) {
  const Data fifty{Numbers(50, 1), Numbers(50, 1)};
  EXPECT_THAT(Solve(kSlide, kLinear, {}, fifty, fifty), EndsWith(FitStatus::kTooManyPoints));
  // Ten times the added signals start above 32000, while the regenerated ones level off below
  // 10000, so no dose on that curve matches.
  EXPECT_THAT(Solve(kSlide, kSaturatingExp, kThreePerCent, kAdded.Scaled(10), kRegenerated),
              IllConditioned("solution doesn't exist; "));
}

}  // namespace
}  // namespace ostrabel::fitting
