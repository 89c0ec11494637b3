/*
 * Checks two linked fits against reference numbers: one reduces repeated decay curves to a table
 * of relative signals, the other finds a dose from a single aliquot with the help of such a table.
 * FitDecay gets the table as the second set of its result, and SolveAliquot runs it first and
 * hands the points on as the second set of its own request. A change in the decay fit therefore
 * moves the single-aliquot figures as well. Refused input is recognised by the status that the
 * result ends with.
 */
#include "fitting/fit_cases.h"

namespace ostrabel::fitting {
namespace {

using enum FunctionType;

constexpr Errors kCountingErrors{ErrorModel::kFixedVariance, 0.5};
// Two curves of six channels stand one after the other, the second starting at twice the signal of
// the first. Only the number of channels passed to FitDecay tells where one ends.
const Data kTwoDecays{{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6},
                      {10000, 8720, 7790, 7040, 6500, 6110, 20000, 17500, 15520, 14120, 13020, 12180}};
// The doses are single additions, not running totals: each 10 is given on top of what is left of
// the earlier ones.
const Data kGrowth{{0, 10, 10, 10, 10, 10}, {5010, 6870, 8440, 9980, 11370, 12690}};

FitResult FitDecay(FunctionType type, int channels, const Data& curves) {
  FitRequest request = Request(FitMethod::kDecayCorrection, type, kCountingErrors, curves);
  request.set2.type = kCorrectionTable;
  request.channels_per_curve = channels;
  return FitGrowthCurve(request);
}

FitResult SolveAliquot(FunctionType type, const Data& growth, Errors errors = kCountingErrors) {
  const PointSet table = FitDecay(Decay(1), 6, kTwoDecays).set2.points;
  FitRequest request = Request(FitMethod::kSingleAliquot, type, errors, growth);
  // Here the second set is input and carries the finished table, whereas FitDecay sets only its
  // type and reads the points from the result.
  request.set2 = {kCorrectionTable, {table.begin(), table.end()}};
  return FitGrowthCurve(request);
}

TEST(DecayCorrection, TurnsTheCommonDecayIntoATable) {
  const FitResult result = FitDecay(Decay(1), 6, kTwoDecays);
  EXPECT_THAT(result, EndsWith(FitStatus::kOk));
  EXPECT_THAT(ParametersOf(result.set1), AllNear({0.483114, 0.685383, 0.281665}, 1e-4));
  EXPECT_THAT(result.set1.chi_square, Near(0.534789, 1e-4));
  // Each entry is the fitted curve over its own value in channel 1. For channel 2 the parameters
  // above give 0.483114 + 0.685383 * exp(-2 * 0.281665) = 0.873309, and divided by 1.000253 that
  // is 0.873088.
  EXPECT_THAT(Column(result.set2, &GrowthPoint::signal),
              AllNear({1, 0.873088, 0.777330, 0.705078, 0.650561, 0.609427}, 1e-4));
  // The first entry is 1 by construction, so it has no error.
  EXPECT_THAT(Column(result.set2, &GrowthPoint::error),
              AllNear({0, 0.00224083, 0.00230699, 0.00194172, 0.00180915, 0.00273513}, 1e-4));
}

TEST(DecayCorrection, TwoTermsAreFollowedDownToTheMinimum) {
  const FitResult result = FitDecay(Decay(2), 10,
                                    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                     {94129, 80683, 72960, 67938, 64249, 61268, 58708, 56431, 54367, 52480}});
  ASSERT_THAT(result, EndsWith(FitStatus::kOk));
  EXPECT_LT(result.set1.chi_square, 1);
  // The measured ratio is 80683 / 94129 = 0.8572, and 52480 / 94129 = 0.5575 for the last channel.
  EXPECT_THAT(result.set2.points[1].signal, Near(0.8572, 2e-3));
  EXPECT_THAT(result.set2.points[9].signal, Near(0.5575, 2e-3));
}

// Curves of 1e5 counts that decay by three components, exactly sampled.
TEST(DecayCorrection, ThreeTermsGiveTheTableOfTheirCurves) {
  const auto decay = [](double channel) {
    return 0.05 + 0.5 * std::exp(-0.9 * channel) + 0.3 * std::exp(-0.25 * channel) +
           0.15 * std::exp(-0.05 * channel);
  };
  Data curves;
  // The curves differ only by a factor, so one table fits all three. They are appended whole, one
  // after the other, as the channel count of 10 requires.
  for (const double counts : {1e5, 1.5e5, 2e5}) {
    for (int channel = 1; channel <= 10; ++channel) {
      curves.doses.push_back(channel);
      curves.signals.push_back(counts * decay(channel));
    }
  }
  const FitResult result = FitDecay(Decay(3), 10, curves);
  ASSERT_THAT(result, EndsWith(FitStatus::kOk));
  EXPECT_LE(result.set1.chi_square, 5);
  for (const GrowthPoint& entry : result.set2.points) {
    // The table is relative to its first channel, so the true curve has to be divided by decay(1),
    // about 0.63, before the two compare.
    EXPECT_THAT(entry.signal, Near(decay(entry.dose) / decay(1), 5e-3)) << entry.dose;
  }
}

TEST(DecayCorrection, ALinearDecayNeedsNoStart) {
  EXPECT_THAT(Column(FitDecay(kLinear, 3, {{1, 2, 3}, {1000, 900, 800}}).set2, &GrowthPoint::signal),
              AllNear({1, 0.9, 0.8}, 1e-12));
}

TEST(DecayCorrection, RefusesCurvesThatCannotBeNormalised) {
  // Twelve points do not divide into curves of five channels.
  EXPECT_THAT(FitDecay(Decay(1), 5, kTwoDecays), EndsWith(FitStatus::kBadControlData));
  // A first signal of zero leaves nothing to divide the curve by.
  EXPECT_THAT(FitDecay(kLinear, 3, {{1, 2, 3}, {0, 9, 8}}), EndsWith(FitStatus::kInvalidSignal));
  EXPECT_THAT(FitDecay(kLinear, 3, {{1, 2, 3}, {9, 4, -1}}), EndsWith(FitStatus::kInvalidSignal));
}

TEST(SingleAliquot, SolvesOnTheDosesThatAreLeftAtEachMeasurement) {
  const FitResult result = SolveAliquot(kLinear, kGrowth);
  EXPECT_THAT(result, Gives({20.91808, 0.357524}, 1e-4));
  EXPECT_THAT(ParametersOf(result.set1), AllNear({5044.73, 241.166}, 1e-4));
  EXPECT_THAT(result.set1.chi_square, Near(1.80144, 1e-4));
  // A dose is what is stored at that measurement less the natural dose. The second is 20.91808 *
  // 0.873088 + 10 - 20.91808 = 7.34525, so the doses depend on the very result being solved for.
  EXPECT_THAT(Column(result.set1, &GrowthPoint::dose),
              AllNear({0, 7.34525, 14.07305, 20.33497, 26.24537, 31.89055}, 1e-4));
  EXPECT_THAT(SolveAliquot(UserFunction(1), kGrowth), Gives({20.91808, 0.357524}, 1e-3));
}

TEST(SingleAliquot, RecoversTheDoseOfASaturatingAliquot) {
  const PointSet table = FitDecay(Decay(1), 6, kTwoDecays).set2.points;
  Data growth{{0, 40, 40, 80, 80, 160}};
  // Simulates an aliquot with a natural dose of 30. Before measurement 1 it holds 30 * 0.873088 +
  // 40 = 66.19, which the saturating curve turns into a signal of about 35700.
  for (int i = 0; i < table.size(); ++i) {
    double stored = 30 * table[i].signal;
    // A dose given k steps into the run has decayed for i - k steps by now; the newest is
    // multiplied by table[0], which is 1.
    for (int k = 1; k <= i; ++k) stored += growth.doses[k] * table[i - k].signal;
    growth.signals.push_back(1e5 * (1 - std::exp(-stored / 150)));
  }
  // The second function contains the first as the case without a linear part, so both have to find
  // the same dose.
  for (const FunctionType type : {kSaturatingExp, kLinearPlusSaturatingExp}) {
    const FitResult result = SolveAliquot(type, growth);
    EXPECT_TRUE(IsAccepted(result.status));
    EXPECT_THAT(result.ed, Near(30, 2e-3));
    EXPECT_GT(result.ed_error, 0);
  }
}

TEST(SingleAliquot, SaysWhyThereIsNoDose) {
  EXPECT_THAT(SolveAliquot(kQuadratic, kGrowth), EndsWith(FitStatus::kBadControlData));
  EXPECT_THAT(SolveAliquot(kLinear, kTwoDecays),
              EndsWith(FitStatus::kBadControlData));  // Outlasts the table.
  EXPECT_THAT(SolveAliquot(kLinear, kGrowth, {ErrorModel::kFixedVariance, 0}),
              EndsWith(FitStatus::kInvalidError));
  EXPECT_THAT(SolveAliquot(kLinear, kGrowth, {ErrorModel::kArbitrary, 0}),
              EndsWith(FitStatus::kInvalidError));
  // The shift takes the first signal to 5010 - 6000 = -990.
  EXPECT_THAT(SolveAliquot(kLinear, kGrowth.Scaled(1, -6000)), EndsWith(FitStatus::kInvalidSignal));
  // The mirrored signals stay positive but fall from 14990 to 7310 as the dose grows.
  EXPECT_THAT(SolveAliquot(kLinear, kGrowth.Scaled(-1, 20000)),
              IllConditioned("function not increasing at 0; "));
}

}  // namespace
}  // namespace ostrabel::fitting
