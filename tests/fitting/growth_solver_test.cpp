/*
 * Drives the whole solver through requests, from ones it must refuse to ones filled with random
 * damage, and judges the result by its status, message and numbers. The refusal tests use small
 * tables; the random test draws its requests from a generator with a fixed seed, so a failing
 * trial number leads back to its data. The last test measures how often the reported error covers
 * a known dose, which no single fit can show.
 */
#include <algorithm>
#include <iostream>
#include <map>
#include <numeric>
#include <random>

#include "fitting/fit_cases.h"

namespace ostrabel::fitting {
namespace {

using enum FitMethod;
using enum FunctionType;

TEST(GrowthSolver, RefusesARequestThatMakesNoSense) {
  using enum FitStatus;
  const struct {
    FitMethod method;
    FunctionType type1;
    FunctionType type2;
    FitStatus status;
  } cases[] = {
      {FitMethod{0}, kLinear, kLinear, kBadControlData},
      {FitMethod{11}, kLinear, kLinear, kBadControlData},
      {kAdditive, FunctionType{3}, kLinear, kUnknownFunction},
      {kAdditive, kCorrectionTable, kLinear, kUnknownFunction},
      {kAdditive, kLinear, Decay(1), kUnknownFunction},
      {kAdditive, Polynomial(10), kLinear, kInvalidParameterCount},
      {kTestFit, Decay(5), kLinear, kInvalidParameterCount},
      {kAdditive, Decay(1), kLinear, kBadControlData},
      {kTotalBleach, kLinear, kCorrectionTable, kBadControlData},
      {kPartialBleach, kLinear, kCorrectionTable, kBadControlData},
      {kRegenerative, kLinear, kCorrectionTable, kBadControlData},
      {kSlide, kLinear, kQuadratic, kBadControlData},
      {kCeramic, kLinear, kQuadratic, kBadControlData},
      {kAlphaEfficiency, kQuadratic, kQuadratic, kBadControlData},
      {kTestFit, Decay(1), kLinear, kBadStartParameters},
  };
  for (const auto& [method, type1, type2, status] : cases) {
    // Both sets get the same data, and the row's second type is written in afterwards. The last
    // row gets past the checks on method and type and fails on the start parameters, which this
    // test never fills in.
    FitRequest request = Request(method, type1, {}, kCurve, kCurve);
    request.set2.type = type2;
    EXPECT_THAT(FitGrowthCurve(request), EndsWith(status))
        << FitMethodName(method) << ", " << FunctionTypeName(type1);
  }
  EXPECT_THAT(Solve(kAdditive, kLinear, {ErrorModel{7}}, kCurve), EndsWith(kBadControlData));
}

TEST(GrowthSolver, TakesUpTo99Points) {
  const auto solve = [](int count) {
    Numbers doses(count);
    std::iota(doses.begin(), doses.end(), 0);
    return Solve(kAdditive, kLinear, {}, Sampled(doses, [](double dose) { return dose + 5; }));
  };
  // On the line dose + 5 the additive dose is 5. The two refusals differ: 100 points are bad
  // control data, while 101 are too many points.
  EXPECT_THAT(solve(99), Gives(5, 1e-9));
  EXPECT_THAT(solve(100), EndsWith(FitStatus::kBadControlData));
  EXPECT_THAT(solve(101), EndsWith(FitStatus::kTooManyPoints));
}

TEST(GrowthSolver, AnOverflowIsAFailure) {
  // Squaring a signal near 1e200 would need 1e400, beyond the 1.8e308 a double can hold. NaN
  // compares false with any limit, yet must end in the same message.
  for (const double factor : {1e200, std::nan("")}) {
    EXPECT_THAT(Solve(kAdditive, kLinear, {}, kCurve.Scaled(factor)),
                IllConditioned("numeric value too big; "));
  }
}

TEST(GrowthSolver, GivesUpALevenbergMarquardtFitThatGoesOnGainingForThousandsOfSteps) {
  // A decay bent onto a rising line gains ever less, but with errors this small not less than the stop.
  FitRequest request = Request(kTestFit, Decay(1), {ErrorModel::kFixedError, 1e-6},
                               Sampled({0, 10, 20, 30, 40, 50}, [](double dose) { return 100 + 10 * dose; }));
  request.set2.type = kLinear;
  request.set1.start_parameters = {1000, -100, 0.1};
  const FitResult result = FitGrowthCurve(request);
  EXPECT_THAT(result, EndsWith(FitStatus::kNoMinimum));
  EXPECT_TRUE(std::ranges::all_of(ParametersOf(result.set1), [](double p) { return std::isfinite(p); }));
}

// Growth curves of any size, spoilt by zeros, negatives, extremes and repeated doses.
class HostileRequests {
 public:
  FitRequest Next() {
    const auto method = FitMethod{1 + Below(10)};
    const FunctionType type =
        Pick({kLinear, kLinear, kQuadratic, kCubic, kSaturatingExp, kLinearPlusSaturatingExp,
              Polynomial(Below(10)), UserFunction(Below(5)), Decay(Below(5))});
    // Draws inside braces happen from left to right, so the sequence does not depend on the
    // compiler. Below(7) stops at 6, since error model 7 is refused outright.
    FitRequest request{method, ErrorModel{Below(7)}, {type, MakePoints()}, {type, MakePoints()}};
    if (IsDecay(type)) request.set2.type = kLinear;
    if (method == kSingleAliquot || method == kDecayCorrection) {
      request.error_model = Pick({ErrorModel::kArbitrary, ErrorModel::kFixedVariance});
      request.set2.type = kCorrectionTable;
      request.channels_per_curve = static_cast<int>(request.set1.points.size()) / (1 + Below(2));
    }
    for (double& parameter : request.set1.start_parameters) parameter = Spoil(Below(2), 30);
    request.start_dose = Spoil(0, 10);
    return request;
  }

 private:
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(static_cast<int>(choices.size()))];
  }

  double Spoil(double value, int one_in) {
    // Replaces the value about once in one_in calls. 5e-324 is the smallest denormal, and 1e150
    // and 1e300 lie on either side of where a square overflows.
    return Below(one_in) > 0 ? value : Pick({0.0, -value, 1e300, -1e300, 1e-300, 1e150, 1e20, 5e-324});
  }

  std::vector<GrowthPoint> MakePoints() {
    const double dose_unit = Pick({1.0, 1.0, 30.0, 1e-3, 1e6, 1e100, 1e-100});
    const double signal_unit = Pick({1.0, 100.0, 100.0, 1e-9, 1e12, 1e150, -1.0});
    const int spoil_one_in = Pick({3, 20, 1000});
    const int noise = Pick({1, 5, 200});
    // Up to 103 points can come out, past the limit of the solver, and sometimes none at all.
    std::vector<GrowthPoint> points(Below(Pick({4, 16, 16, 16, 16, 104})));
    for (GrowthPoint& point : points) {
      // Twelve steps shared by up to 15 or 103 points make doses repeat. Before noise the signal
      // climbs from 20 at step 0 to 104 at step 11.
      const int step = Below(12);
      const double signal = 100 * (1.2 - std::exp(-step / 6.0)) + Below(noise);
      point = {Spoil(step * dose_unit, spoil_one_in), Spoil(signal * signal_unit, spoil_one_in),
               Spoil(0.05, spoil_one_in)};
    }
    return points;
  }

  std::mt19937 random_{1};
};

bool IsFinite(const FitResult& result) {
  Numbers numbers{result.ed, result.ed_error, result.slide_scale.value, result.slide_scale.error};
  for (const FittedSet* set : {&result.set1, &result.set2}) {
    numbers.insert(numbers.end(), {set->chi_square, set->probability, set->r_squared});
    for (const GrowthPoint& point : set->points)
      numbers.insert(numbers.end(), {point.dose, point.signal, point.error});
    for (int i = 0; i < kMaxParameters; ++i) {
      numbers.insert(numbers.end(), {set->function.parameters[i], set->function.covariance[i][i]});
    }
  }
  return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
}

TEST(GrowthSolver, HostileDataAlwaysEndInAStatusAndFiniteNumbers) {
  HostileRequests requests;
  std::map<FitMethod, int> solved;
  for (int trial = 0; trial < 20000; ++trial) {
    const FitRequest request = requests.Next();
    const FitResult result = FitGrowthCurve(request);
    // A status is either fatal or accepted, not both, and a solver message goes with
    // kIllConditioned alone.
    ASSERT_NE(IsFatal(result.status), IsAccepted(result.status)) << trial;
    ASSERT_EQ(result.status == FitStatus::kIllConditioned, !result.solver_message.empty()) << trial;
    ASSERT_TRUE(IsFinite(result) && result.ed_error >= 0) << trial;
    if (IsAccepted(result.status)) ++solved[request.method];
  }
  EXPECT_EQ(solved.size(), 10) << "the data should be mild enough to get through every method now and then";
}

// The share of noisy data sets whose dose lies within its own error of the true one.
double Coverage(FitMethod method, FunctionType type) {
  constexpr int kTrials = 1000;
  constexpr double kTrueDose = 30;
  constexpr double kNoise = 60;
  std::mt19937 random(2);
  std::normal_distribution<double> noise(0, kNoise);
  const auto measure = [&](const Numbers& doses, double natural_dose) {
    return Sampled(doses, [&](double dose) {
      const double total = (dose + natural_dose) / 150;
      // A dose of 30 gives 2000 on the line and about 1813 on the exponential, against noise of
      // 60.
      return 1e4 * (type == kLinear ? total : 1 - std::exp(-total)) + noise(random);
    });
  };

  const Numbers doses{0, 0, 20, 20, 40, 40, 80, 80, 160, 160, 320, 320};
  int covered = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    // The additive method meets the natural dose within its growth curve; the regenerative one
    // reads three natural signals off a curve grown from zero.
    const Data natural = measure(method == kAdditive ? doses : Numbers{0, 0, 0}, kTrueDose);
    const FitResult result =
        Solve(method, type, {ErrorModel::kArbitrary, kNoise}, natural, measure(doses, 0));
    // A fit with another status counts as a miss, because the share is taken over all trials.
    if (result.status == FitStatus::kOk && std::abs(result.ed - kTrueDose) <= result.ed_error) ++covered;
  }
  return static_cast<double>(covered) / kTrials;
}

TEST(GrowthSolver, TheErrorHoldsTheTrueDoseTwoTimesInThree) {
  for (const FitMethod method : {kAdditive, kRegenerative}) {
    for (const FunctionType type : {kLinear, kSaturatingExp}) {
      const std::string name =
          std::string(FitMethodName(method)) + ", " + std::string(FunctionTypeName(type));
      const double share = Coverage(method, type);
      std::cout << name << ": " << share << '\n';
      // sqrt(0.683 * 0.317 / 1000) is 0.0147, and three times that is 0.044.
      EXPECT_NEAR(share, 0.683, 0.045) << name;  // Three standard deviations of the share.
    }
  }
}

}  // namespace
}  // namespace ostrabel::fitting
