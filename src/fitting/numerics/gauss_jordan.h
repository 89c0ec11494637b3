// Inverts a small matrix, in double or in extended precision.
#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "fitting/numerics/matrix.h"

namespace ostrabel::fitting {

/// The inverse of the leading size x size block, by elimination with full pivoting; nothing if it is
/// singular.
template <typename Real>
[[nodiscard]] std::optional<SquareMatrix<Real>> GaussJordan(SquareMatrix<Real> a, int size) {
  const auto swap_columns = [&](int first, int second) {
    for (int i = 0; i < size; ++i) std::swap(a[i][first], a[i][second]);
  };

  std::array<std::pair<int, int>, kMaxParameters> pivots{};
  for (int k = 0; k < size; ++k) {
    auto& [row, column] = pivots[k] = {k, k};
    for (int i = k; i < size; ++i) {
      for (int j = k; j < size; ++j) {
        if (std::abs(a[i][j]) > std::abs(a[row][column])) pivots[k] = {i, j};
      }
    }
    if (a[row][column] == 0) return std::nullopt;
    std::swap(a[k], a[row]);
    swap_columns(k, column);

    // Column k is needed no more, so the inverse grows in its place.
    const Real pivot = std::exchange(a[k][k], 1);
    for (int j = 0; j < size; ++j) a[k][j] /= pivot;
    for (int i = 0; i < size; ++i) {
      if (i == k) continue;
      const Real factor = std::exchange(a[i][k], 0);
      for (int j = 0; j < size; ++j) a[i][j] -= factor * a[k][j];
    }
  }

  // Exchanging rows of a matrix exchanges columns of its inverse, and the other way round.
  for (int k = size - 1; k >= 0; --k) {
    swap_columns(k, pivots[k].first);
    std::swap(a[k], a[pivots[k].second]);
  }
  return a;
}

}  // namespace ostrabel::fitting
