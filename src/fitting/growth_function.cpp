/*
 * Evaluates a growth curve, its slope, its parameter gradient and the variance that follows from
 * them, all from one parameter vector. Built-in types are first split into power terms and
 * amplitude-rate pairs, and value, slope and gradient work on that split; user functions branch
 * off to their own routines before it. The gradient keeps the order of the parameters, which is
 * what lets the variance combine it with the covariance matrix index by index.
 */
#include "fitting/growth_function.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "fitting/numerics/gamma_functions.h"
#include "fitting/user_function.h"

namespace ostrabel::fitting {
namespace {

// Every built-in function is a polynomial followed by terms amplitude x exp(-rate x dose).
struct Terms {
  std::span<const double> powers;
  std::span<const double> exponentials;  // Amplitude and rate in turn.
};

std::span<const double> UsedParameters(const GrowthFunction& function) {
  return std::span(function.parameters).first(function.parameter_count());
}

// The spans point into `function`, which must outlive them. Three parameters of a saturating type
// split into a constant and one pair; five of a decay split into a constant and two pairs.
Terms TermsOf(const GrowthFunction& function) {
  const std::span<const double> used = UsedParameters(function);
  std::size_t powers = used.size();
  if (IsSaturating(function.type)) powers -= 2;
  // An empty span is left alone, because first(1) on it would be undefined.
  if (IsDecay(function.type) && !used.empty()) powers = 1;
  return {used.first(powers), used.subspan(powers)};
}

}  // namespace

int GrowthFunction::parameter_count() const {
  const int count = ParameterCount(type);
  return count <= kMaxParameters ? count : 0;
}

double EvalGrowthFunction(const GrowthFunction& function, double dose) {
  if (IsUserFunction(function.type)) return EvalUserFunction(UsedParameters(function), dose);

  const auto [powers, exponentials] = TermsOf(function);
  double value = EvalPolynomial(powers, dose);
  for (std::size_t i = 0; i < exponentials.size(); i += 2) {
    value += exponentials[i] * SafeExp(-exponentials[i + 1] * dose);
  }
  return value;
}

double FunctionDerivative(const GrowthFunction& function, double dose) {
  if (IsUserFunction(function.type)) return NumericalSlope(UsedParameters(function), dose);
  if (IsDecay(function.type)) return 0;

  const auto [powers, exponential] = TermsOf(function);
  double slope = 0;
  // Horner's scheme on the differentiated polynomial: parameters 1, 2, 3 at dose 2 give 6, then 6
  // x 2 + 2 = 14.
  for (int k = static_cast<int>(powers.size()) - 1; k >= 1; --k) slope = slope * dose + k * powers[k];
  if (!exponential.empty()) slope -= exponential[0] * exponential[1] * SafeExp(-exponential[1] * dose);
  return slope;
}

Vector EvalModelGradient(const GrowthFunction& function, double dose) {
  if (IsUserFunction(function.type)) return NumericalGradient(UsedParameters(function), dose);

  const auto [powers, exponentials] = TermsOf(function);
  // Elements past the last parameter stay 0.
  Vector gradient{};
  for (std::size_t k = 0; k < powers.size(); ++k) gradient[k] = k == 0 ? 1 : gradient[k - 1] * dose;
  for (std::size_t i = 0; i < exponentials.size(); i += 2) {
    const double decay = SafeExp(-exponentials[i + 1] * dose);
    gradient[powers.size() + i] = decay;
    gradient[powers.size() + i + 1] = -exponentials[i] * dose * decay;
  }
  return gradient;
}

std::optional<double> FunctionVariance(const GrowthFunction& function, double dose) {
  const Vector gradient = EvalModelGradient(function, dose);
  const int count = function.parameter_count();
  double variance = 0;
  for (int i = 0; i < count; ++i) {
    double row = 0;
    for (int j = 0; j < count; ++j) row += function.covariance[i][j] * gradient[j];
    variance += gradient[i] * row;
  }
  // A variance of -5e-11 becomes 0, while -1e-9 gives nothing.
  if (variance < -kNegligibleVariance) return std::nullopt;
  return variance < 0 ? 0 : variance;
}

double ParameterError(const GrowthFunction& function, int index) {
  // With 0.0 as its first argument, std::max yields 0 for a NaN as well as for a negative element.
  return std::sqrt(std::max(0.0, function.covariance[index][index]));
}

}  // namespace ostrabel::fitting
