/*
 * Checks doses and errors from the methods that fit growth curves over many aliquots, first by
 * whole fits and then by the dose search alone. Solve takes one or two data sets; in the
 * regenerative method the first holds the natural signals and the second the curve. The additive
 * method extends its curve back to zero signal, at a dose below zero, and reports the distance as
 * positive. Expected numbers either come from a generating curve with a known dose or are fixed
 * values, with looser tolerances for the exponential fits.
 */
#include "fitting/fit_cases.h"
#include "fitting/methods/dose_at_level.h"

namespace ostrabel::fitting {
namespace {

using enum FitMethod;
using enum FunctionType;

const Data kWeakerLine{kLineWithReplicates.doses, {560, 540, 770, 740, 940, 970, 1340, 1360}};

TEST(Additive, ReportsTheLineWithTheDose) {
  const FitResult result = Solve(kAdditive, kLinear, {}, kLineWithReplicates);
  // The dose is 1004 / 49.914286 = 20.114, the distance from zero dose back to where the line
  // meets zero signal.
  EXPECT_THAT(ParametersOf(result.set1), AllNear({1004, 49.914286}, 1e-6));
  EXPECT_THAT(result.set1.r_squared, Near(0.99772603));
}

TEST(Additive, WithoutReplicatesTheScatterAboutTheLineGivesTheError) {
  // The points come unsorted and the fit hands them back by ascending dose. The line is 106 + 9.6
  // * dose, so the dose is 106 / 9.6 = 11.0417. Its residuals 4, -12, 12 and -4 give the sum of
  // squares 320; over 4 - 2 degrees of freedom that is a variance of 160, from which the error
  // follows.
  const FitResult result = Solve(kAdditive, kLinear, {}, {{30, 0, 20, 10}, {390, 110, 310, 190}});
  EXPECT_THAT(result, Gives({11.041667, 1.6699638}));
  EXPECT_THAT(result.set1.chi_square, Near(320));
  EXPECT_THAT(Column(result.set1, &GrowthPoint::signal), testing::ElementsAre(110, 190, 310, 390));
}

TEST(Additive, APerfectLineIsNeverRefusedForItsRSquared) {
  // R squared is 1 on paper, but slopes round differently and may land a shade to either side;
  // neither side may cost the fit its dose.
  for (int slope = 1; slope <= 40; ++slope) {
    const Data line = Sampled({0, 10, 20, 30, 40}, [slope](double dose) { return 50 + slope * dose; });
    const FitResult result = Solve(kAdditive, kLinear, {}, line);
    EXPECT_THAT(result, Gives(50.0 / slope, 1e-9));
    EXPECT_LT(result.ed_error, 1e-6);
    EXPECT_NEAR(result.set1.r_squared, 1, 1e-12);
  }
}

TEST(Additive, SolvesCurvedGrowth) {
  const struct {
    FunctionType type;
    Estimate dose;
    double chi_square;
    double tolerance;
  } cases[] = {
      {kQuadratic, {83.442155, 2.7291744}, 142.35132, 1e-6},
      {kCubic, {49.879373, 2.1624276}, 9.7514221, 1e-6},
      {UserFunction(2), {83.442155, 2.7291744}, 142.35132, 1e-4},
      {kSaturatingExp, {50.438, 2.4029}, 32.256, 2e-3},
      {kLinearPlusSaturatingExp, {38.078, 2.7002}, 0.11664, 2e-3},
  };
  // kQuadratic and UserFunction(2) are the same polynomial and must agree, though the latter is
  // held to a looser tolerance.
  for (const auto& [type, dose, chi_square, tolerance] : cases) {
    SCOPED_TRACE(FunctionTypeName(type));
    const FitResult result = Solve(kAdditive, type, kTwoPerCent, kCurve);
    EXPECT_THAT(result, Gives(dose, tolerance));
    EXPECT_THAT(result.set1.chi_square, Near(chi_square, tolerance));
  }
  EXPECT_NEAR(Solve(kAdditive, kCubic, kTwoPerCent, kCurve).set1.probability, 0.0208017, 1e-6);
}

// A rising polynomial, exactly sampled: the fit must give back its coefficients, whatever the unit of dose,
// though the powers of a large dose span more orders of magnitude than a double holds.
TEST(Regenerative, FitsPolynomialsAtAnyScaleOfDose) {
  const struct {
    int degree;
    double coefficient_tolerance;
    double dose_tolerance;
  } cases[] = {{1, 1e-10, 1e-9}, {3, 1e-10, 1e-6}, {4, 1e-8, 1e-6}, {6, 1e-6, 1e-6}, {9, 1e-6, 1e-5}};
  for (const double largest : {10.0, 1e4}) {
    Numbers doses;
    for (int step = 0; step <= 20; ++step) doses.push_back(largest * step / 20);
    for (const auto& [degree, coefficient_tolerance, dose_tolerance] : cases) {
      SCOPED_TRACE(testing::Message() << "degree " << degree << ", doses to " << largest);
      Numbers coefficients{1000};
      // Scaled so that the term of power k adds 3000 / k at the largest dose, whatever the unit:
      // for k = 9 and 1e4 the coefficient is 3.3e-34 and the power 1e36. Positive coefficients
      // keep the curve rising, so one dose fits the natural signal.
      for (int k = 1; k <= degree; ++k) coefficients.push_back(3000 / (k * std::pow(largest, k)));
      GrowthFunction curve{Polynomial(degree)};
      std::ranges::copy(coefficients, curve.parameters.begin());
      const auto value = [&curve](double dose) { return EvalGrowthFunction(curve, dose); };
      const double natural_dose = 0.37 * largest;

      const FitResult result = Solve(kRegenerative, Polynomial(degree), {ErrorModel::kArbitrary, 10},
                                     {{0}, {value(natural_dose)}}, Sampled(doses, value));
      EXPECT_THAT(result, Gives(natural_dose, dose_tolerance));
      EXPECT_THAT(ParametersOf(result.set2), AllNear(coefficients, coefficient_tolerance));
    }
  }
}

// Exactly sampled, the curve is found to within the stop of the search for its rate.
TEST(Additive, FitsSaturatingCurvesAtAnyScaleOfDose) {
  for (const double largest : {10.0, 1e3, 1e4}) {
    // Over the applied doses the exponential falls to exp(-0.3) = 0.74 of its start, an almost
    // straight curve, or to exp(-8) = 0.0003, a flat plateau.
    for (const double curving : {0.3, 3.0, 8.0}) {
      SCOPED_TRACE(testing::Message() << "rate " << curving << " / " << largest);
      const double rate = curving / largest;
      const double natural_dose = 0.2 * largest;
      Numbers doses;
      for (const double share : {0.0, 0.05, 0.1, 0.2, 0.4, 0.6, 0.8, 1.0}) doses.push_back(share * largest);
      const Data data =
          Sampled(doses, [&](double dose) { return 5000 * (1 - std::exp(-rate * (dose + natural_dose))); });

      const FitResult result = Solve(kAdditive, kSaturatingExp, kTwoPerCent, data);
      EXPECT_THAT(result, Gives(natural_dose, 2e-3));
      EXPECT_THAT(result.set1.function.parameters[2], Near(rate, 2e-3));
    }
  }
}

TEST(Additive, ExponentialParametersComeBackInTheUnitsOfTheData) {
  // These parameters agree with the dose found for the same curve above: ln(9520.1 / 7452.5) /
  // 0.0048545 is 50.44.
  EXPECT_THAT(ParametersOf(Solve(kAdditive, kSaturatingExp, kTwoPerCent, kCurve).set1),
              AllNear({9520.1, -7452.5, 0.0048545}, 2e-3));
  EXPECT_THAT(ParametersOf(Solve(kAdditive, kLinearPlusSaturatingExp, kTwoPerCent, kCurve).set1),
              AllNear({6048.4, 4.9247, -4041.2, 0.0097632}, 2e-3));
}

TEST(Additive, ACurveThroughEveryPointNeedsKnownErrors) {
  const Data three{{0, 50, 200}, {2010, 3830, 6460}};
  const FitResult result = Solve(kAdditive, kSaturatingExp, kTwoPerCent, three);
  EXPECT_THAT(result, Gives({39.10, 3.286}, 2e-3));
  // Three parameters through three points leave no degrees of freedom, so the probability is
  // reported as 0. Without given errors there is no scatter to estimate one from, and the fit is
  // refused.
  EXPECT_EQ(result.set1.probability, 0);
  EXPECT_THAT(Solve(kAdditive, kSaturatingExp, {}, three), EndsWith(FitStatus::kInsufficientData));
}

TEST(Additive, SaysWhyDataHaveNoDose) {
  EXPECT_THAT(Solve(kAdditive, kLinear, {}, {{0, 10, 20, 30}, {400, 300, 210, 100}}),
              IllConditioned("function not increasing; "));
  EXPECT_THAT(Solve(kAdditive, kLinear, {}, {{0, 10, 20}, {5, 5, 5}}),
              IllConditioned("too many parameters?; "));
  EXPECT_THAT(Solve(kAdditive, Polynomial(0), {}, kCurve), IllConditioned("too many parameters?; "));
  EXPECT_THAT(Solve(kAdditive, kLinear, {}, {{0}, {5}}), EndsWith(FitStatus::kInsufficientData));
  EXPECT_THAT(Solve(kAdditive, Polynomial(4), {}, kLineWithReplicates),
              EndsWith(FitStatus::kInsufficientData));
}

TEST(TwoSets, EachMethodCombinesTheLinesInItsOwnWay) {
  const Data& line = kLineWithReplicates;
  // The bleached signals average 200, so the line is followed back to 200 instead of 0: (1004 -
  // 200) / 49.914286 = 16.1076.
  EXPECT_THAT(Solve(kTotalBleach, kLinear, {}, line, {{0, 0, 0}, {190, 200, 210}}),
              Gives({16.107613, 0.83306999}));
  EXPECT_THAT(Solve(kPartialBleach, kLinear, {}, line, kWeakerLine), Gives(15.066218, 1e-6));
  EXPECT_THAT(Solve(kPartialBleach, kLinear, {}, line, kWeakerLine).ed_error, Near(1.6155, 2e-3));
  // Here the line is read forwards from the natural mean of 1250: (1250 - 1004) / 49.914286 =
  // 4.9284.
  EXPECT_THAT(Solve(kRegenerative, kLinear, {}, {{0, 0}, {1240, 1260}}, line), Gives({4.9284488, 0.6031599}));
  EXPECT_THAT(Solve(kCeramic, kLinear, {}, line, kWeakerLine), Gives({-7.5750745, 2.4049007}));
  EXPECT_THAT(Solve(kAlphaEfficiency, kLinear, {}, line, kWeakerLine), Gives({0.030778037, 0.0015873755}));
}

TEST(TwoSets, ParallelCurvesAndAMissingLevelAreFailures) {
  const Data& line = kLineWithReplicates;
  // Shifting the signals by a constant leaves the slopes equal, so the lines never cross.
  EXPECT_THAT(Solve(kPartialBleach, kLinear, {}, line, line.Scaled(1, -500)),
              IllConditioned("solution doesn't exist; "));
  EXPECT_THAT(Solve(kPartialBleach, kLinear, {}, line, line.Scaled(-1, 4000)),
              IllConditioned("function is negative or not increasing at 0; "));
  // From the origin the search for a crossing before zero dose has nowhere to widen to.
  const Data from_origin{{0, 10, 20, 40}, {0, 500, 1000, 2000}};
  EXPECT_THAT(Solve(kPartialBleach, kLinear, {}, from_origin, from_origin.Scaled(0.6, 20)),
              IllConditioned("solution doesn't exist; "));
  EXPECT_THAT(Solve(kTotalBleach, kLinear, {}, line), EndsWith(FitStatus::kInsufficientData));
  EXPECT_THAT(Solve(kRegenerative, kLinear, {}, {}, line), EndsWith(FitStatus::kInsufficientData));
}

TEST(PartialBleach, KeepsTheStartingDoseOnlyWhenTheUnbleachedCurveFails) {
  const Data& rising = kLineWithReplicates;
  const Data falling = rising.Scaled(-1, 4000);
  const struct {
    const Data& unbleached;
    const Data& bleached;
    double ed;
  } cases[] = {{falling, rising, 7}, {rising, falling, 0}};
  for (const auto& [unbleached, bleached, ed] : cases) {
    FitRequest request = Request(kPartialBleach, kLinear, {}, unbleached, bleached);
    // The start value survives when the first curve is refused; once that curve has passed, a
    // failure of the second leaves 0.
    request.start_dose = 7;
    const FitResult result = FitGrowthCurve(request);
    EXPECT_THAT(result, IllConditioned("function is negative or not increasing at 0; "));
    EXPECT_EQ(result.ed, ed);
  }
}

TEST(AlphaEfficiency, ComparesTheInterceptsOfSaturatingCurves) {
  // Halving the doses halves the intercept, so the ratio of the two is 2, which is then divided by
  // 13. Both intercepts have the same relative error, 2.4029 / 50.438, and adding two of these in
  // quadrature gives the sqrt(2).
  Data alpha = kCurve;
  for (double& dose : alpha.doses) dose /= 2;
  EXPECT_THAT(Solve(kAlphaEfficiency, kSaturatingExp, kTwoPerCent, kCurve, alpha),
              Gives({2.0 / 13, 2.0 / 13 * std::sqrt(2) * 2.4029 / 50.438}, 2e-3));
}

TEST(Regenerative, SolvesCurvedGrowth) {
  const Data natural{{0}, {5500}};
  EXPECT_THAT(Solve(kRegenerative, kLinearPlusSaturatingExp, kTwoPerCent, natural, kCurve),
              Gives({126.74, 7.727}, 2e-3));
  // The quadratic has no fixed dose to compare with: putting its dose back into the curve must
  // return the natural 5500, and it then serves as the reference for UserFunction(2).
  const FitResult quadratic = Solve(kRegenerative, kQuadratic, kTwoPerCent, natural, kCurve);
  EXPECT_THAT(EvalGrowthFunction(quadratic.set2.function, quadratic.ed), Near(5500));
  EXPECT_THAT(Solve(kRegenerative, UserFunction(2), kTwoPerCent, natural, kCurve),
              Gives({quadratic.ed, quadratic.ed_error}, 1e-3));
}

TEST(Regenerative, SolvesPolynomialsOfHighDegree) {
  // The sixth power of 1000 is 1e18, against 1 for the constant term. The natural 5000 lies
  // between 4353 and 5105, so the dose must fall between 200 and 300.
  const Data large_doses{{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
                         {2485, 3486, 4353, 5105, 5756, 6321, 6811, 7235, 7603, 7923, 8199}};
  EXPECT_THAT(Solve(kRegenerative, Polynomial(6), kTwoPerCent, {{0}, {5000}}, large_doses),
              Gives({285.1830, 17.2175}, 1e-5));
  const Data noisy{{0, 10, 20, 30, 40, 50, 60, 70, 80}, {19, 195, 332, 444, 570, 651, 732, 741, 843}};
  EXPECT_THAT(Solve(kRegenerative, Polynomial(5), {ErrorModel::kFixedError, 0.03}, {{0}, {500}}, noisy),
              Gives({34.105538, 1.4927717}));
}

TEST(Regenerative, AnExponentialThatFindsNoMinimumGivesNoDose) {
  // On growth this straight, 1230 lies halfway from 1026 to 1434 and so at a dose of 5, the middle
  // of the range accepted below.
  const Data straight{{0, 10, 20, 40, 80}, {1026, 1434, 1992, 2965, 5019}};
  const FitResult result =
      Solve(kRegenerative, kLinearPlusSaturatingExp, kTwoPerCent, {{0}, {1230}}, straight);
  // Which of the two it is rests on rounding.
  EXPECT_TRUE(IsFatal(result.status) || (result.ed > 3 && result.ed < 7)) << testing::PrintToString(result);
}

TEST(Additive, AnExponentialThatSwampsTheLineGivesNoDose) {
  // Straight growth from 10 Gy. The rate runs far below 0, where rounding offers a dose of over 1000.
  for (const Numbers& signals : {Numbers{601, 1174, 1783, 2407, 3027, 3610, 4195, 4822},
                                 Numbers{604, 1193, 1842, 2407, 2950, 3613, 4246, 4758}}) {
    const FitResult result = Solve(kAdditive, kLinearPlusSaturatingExp, {ErrorModel::kFixedError, 0.01},
                                   {{0, 10, 20, 30, 40, 50, 60, 70}, signals});
    EXPECT_TRUE(IsFatal(result.status) || std::abs(result.ed - 10) < 1) << testing::PrintToString(result);
  }
}

TEST(FindDose, TakesTheRisingRootNearestToZeroDose) {
  const GrowthFunction cubic{kCubic, {30, 11, -8, -1}};                  // Rises through one root only.
  const GrowthFunction three_positive_roots{kCubic, {40, -38, 11, -1}};  // At 2, 4 and 5; it rises at 4.
  EXPECT_NEAR(EvalGrowthFunction(cubic, FindDose(cubic, 0, {}).value), 0, 1e-5);
  // The rising root lies near -1.46; through the other two, about -8.9 and 2.3, the curve falls.
  EXPECT_GT(FindDose(cubic, 0, {}).value, -2);
  EXPECT_THAT(FindDose(three_positive_roots, 0, {.side = Side::kAboveZero}).value, Near(4, 1e-5));
}

TEST(FindDose, SaysWhyACurveDoesNotReachTheLevel) {
  using enum Side;
  const struct {
    GrowthFunction function;
    double level;
    Side side;
    std::string_view message;
  } cases[] = {
      {{kQuadratic, {5, 1, 1}}, 0, kBelowZero, "solution doesn't exist; "},
      {{kQuadratic, {0, 1, -1}}, 9, kAboveZero, "problem has no solution; "},
      {{kQuadratic, {5, -1, 0}}, 0, kBelowZero, "function not increasing; "},
      {{kCubic, {-1, 1, 0, 1}}, 0, kBelowZero, "function is negative or not increasing at 0; "},
      {{kCubic, {1, 1, 0, 1}}, 9, kBelowZero, "no acceptable real solutions; "},
      {{kCubic, {9, 1, 0, 1}}, 1, kAboveZero, "no accaptable real solutions; "},
      {{kCubic, {0, 1, 4, 1}}, 1, kBelowZero, "not real root; "},
      {{kCubic, {9, -1, 0, -1}}, 1, kAboveZero, "function not increasing at ED; "},
      {{kSaturatingExp, {10, -9, 0.1}}, 11, kAboveZero, "solution doesn't exist; "},
      {{kSaturatingExp, {10, -9, 0}}, 5, kAboveZero, "function not increasing; "},
      {{kSaturatingExp, {-1, 9, 0.1}}, 0, kBelowZero, "function not increasing; "},
      {{kLinearPlusSaturatingExp, {10, 0.01, -9, 0.1}}, 20, kAboveZero, "no roots in expected range; "},
  };
  for (const auto& [function, level, side, message] : cases) {
    // The messages are compared letter by letter, so their spelling is part of the expectation. In
    // the last row the curve has reached about 11 at dose 100, far short of 20; in the second its
    // top is 0.25 against a level of 9.
    EXPECT_EQ(FindDose(function, level, {side, 100}).outcome.message, message);
  }
  // Flat where it meets the level, so that no error can be carried onto the dose axis.
  EXPECT_EQ(DoseError({kLinearPlusSaturatingExp, {0, 1, 10, 0.1}}, 0, 1).outcome.message,
            "function not increasing; ");
}

}  // namespace
}  // namespace ostrabel::fitting
