// The words that the solver and the growth-curve analysis share: methods, error models, function types and
// statuses, with the names that screens, reports and the solution log show for them.
#pragma once

#include <array>
#include <string_view>

namespace ostrabel::fitting {

enum class FitMethod {
  kUnset = 0,  ///< Marks a saved fit that was never made.
  kTestFit = 1,
  kAdditive = 2,
  kTotalBleach = 3,
  kPartialBleach = 4,
  kRegenerative = 5,
  kSlide = 6,
  kCeramic = 7,
  kSingleAliquot = 8,
  kDecayCorrection = 9,
  kAlphaEfficiency = 10,
};

/// How the points get their weights, and so what `GrowthPoint::error` means.
enum class ErrorModel {
  kEqual = 0,             ///< One variance for all, pooled from the replicates; the errors are not read.
  kArbitrary = 1,         ///< Each point brings its own absolute error.
  kCalculated = 2,        ///< Each dose gets the scatter of its replicates; the errors are not read.
  kFixedError = 3,        ///< The error is a fraction of the mean signal; 1 asks for it to be estimated.
  kFixedVariance = 4,     ///< The variance is a fraction of the mean signal.
  kRefittedError = 5,     ///< As kFixedError, but of the fitted signal, refitted until it settles.
  kRefittedVariance = 6,  ///< As kFixedVariance, likewise.
};

/// The families of growth function. Three of them span several codes: see `WithOrder`.
enum class FunctionType {
  kNone = 0,
  kLinear = 1,                   ///< p1 + p2 x
  kQuadratic = 2,                ///< p1 + p2 x + p3 x^2
  kCubic = 4,                    ///< p1 + p2 x + p3 x^2 + p4 x^3
  kSaturatingExp = 8,            ///< p1 + p2 exp(-p3 x)
  kLinearPlusSaturatingExp = 9,  ///< p1 + p2 x + p3 exp(-p4 x)
  kPolynomial = 16,              ///< 16..30: degree 0..14
  kUserFunction = 32,            ///< 32..46: `EvalUserFunction` with 1..15 coefficients
  kExponentialDecay = 48,        ///< 48..55: p1 and 0..7 terms p(2j) exp(-p(2j+1) x)
  kCorrectionTable = 63,         ///< No function: set 2 holds the table of the single-aliquot method.
};

enum class FitStatus {
  kOk = 0,
  kBadControlData = -1,
  kInvalidError = -2,
  kInvalidSignal = -3,
  kInsufficientData = -4,
  kUnknownFunction = -5,
  kInvalidParameterCount = -6,
  kInvalidCovariance = -7,
  kNoMinimum = -8,
  kBadStartParameters = -9,
  kIllConditioned = -10,  ///< The detail follows in `FitResult::solver_message`.
  kSvdWarning = -11,
  kMinimumWarning = -12,
  kCovarianceWarning = -13,
  kInitialFitWarning = -14,
  kRootWarning = -15,
  kTooManyPoints = -16,
  kInversionError = -17,
  kOverflowWarning = -18,
  kMethodRemoved = -19,
  kConvergenceWarning = -20,
  kNotAvailable = -21,
  kTooFewTestDoses = -22,
};

/// A count of N photons is taken to have the variance N / kSignalVarianceDivisor.
inline constexpr int kSignalVarianceDivisor = 2;

/// A row of the fit-type menu.
struct FunctionFamily {
  FunctionType code;
  std::string_view name;
  int parameter_count;  ///< Of the family's lowest order.
};

inline constexpr std::array<FunctionFamily, 10> kFunctionFamilies{{
    {FunctionType::kNone, "", 0},
    {FunctionType::kLinear, "Linear", 2},
    {FunctionType::kQuadratic, "Quadratic", 3},
    {FunctionType::kCubic, "Cubic", 4},
    {FunctionType::kSaturatingExp, "Saturating exp.", 3},
    {FunctionType::kLinearPlusSaturatingExp, "Lin. + sat. exp.", 4},
    {FunctionType::kPolynomial, "Polynomial ", 1},
    {FunctionType::kUserFunction, "User def. funct.", 1},
    {FunctionType::kExponentialDecay, "Exponential dec.", 1},
    {FunctionType::kCorrectionTable, "Correction table", 0},
}};

/// The member of `family` with that degree or number of decay terms.
[[nodiscard]] constexpr FunctionType WithOrder(FunctionType family, int order) {
  return static_cast<FunctionType>(static_cast<int>(family) + order);
}

/// The named type that `type` is a member of; kNone for a code that is no function type.
[[nodiscard]] FunctionType FamilyOf(FunctionType type);

/// The degree or number of decay terms that `WithOrder` added; 0 for the families with one member.
[[nodiscard]] int OrderOf(FunctionType type);

/// 0 for the correction table and for a code that is no function type.
[[nodiscard]] int ParameterCount(FunctionType type);

/// Linear, quadratic, cubic or "Polynomial ": the types that have an R squared.
[[nodiscard]] bool IsPolynomial(FunctionType type);

/// Linear, or the polynomial of degree 1.
[[nodiscard]] bool IsLine(FunctionType type);

/// With or without the linear term.
[[nodiscard]] bool IsSaturating(FunctionType type);

[[nodiscard]] bool IsUserFunction(FunctionType type);
[[nodiscard]] bool IsDecay(FunctionType type);

/// A fatal status leaves no solution; an accepted one leaves a usable solution, perhaps with a warning.
[[nodiscard]] bool IsFatal(FitStatus status);
[[nodiscard]] bool IsAccepted(FitStatus status);

/// The display texts; each is empty for a code that has none.
[[nodiscard]] std::string_view FitMethodName(FitMethod method);
[[nodiscard]] std::string_view ErrorModelName(ErrorModel model);
[[nodiscard]] std::string_view FunctionTypeName(FunctionType type);
[[nodiscard]] std::string_view FitStatusMessage(FitStatus status);

}  // namespace ostrabel::fitting
