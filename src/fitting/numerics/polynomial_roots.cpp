#include "fitting/numerics/polynomial_roots.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrabel::fitting {
namespace {

using Complex = std::complex<double>;

constexpr int kMaxIterations = 100;
constexpr double kRoundOff = 6e-8;
constexpr double kRoughTolerance = 2e-6;

// Moves z towards a root, until its step is within `tolerance` of its size or the value is lost in rounding.
Complex LaguerreRoot(std::span<const Complex> coefficients, Complex z, double tolerance) {
  const double degree = static_cast<double>(coefficients.size()) - 1;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    Complex value;
    Complex slope;
    Complex half_curvature;
    double magnitude = 0;
    for (std::size_t i = coefficients.size(); i-- > 0;) {
      half_curvature = z * half_curvature + slope;
      slope = z * slope + value;
      value = z * value + coefficients[i];
      magnitude = std::abs(value) + std::abs(z) * magnitude;
    }
    if (std::abs(value) <= kRoundOff * magnitude) break;

    const Complex g = slope / value;
    const Complex h = g * g - 2.0 * half_curvature / value;
    const Complex spread = std::sqrt((degree - 1) * (degree * h - g * g));
    // They tie at a real point between two conjugate roots, and the step then goes to the one below.
    const Complex denominator = std::abs(g + spread) > std::abs(g - spread) ? g + spread : g - spread;
    // Where the polynomial is flat the formula gives no direction, and any step away will do.
    const Complex step = denominator == 0.0 ? std::polar(1 + std::abs(z), 1.0) : degree / denominator;
    const Complex next = z - step;
    if (next == z || !std::isfinite(std::abs(next))) break;
    z = next;
    if (std::abs(step) <= tolerance * std::abs(z)) break;
  }
  return z;
}

// Divides by (z - root) in place; the quotient has one coefficient fewer.
std::span<Complex> Deflate(std::span<Complex> coefficients, Complex root) {
  Complex carry;
  for (std::size_t i = coefficients.size(); i-- > 0;) {
    carry = root * carry + std::exchange(coefficients[i], carry);
  }
  return coefficients.first(coefficients.size() - 1);
}

}  // namespace

ComplexList PolynomialRoots(std::span<const double> coefficients) {
  ComplexList whole;
  for (const double coefficient : coefficients) whole.push_back(coefficient);

  ComplexList roots;
  ComplexList storage = whole;
  for (std::span<Complex> rest(storage); rest.size() > 1;) {
    Complex root = LaguerreRoot(rest, 0, kRoughTolerance);
    if (std::abs(root.imag()) <= 2 * kRoughTolerance * kRoughTolerance * std::abs(root.real())) root.imag(0);
    rest = Deflate(rest, root);
    // Deflation hands its errors on to the later roots, so each is polished on the whole polynomial.
    roots.push_back(LaguerreRoot(whole, root, 0));
  }
  // The first root found takes the last place. Straight insertion keeps roots of equal real part in that
  // order.
  std::ranges::reverse(roots);
  const auto real = [](Complex root) { return root.real(); };
  for (auto* next = roots.begin(); next != roots.end(); ++next) {
    std::rotate(std::ranges::upper_bound(roots.begin(), next, real(*next), {}, real), next, next + 1);
  }
  return roots;
}

}  // namespace ostrabel::fitting
