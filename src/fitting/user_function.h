// The user-defined growth function. The solver asks it for values only and takes its derivatives numerically.
#pragma once

#include <span>

#include "fitting/numerics/matrix.h"

namespace ostrabel::fitting {

/// c1 + c2 x + c3 x^2 + ...
[[nodiscard]] double EvalUserFunction(std::span<const double> coefficients, double dose);

/// Its derivative with respect to dose, by a central difference.
[[nodiscard]] double NumericalSlope(std::span<const double> coefficients, double dose);

/// Its derivatives with respect to the coefficients, by central differences.
[[nodiscard]] Vector NumericalGradient(std::span<const double> coefficients, double dose);

}  // namespace ostrabel::fitting
