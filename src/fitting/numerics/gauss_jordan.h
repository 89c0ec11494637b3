// Inverts a small matrix by Gauss-Jordan elimination with full pivoting: in double precision for the steps of
// a Levenberg-Marquardt fit, in extended precision for the covariance of a saturating exponential.
//
// The two meet the elements in different orders, and so differ in which of several equally large ones becomes
// the pivot. That decides the last bits of an inverse, and whether a matrix that is singular but for rounding
// is seen to be singular.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "fitting/numerics/matrix.h"

namespace ostrabel::fitting {
namespace detail {

template <typename Real>
void SwapColumns(SquareMatrix<Real>& a, int size, int first, int second) {
  for (int i = 0; i < size; ++i) std::swap(a[i][first], a[i][second]);
}

/// One elimination on the non-zero pivot a[k][k]. Column k is needed no more, so the inverse grows in its
/// place.
template <typename Real>
void EliminateAt(SquareMatrix<Real>& a, int size, int k) {
  const Real pivot = std::exchange(a[k][k], 1);
  for (int j = 0; j < size; ++j) a[k][j] /= pivot;
  for (int i = 0; i < size; ++i) {
    if (i == k) continue;
    const Real factor = std::exchange(a[i][k], 0);
    for (int j = 0; j < size; ++j) a[i][j] -= factor * a[k][j];
  }
}

}  // namespace detail

/// The inverse of the leading size x size block; nothing if it is singular. The pivot is the largest element
/// in a row and a column that have not been pivoted on, the later one in the matrix on a tie. It is brought
/// onto the diagonal by a row exchange alone, and the columns are put back in order at the end.
[[nodiscard]] inline std::optional<Matrix> GaussJordan(Matrix a, int size) {
  std::array<bool, kMaxParameters> pivoted{};
  std::array<std::pair<int, int>, kMaxParameters> pivots{};
  for (int step = 0; step < size; ++step) {
    // Where nothing compares, as with NaN, the first free diagonal element stands.
    int row = static_cast<int>(std::ranges::find(pivoted, false) - pivoted.begin());
    int column = row;
    double largest = 0;
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size && !pivoted[i]; ++j) {
        if (!pivoted[j] && std::abs(a[i][j]) >= largest) {
          largest = std::abs(a[i][j]);
          row = i;
          column = j;
        }
      }
    }
    pivoted[column] = true;
    pivots[step] = {row, column};
    std::swap(a[row], a[column]);
    if (a[column][column] == 0) return std::nullopt;
    detail::EliminateAt(a, size, column);
  }

  // Exchanging rows of a matrix exchanges columns of its inverse.
  for (int step = size - 1; step >= 0; --step)
    detail::SwapColumns(a, size, pivots[step].first, pivots[step].second);
  return a;
}

/// The inverse of the leading size x size block in extended precision; nothing if it is singular. At step k
/// the pivot is the largest element of rows and columns k onwards, the first one row by row on a tie, and
/// is brought to a[k][k] by exchanging rows and columns.
[[nodiscard]] inline std::optional<SquareMatrix<long double>> InvertExtended(SquareMatrix<long double> a,
                                                                             int size) {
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
    detail::SwapColumns(a, size, k, column);

    // The pivot column is divided before the other elements are reduced, and the pivot row after: the last
    // bits of a nearly singular curvature, and the sign of a variance that should be 0, depend on it.
    const long double pivot = a[k][k];
    for (int i = 0; i < size; ++i) {
      if (i != k) a[i][k] = -a[i][k] / pivot;
    }
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size && i != k; ++j) {
        if (j != k) a[i][j] += a[i][k] * a[k][j];
      }
    }
    for (int j = 0; j < size; ++j) {
      if (j != k) a[k][j] /= pivot;
    }
    a[k][k] = 1 / pivot;
  }

  // Exchanging rows of a matrix exchanges columns of its inverse, and the other way round.
  for (int k = size - 1; k >= 0; --k) {
    detail::SwapColumns(a, size, k, pivots[k].first);
    std::swap(a[k], a[pivots[k].second]);
  }
  return a;
}

}  // namespace ostrabel::fitting
