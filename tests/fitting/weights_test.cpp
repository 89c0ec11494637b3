/*
 * Checks how each error model turns points into weights, and what those weights do to the dose,
 * its error and the goodness of fit. Some tests call ComputeWeights directly through the Weights
 * helper, others run a whole fit and look at its result or its refusal.
 */
#include "fitting/weights.h"

#include "fitting/fit_cases.h"

namespace ostrabel::fitting {
namespace {

using enum ErrorModel;

// Weights one set alone, with an empty second set. ComputeWeights writes into the points it is
// given, so the weights are read back from the set.
Numbers Weights(Errors errors, const Data& data) {
  FittedSet set{.points = PointSet(data.WithError(errors.each))};
  PointSet none;
  EXPECT_EQ(ComputeWeights(errors.model, set.points, none).status, FitStatus::kOk);
  return Column(set, &GrowthPoint::weight);
}

TEST(ErrorModels, EachGivesItsOwnDoseErrorAndGoodnessOfFit) {
  const struct {
    Errors errors;
    Estimate dose;
    double chi_square;
    double probability;
  } cases[] = {
      {{kEqual, 1}, {20.114482, 1.0721166}, 3.2391814, 0.7782835},
      {{kArbitrary, 40}, {20.114482, 0.77426365}, 6.2107143, 0.4000047},
      {{kCalculated, 1}, {20.058609, 1.4809809}, 1.0757044, 0.9825790},
      {{kFixedError, 0.05}, {20.022611, 1.4340032}, 1.0287197, 0.9845001},
      {{kFixedError, 1}, {20.022611, 0.80335391}, 3.2778080, 0.7732575},
      {{kFixedVariance, 1}, {20.072420, 0.74060018}, 4.6929698, 0.5837507},
      {{kRefittedError, 0.05}, {20.022914, 1.4364793}, 1.0274125, 0.9845518},
      {{kRefittedVariance, 0.5}, {20.072891, 0.52412335}, 9.3809555, 0.1532596},
  };
  // Models whose weights differ by a common factor share the dose; the error then goes with the
  // root of 1 / chi-square. In the first two rows 1.0721 squared times 3.2392 and 0.7743 squared
  // times 6.2107 both come to 3.723.
  for (const auto& [errors, dose, chi_square, probability] : cases) {
    SCOPED_TRACE(ErrorModelName(errors.model));
    const FitResult result = Solve(FitMethod::kAdditive, FunctionType::kLinear, errors, kLineWithReplicates);
    EXPECT_THAT(result, Gives(dose));
    EXPECT_THAT(result.set1.chi_square, Near(chi_square));
    EXPECT_NEAR(result.set1.probability, probability, 1e-6);
  }
}

TEST(ErrorModels, RefitsThatNeverSettleGiveAWarningAndStillAnError) {
  const Data erratic{{0, 10, 20, 30}, {100, 20, 70, 280}};
  const FitResult result =
      Solve(FitMethod::kAdditive, FunctionType::kLinear, {kRefittedError, 0.05}, erratic);
  EXPECT_THAT(result, EndsWith(FitStatus::kConvergenceWarning));
  EXPECT_GT(result.ed_error, 0);
}

TEST(ErrorModels, ReplicatesAreChainedWithinOnePerCent) {
  // In dose order, neighbours from 10 to 10.28 lie less than one per cent apart and form one
  // group, though its ends differ by 2.8. Their signals 1, 1, 2 and 4 average 2, giving 1 / 2; the
  // lone 10.5 gets 1 / 8. The weights come back sorted by dose, so 0.125 is last.
  EXPECT_THAT(Weights({kFixedVariance, 1}, {{10.28, 10.5, 10, 10.18, 10.09}, {4, 8, 1, 2, 1}}),
              AllNear({0.5, 0.5, 0.5, 0.5, 0.125}, 1e-12));
}

TEST(ErrorModels, EqualSignalsGetNoHugeWeightFromRounding) {
  // Summing 0.1 three times and dividing by 3 does not give exactly 0.1, so a plain variance would
  // be tiny but not zero, and its inverse enormous.
  const Data same{{5, 5, 5}, {0.1, 0.1, 0.1}};
  EXPECT_THAT(Weights({kEqual}, same), testing::Each(1));
  EXPECT_THAT(Weights({kCalculated}, same), testing::Each(Near(1 / (1.386 * 1.386))));
  // 1 / (1 * 0.1) squared is 100.
  EXPECT_THAT(Weights({kFixedError, 1}, same), testing::Each(Near(100)));
}

TEST(ErrorModels, AFractionOfZeroAsksForTheFractionToBeEstimated) {
  const Data replicates{{0, 0, 10, 10}, {100, 110, 200, 190}};
  EXPECT_EQ(Weights({kFixedError, 0}, replicates), Weights({kFixedError, 1}, replicates));
  // Guards the comparison above: the fraction does matter, so 0 and 1 agree for a reason.
  EXPECT_NE(Weights({kFixedError, 1}, replicates), Weights({kFixedError, 0.5}, replicates));
}

TEST(ErrorModels, AMissingErrorCountsAsOneButAHugeOneIsKept) {
  EXPECT_THAT(Weights({kArbitrary, 0}, {{5}, {7}}), testing::ElementsAre(1));
  // 1 / 2e6 squared is 2.5e-13; a large error is not mistaken for a missing one.
  EXPECT_THAT(Weights({kArbitrary, 2e6}, {{5}, {7}}), testing::ElementsAre(Near(2.5e-13)));
}

TEST(ErrorModels, RefuseDataThatTheyCannotWeight) {
  const auto fit = [](Errors errors, const Data& data) {
    return Solve(FitMethod::kTestFit, FunctionType::kLinear, errors, data);
  };
  // Dose 9 was measured once, so it has no scatter to calculate an error from.
  EXPECT_THAT(fit({kCalculated}, {{0, 0, 5, 5, 9}, {1, 2, 5, 6, 9}}), EndsWith(FitStatus::kInsufficientData));
  EXPECT_THAT(fit({kFixedError, 1.2}, kCurve), EndsWith(FitStatus::kInvalidError));
  // The replicates at dose 0 average to zero, and the weight divides by that mean.
  EXPECT_THAT(fit({kFixedVariance, 0.5}, {{0, 0, 5}, {-1, 1, 5}}), EndsWith(FitStatus::kInvalidSignal));
  // The first line through these is below zero at the first dose.
  EXPECT_THAT(fit({kRefittedError, 0.1}, {{0, 10, 11}, {500, 1, 9}}), EndsWith(FitStatus::kInvalidSignal));
}

}  // namespace
}  // namespace ostrabel::fitting
