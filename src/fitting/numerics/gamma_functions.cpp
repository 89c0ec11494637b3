/*
 * Computes the chi-square probability through the incomplete gamma function, along with small
 * numeric helpers. GammaQ picks whichever expansion converges quickly, a series for P or a
 * continued fraction for Q, and both scale their result by the same prefactor, taken as a
 * logarithm to avoid overflow in its separate powers and gamma values.
 */
#include "fitting/numerics/gamma_functions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ostrabel::fitting {
namespace {

constexpr double kLargestExponent = 400;
constexpr int kMaxGammaTerms = 100;
constexpr double kGammaTolerance = 3e-7;
constexpr double kLogOfNegligibleTail = -88.5;

// The logarithm of x^a exp(-x) / Gamma(a), the factor in front of both expansions.
double LogPrefactor(double a, double x) { return a * std::log(x) - x - LnGamma(a); }

// P(a, x); converges quickly for x < a + 1.
double GammaSeries(double a, double x) {
  // Returns before LogPrefactor would take the logarithm of zero.
  if (x <= 0) return 0;
  double term = 1 / a;
  double sum = term;
  for (int n = 1; n <= kMaxGammaTerms; ++n) {
    // For a = 1 and x = 1 the terms run 1, 1/2, 1/6 and sum to about 1.718; the prefactor 1/e
    // brings that to 0.632.
    term *= x / (a + n);
    sum += term;
    if (std::abs(term) < kGammaTolerance * std::abs(sum)) break;
  }
  return sum * SafeExp(LogPrefactor(a, x));
}

// Q(a, x); converges quickly for x > a + 1.
double GammaContFrac(double a, double x) {
  const double log_prefactor = LogPrefactor(a, x);
  if (log_prefactor < kLogOfNegligibleTail) return 0;

  struct Convergent {
    double numerator;
    double denominator;
  };
  Convergent even{0, 1};
  Convergent odd{1, x};
  double rescale = 1;  // Keeps the recurrence from overflowing.
  double fraction = 0;
  for (int n = 1; n <= kMaxGammaTerms; ++n) {
    even = {(odd.numerator + even.numerator * (n - a)) * rescale,
            (odd.denominator + even.denominator * (n - a)) * rescale};
    odd = {x * even.numerator + n * rescale * odd.numerator,
           x * even.denominator + n * rescale * odd.denominator};
    // A zero denominator cannot be divided by, so the last scale stays in force for another step.
    if (odd.denominator == 0) continue;
    rescale = 1 / odd.denominator;
    const double previous = fraction;
    fraction = odd.numerator * rescale;
    if (std::abs(fraction - previous) < kGammaTolerance * std::abs(fraction)) break;
  }
  return SafeExp(log_prefactor) * fraction;
}

}  // namespace

double IntPower(double x, int n) {
  double power = 1;
  // Negative powers are inverted at the end: 2 to the -3 is 1/8. For n = 0 the result is 1,
  // whatever x is.
  for (int i = 0; i < std::abs(n); ++i) power *= x;
  return n < 0 ? 1 / power : power;
}

double EvalPolynomial(std::span<const double> coefficients, double x) {
  double value = 0;
  // Works down from the highest power: {1, 2, 3} at x = 2 gives 3, 8, 17.
  for (std::size_t i = coefficients.size(); i-- > 0;) value = value * x + coefficients[i];
  return value;
}

double SafeExp(double x) {
  return std::exp(x >= -kLargestExponent ? std::min(x, kLargestExponent) : -kLargestExponent);
}

double LnGamma(double x) {
  constexpr std::array kLanczos{76.18009173,  -86.50532033,  24.01409822,
                                -1.231739516, 0.00120858003, -5.36382e-6};
  constexpr double kRootTwoPi = 2.50662827465;
  double series = 1;
  for (int i = 0; i < std::ssize(kLanczos); ++i) series += kLanczos[i] / (x + i);
  const double shifted = x + 4.5;
  return (x - 0.5) * std::log(shifted) - shifted + std::log(kRootTwoPi * series);
}

double GammaQ(double a, double x) {
  if (x < 0 || a <= 0) return 0;
  return x < a + 1 ? 1 - GammaSeries(a, x) : GammaContFrac(a, x);
}

double ChiSquareProbability(double chi_square, int degrees_of_freedom) {
  // A chi-square of 4 with 2 degrees of freedom gives Q(1, 2) = exp(-2), about 0.135.
  return GammaQ(degrees_of_freedom / 2.0, chi_square / 2);
}

}  // namespace ostrabel::fitting
