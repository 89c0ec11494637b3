// Linear least squares through the singular value decomposition A = U diag(W) V^T (Golub and Reinsch).
#pragma once

#include "fitting/numerics/matrix.h"

namespace ostrabel::fitting {

/// Least squares needs U only in the product U^T b, so U itself is never formed.
struct Svd {
  int size = 0;
  Vector singular_values{};  ///< Unsorted. Those below 1e-15 of the largest are rounding noise and set to 0.
  Matrix right_vectors{};    ///< Row k belongs to singular value k.
  Vector projection{};       ///< U^T b.
  bool converged = true;
};

/// Decomposes the system A x = b, which needs at least as many rows as columns, and uses it up.
[[nodiscard]] Svd SvdDecompose(DesignMatrix& system);

/// The least-squares solution, with nothing along a direction whose singular value is 0.
[[nodiscard]] Vector SvdBackSubstitute(const Svd& svd);

/// The covariance of that solution when every element of b has unit variance.
[[nodiscard]] Matrix SvdCovariance(const Svd& svd);

}  // namespace ostrabel::fitting
