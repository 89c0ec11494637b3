// All roots of a polynomial, by Laguerre's method with deflation.
#pragma once

#include <complex>
#include <span>

#include "fitting/numerics/bounded_vector.h"
#include "fitting/numerics/matrix.h"

namespace ostrabel::fitting {

using ComplexList = BoundedVector<std::complex<double>, kMaxParameters>;

/// The roots of c[0] + c[1] z + ..., in ascending order of real part and good to about 1e-7 of their size.
/// They are always finite, but nothing promises that they converged: the caller checks the one it takes.
[[nodiscard]] ComplexList PolynomialRoots(std::span<const double> coefficients);

}  // namespace ostrabel::fitting
