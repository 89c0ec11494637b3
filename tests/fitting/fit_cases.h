// Point sets, requests and matchers that the solver's tests share.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "fitting/growth_solver.h"

namespace ostrabel::fitting {

using Numbers = std::vector<double>;

// Doses and signals are parallel: index i in both is one point, so the two need equal lengths.
struct Data {
  // Works on a copy and leaves the doses alone. A factor of 2 with offset 10 turns a signal of 100
  // into 210.
  [[nodiscard]] Data Scaled(double factor, double offset = 0) const {
    Data scaled = *this;
    for (double& signal : scaled.signals) signal = signal * factor + offset;
    return scaled;
  }

  [[nodiscard]] std::vector<GrowthPoint> WithError(double error) const {
    std::vector<GrowthPoint> points;
    // Runs over the doses, so a shorter list of signals would be read past its end. An empty set
    // gives no points, which is how a request goes without a second set.
    for (std::size_t i = 0; i < doses.size(); ++i) points.push_back({doses[i], signals[i], error});
    return points;
  }

  Numbers doses;
  Numbers signals;
};

// Signals free of noise, so that a fit can be compared with the parameters of the curve that made
// them.
inline Data Sampled(const Numbers& doses, auto curve) {
  Data data{doses};
  for (const double dose : doses) data.signals.push_back(curve(dose));
  return data;
}

// How the points are weighted. The number is given to each point alike, and its meaning depends on
// the model: 0.02 goes with kFixedError for two per cent.
struct Errors {
  ErrorModel model = ErrorModel::kEqual;
  double each = 1;
};

// Each dose occurs twice with different signals, so the scatter between replicates can be
// estimated.
inline const Data kLineWithReplicates{{0, 0, 10, 10, 20, 20, 40, 40},
                                      {1020, 980, 1530, 1490, 1960, 2040, 3050, 2950}};
inline const Data kCurve{{0, 25, 50, 100, 200, 400, 800}, {2010, 2990, 3830, 5020, 6460, 7930, 9990}};
inline constexpr Errors kTwoPerCent{ErrorModel::kFixedError, 0.02};

constexpr FunctionType Polynomial(int degree) { return WithOrder(FunctionType::kPolynomial, degree); }
constexpr FunctionType UserFunction(int degree) { return WithOrder(FunctionType::kUserFunction, degree); }
constexpr FunctionType Decay(int terms) { return WithOrder(FunctionType::kExponentialDecay, terms); }

inline FitRequest Request(FitMethod method, FunctionType type, Errors errors, const Data& set1,
                          const Data& set2 = {}) {
  // Both sets get the same function type and the same error, even when the second one is empty.
  return {method, errors.model, {type, set1.WithError(errors.each)}, {type, set2.WithError(errors.each)}};
}

inline FitResult Solve(FitMethod method, FunctionType type, Errors errors, const Data& set1,
                       const Data& set2 = {}) {
  return FitGrowthCurve(Request(method, type, errors, set1, set2));
}

inline Numbers ParametersOf(const FittedSet& set) {
  // The parameter array has room for more than a function uses, so only the first
  // parameter_count() values are taken.
  return {set.function.parameters.begin(), set.function.parameters.begin() + set.function.parameter_count()};
}

// The field is a pointer to member, so one function can collect doses, signals or errors.
inline Numbers Column(const FittedSet& set, double GrowthPoint::*field) {
  Numbers column;
  for (const GrowthPoint& point : set.points) column.push_back(point.*field);
  return column;
}

// GoogleTest finds this overload by its argument type and prints a failed result as status,
// message and dose instead of raw bytes.
inline void PrintTo(const FitResult& result, std::ostream* out) {
  *out << FitStatusMessage(result.status) << ' ' << result.solver_message << result.ed << " +- "
       << result.ed_error;
}

inline void PrintTo(FitStatus status, std::ostream* out) { *out << FitStatusMessage(status); }

/// Within a relative tolerance. The matchers here take references, as EXPECT_THAT hands them over, so that
/// they need no wrapping there.
inline testing::Matcher<const double&> Near(double expected, double tolerance = 1e-6) {
  // The tolerance scales with the expected value: 200 at 1e-6 allows 0.0002 either way. An
  // expected 0 allows no deviation at all.
  return testing::DoubleNear(expected, tolerance * std::abs(expected));
}

inline auto AllNear(const Numbers& expected, double tolerance) {
  std::vector<testing::Matcher<const double&>> elements;
  for (const double value : expected) elements.push_back(Near(value, tolerance));
  // The number of elements must agree too, so a missing or extra parameter fails the match.
  return testing::ElementsAreArray(elements);
}

// With the default argument the solver's message has to be empty, so an unexpected message fails
// even when the status is right.
inline testing::Matcher<const FitResult&> EndsWith(FitStatus status, std::string_view message = "") {
  return testing::AllOf(testing::Field("status", &FitResult::status, status),
                        testing::Field("message", &FitResult::solver_message, message));
}

inline testing::Matcher<const FitResult&> IllConditioned(std::string_view message) {
  return EndsWith(FitStatus::kIllConditioned, message);
}

// A dose counts only if the fit also ended with kOk and no message. This form leaves the error of
// the dose unchecked.
inline testing::Matcher<const FitResult&> Gives(double dose, double tolerance) {
  return testing::AllOf(EndsWith(FitStatus::kOk),
                        testing::Field("dose", &FitResult::ed, Near(dose, tolerance)));
}

// Chosen when an Estimate is given; value and error are then held to the same relative tolerance.
inline testing::Matcher<const FitResult&> Gives(Estimate dose, double tolerance = 1e-6) {
  return testing::AllOf(Gives(dose.value, tolerance),
                        testing::Field("error", &FitResult::ed_error, Near(dose.error, tolerance)));
}

}  // namespace ostrabel::fitting
