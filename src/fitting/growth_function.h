// A fitted growth function: its value, slope and standard error at any dose.
#pragma once

#include <optional>

#include "fitting/numerics/matrix.h"
#include "fitting/vocabulary.h"

namespace ostrabel::fitting {

struct GrowthFunction {
  FunctionType type = FunctionType::kNone;
  Vector parameters{};  ///< Element 0 is the p1 of `FunctionType`'s formulas.
  Matrix covariance{};

  /// 0 when the type is no function or needs more than kMaxParameters; such a function is 0 everywhere.
  [[nodiscard]] int parameter_count() const;
};

/// The signal at `dose`. Far from the data it can be huge: clip it before rounding it to a pixel.
[[nodiscard]] double EvalGrowthFunction(const GrowthFunction& function, double dose);

/// The derivative with respect to dose. No dose is ever read off a decay curve, and for one this is 0.
[[nodiscard]] double FunctionDerivative(const GrowthFunction& function, double dose);

/// The derivatives with respect to the parameters.
[[nodiscard]] Vector EvalModelGradient(const GrowthFunction& function, double dose);

/// The variance of the signal at `dose`, g' C g; nothing when it is negative by more than rounding.
[[nodiscard]] std::optional<double> FunctionVariance(const GrowthFunction& function, double dose);

/// The standard error of `parameters[index]`; 0 when the fit left it no positive variance.
[[nodiscard]] double ParameterError(const GrowthFunction& function, int index);

/// A variance of smaller magnitude is put down to rounding.
inline constexpr double kNegligibleVariance = 1e-10;

}  // namespace ostrabel::fitting
