/*
 * Solves for the dose where a fitted curve meets a level, and carries the errors over to that
 * dose. The level is first taken off the constant term, which turns the task into finding a zero;
 * the curve's type then picks a closed form, a list of polynomial roots, or a scan for brackets
 * followed by Brent's method. The search settings travel along to say which side of zero dose is
 * wanted and what a falling curve reports. The error is worked out last, from the original curve
 * at the dose found, so a failed search never gets that far.
 */
#include "fitting/methods/dose_at_level.h"

#include <algorithm>
#include <cmath>

#include "fitting/numerics/gamma_functions.h"
#include "fitting/numerics/polynomial_roots.h"
#include "fitting/numerics/root_finding.h"

namespace ostrabel::fitting {
namespace {

constexpr double kNegligibleCoefficient = 1e-10;
constexpr double kAbsoluteImaginaryNoise = 1e-10;
constexpr double kRelativeImaginaryNoise = 1e-5;
constexpr double kCrossingProbe = 0.01;
constexpr int kExponentialScanSteps = 9;
constexpr int kUserFunctionScanSteps = 10;
constexpr double kScannedDoseSpans = 3;
constexpr double kRootTolerance = 1e-4;

// Each of these finds a zero of `curve`, the growth function with the level taken off its constant term.

Attempt<double> ZeroOfLine(const GrowthFunction& curve, const DoseSearch& search) {
  const double slope = curve.parameters[1];
  if (slope <= 0) return {search.falling_line};
  // For 100 + 2 x dose this is -50.
  return {.value = -curve.parameters[0] / slope};
}

// The zero on the rising side of the vertex.
Attempt<double> ZeroOfQuadratic(const GrowthFunction& curve, Side side) {
  const double a = curve.parameters[0];
  const double b = curve.parameters[1];
  const double c = curve.parameters[2];
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < kNegligibleCoefficient) {
    return {side == Side::kBelowZero ? failure::kNoSolution : failure::kNoRegeneratedSolution};
  }
  // With c this small the curve is treated as a line, since the form that divides by 2c could not
  // be used.
  if (std::abs(c) <= kNegligibleCoefficient) {
    if (b <= kNegligibleCoefficient) return {failure::kNotIncreasing};
    return {.value = -a / b};
  }
  // Two forms of the same root; each is used where it does not cancel.
  const double root = std::sqrt(discriminant);
  // The slope at this zero equals `root`, which makes it the rising one. With a = 3, b = 4 and c =
  // 1, `root` is 2 and the dose -6 / 6 = -1; the other zero, -3, has slope -2. The side asked for
  // affects only the failure code, so the dose can have either sign.
  return {.value = b > 0 ? -2 * a / (b + root) : (root - b) / (2 * c)};
}

// Rounding can leave a real root with a small imaginary part. At 1000 the allowance is 0.01; near
// 0 it stays at 1e-10.
bool IsReal(std::complex<double> root) {
  return std::abs(root.imag()) <=
         std::max(kAbsoluteImaginaryNoise, kRelativeImaginaryNoise * std::abs(root.real()));
}

// The slope test turns down a falling zero, and the sign test one where the curve touches the axis
// without crossing it.
bool RisesThroughZero(const GrowthFunction& curve, double dose) {
  return FunctionDerivative(curve, dose) > 0 &&
         OppositeSigns(EvalGrowthFunction(curve, dose - kCrossingProbe),
                       EvalGrowthFunction(curve, dose + kCrossingProbe));
}

// The rising zero that is nearest to zero dose on that side.
Attempt<double> ZeroOfPolynomial(const GrowthFunction& curve, Side side) {
  const bool below = side == Side::kBelowZero;
  ComplexList roots = PolynomialRoots(std::span(curve.parameters).first(curve.parameter_count()));
  // Counts on the roots coming in rising order, so that on either side the loop meets the one
  // nearest to zero dose first.
  if (below) std::ranges::reverse(roots);

  // Set only by a real root on the wanted side that does not rise, so the failure can tell such a
  // root from none at all.
  bool rejected_one = false;
  // Bound by reference, because the last root is recognised by its address.
  for (const std::complex<double>& root : roots) {
    const double dose = root.real();
    if (!IsReal(root) || (below ? dose > 0 : dose < 0)) continue;
    // The root that lies furthest back is trusted only when it is the first candidate.
    if (below && rejected_one && &root == &roots.back()) break;
    if (RisesThroughZero(curve, dose)) return {.value = dose};
    rejected_one = true;
  }
  if (rejected_one) return {below ? failure::kNotRealRoot : failure::kNotIncreasingAtDose};
  return {below ? failure::kNoRootBelowZero : failure::kNoRootAboveZero};
}

// Solves exp(-rate x dose) = -constant / amplitude. For 100 - 80 exp(-0.01 x dose) the right side
// is 1.25 and the dose -ln(1.25) / 0.01 = -22.3.
Attempt<double> ZeroOfExponential(const GrowthFunction& curve, const DoseSearch& search) {
  const double amplitude = curve.parameters[1];
  const double rate = curve.parameters[2];
  if (rate == 0 || amplitude == 0 || (search.side == Side::kBelowZero && amplitude > 0)) {
    return {search.falling_exponential};
  }
  const double decay = -curve.parameters[0] / amplitude;
  // There is no logarithm to take: for a positive rate, the level lies on or beyond the plateau. A
  // plateau of 100, a level of 120 and an amplitude of -80 give -0.25.
  if (decay <= 0) return {failure::kNoSolution};
  return {.value = -std::log(decay) / rate};
}

Attempt<double> ZeroByScanning(const GrowthFunction& curve, const DoseSearch& search) {
  const RealFunction value = [&curve](double dose) { return EvalGrowthFunction(curve, dose); };
  const bool below = search.side == Side::kBelowZero;
  // Below zero, FindDose has already made sure that the slope here is positive, so the division is
  // defined. A signal of 100 with a slope of 2 puts the tangent's zero at -50, and a saturating
  // curve is then scanned from -100 to 50.
  const double tangent_zero = below ? -value(0) / FunctionDerivative(curve, 0) : 0;
  const double reach = kScannedDoseSpans * search.largest_dose;

  BoundedVector<Interval, kMaxScanSteps> brackets;
  if (IsSaturating(curve.type)) {
    const Interval range = below ? Interval{2 * tangent_zero, -tangent_zero} : Interval{0, reach};
    brackets = ScanBrackets(value, range, kExponentialScanSteps);
  } else {
    // If no bracket comes of widening the first guess, the scan covers three times the largest
    // dose instead, 600 for a largest dose of 200.
    const Interval range = below
                               ? ExpandBracket(value, {tangent_zero, 0}).value_or(Interval{-reach, 0})
                               : ExpandBracket(value, {0, search.largest_dose}).value_or(Interval{0, reach});
    brackets = ScanBrackets(value, range, kUserFunctionScanSteps);
  }

  const auto* bracket = std::ranges::find_if(
      brackets, [below](const Interval& interval) { return below ? interval.start < 0 : interval.end > 0; });
  if (bracket == brackets.end()) return {failure::kNoRootsInRange};
  // The tolerance grows with the distance of the bracket from zero dose: 0.0051 for a start at
  // -50. The added 1 keeps it above 0 when the bracket starts at 0.
  const std::optional<Root> root =
      BrentRoot(value, *bracket, kRootTolerance * (std::abs(bracket->start) + 1));
  if (!root) return {failure::kNoRootInBracket};
  // A root that has not converged is still returned, with a warning and not a failure.
  return {root->converged ? FitStatus::kOk : FitStatus::kRootWarning, root->x};
}

}  // namespace

bool RisesFromZeroDose(const GrowthFunction& function) {
  return EvalGrowthFunction(function, 0) >= 0 && FunctionDerivative(function, 0) > 0;
}

Attempt<double> FindDose(const GrowthFunction& function, double level, const DoseSearch& search) {
  GrowthFunction curve = function;
  // Relies on parameter 0 being a plain addend of the signal, so that the shift moves the curve
  // without changing its slope.
  curve.parameters[0] -= level;
  const bool below = search.side == Side::kBelowZero;

  if (IsLine(function.type)) return ZeroOfLine(curve, search);
  if (function.type == FunctionType::kSaturatingExp) return ZeroOfExponential(curve, search);
  if (IsPolynomial(function.type)) {
    if (function.parameter_count() == ParameterCount(FunctionType::kQuadratic)) {
      return ZeroOfQuadratic(curve, search.side);
    }
    if (below && (function.parameters[0] < 0 || function.parameters[1] < 0)) return {failure::kBadAtZero};
    return ZeroOfPolynomial(curve, search.side);
  }
  // A saturating type is tested without the level taken off. For the others the level must also
  // not exceed the signal at zero dose.
  if (below && !RisesFromZeroDose(IsSaturating(function.type) ? function : curve))
    return {failure::kBadAtZero};
  return ZeroByScanning(curve, search);
}

Attempt<double> DoseError(const GrowthFunction& function, double dose, double level_error) {
  const std::optional<double> curve_variance = FunctionVariance(function, dose);
  if (!curve_variance) return {FitStatus::kInvalidCovariance};
  const double slope = FunctionDerivative(function, dose);
  if (slope == 0) return {failure::kNotIncreasing};

  // Independent errors add in quadrature: a curve variance of 9, a level error of 4 and a slope of
  // 2 give 5 / 2 = 2.5.
  const double variance = *curve_variance + Square(level_error);
  if (IsLine(function.type) && variance < kNegligibleVariance) return {.value = 0};
  return {.value = std::sqrt(variance) / std::abs(slope)};
}

Attempt<Estimate> DoseAtLevel(const GrowthFunction& function, Estimate level, const DoseSearch& search) {
  const Attempt<double> dose = FindDose(function, level.value, search);
  if (dose.outcome.failed()) return {dose.outcome};
  const Attempt<double> error = DoseError(function, dose.value, level.error);
  // When only the error cannot be found, the dose is still handed back beside the failure.
  return {error.outcome.Or(dose.outcome), {dose.value, error.value}};
}

}  // namespace ostrabel::fitting
