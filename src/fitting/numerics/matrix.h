// The solver's limits, and the vectors and matrices of that size.
#pragma once

#include <array>
#include <span>

namespace ostrabel::fitting {

inline constexpr int kMaxPoints = 100;
inline constexpr int kMaxParameters = 10;

using Vector = std::array<double, kMaxParameters>;

template <typename Real>
using SquareMatrix = std::array<std::array<Real, kMaxParameters>, kMaxParameters>;
using Matrix = SquareMatrix<double>;

/// A row for each point and a column for each parameter, with room for one column of signals beside them.
class DesignMatrix {
 public:
  /// The elements are left unset: a rate search builds dozens of these and uses a fraction of each.
  DesignMatrix(int rows, int columns) : rows_(rows), columns_(columns) {}

  [[nodiscard]] int rows() const { return rows_; }
  [[nodiscard]] int columns() const { return columns_; }

  [[nodiscard]] std::span<double> column(int index) { return std::span(elements_[index]).first(rows_); }
  [[nodiscard]] std::span<const double> column(int index) const {
    return std::span(elements_[index]).first(rows_);
  }

  [[nodiscard]] std::span<double> right_hand_side() { return column(columns_); }

 private:
  int rows_;
  int columns_;
  std::array<std::array<double, kMaxPoints>, kMaxParameters + 1> elements_;
};

}  // namespace ostrabel::fitting
