#include "fitting/numerics/svd.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "fitting/numerics/gamma_functions.h"

namespace ostrabel::fitting {
namespace {

constexpr int kMaxSweeps = 30;
constexpr double kSingularCutOff = 1e-15;

// The Householder reflection I - tau u u^T that turns a vector into (head, 0, 0, ...).
class Reflection {
 public:
  // Keeps u in the vector's own storage.
  explicit Reflection(std::span<double> vector) : u_(vector) {
    double largest = 0;
    for (const double element : vector) largest = std::max(largest, std::abs(element));
    if (largest == 0) return;

    double sum = 0;
    for (const double element : vector) sum += Square(element * (1 / largest));
    head_ = -std::copysign(largest * std::sqrt(sum), vector[0]);
    const double pivot = vector[0] - head_;
    tau_ = -pivot / head_;
    for (double& element : vector) element *= 1 / pivot;
    vector[0] = 1;
  }

  [[nodiscard]] double head() const { return head_; }

  void Apply(std::span<double> x) const {
    const double along = tau_ * std::inner_product(u_.begin(), u_.end(), x.begin(), 0.0);
    std::ranges::transform(x, u_, x.begin(),
                           [along](double element, double u) { return element - along * u; });
  }

  // For a vector that lies across the storage: `element(j)` refers to its element j.
  void ApplyAcross(auto element) const {
    double along = 0;
    for (int j = 0; j < std::ssize(u_); ++j) along += u_[j] * element(j);
    for (int j = 0; j < std::ssize(u_); ++j) element(j) -= tau_ * along * u_[j];
  }

 private:
  std::span<const double> u_;
  double tau_ = 0;
  double head_ = 0;
};

// The plane rotation that turns (a, b) into (length, 0).
struct Rotation {
  Rotation(double a, double b) : length(std::hypot(a, b)) {
    if (length == 0) return;
    cosine = a / length;
    sine = b / length;
  }

  void Apply(double& a, double& b) const {
    const double turned = cosine * a + sine * b;
    b = cosine * b - sine * a;
    a = turned;
  }

  double length;
  double cosine = 1;
  double sine = 0;
};

// Reduces the system to a bidiagonal matrix, which it then drives to diagonal form.
class Decomposer {
 public:
  explicit Decomposer(Svd& svd) : svd_(svd), diagonal_(svd.singular_values) {}

  void Bidiagonalise(DesignMatrix& system) {
    for (int k = 0; k < svd_.size; ++k) svd_.right_vectors[k][k] = 1;
    for (int k = 0; k < svd_.size; ++k) {
      const Reflection reflection(system.column(k).subspan(k));
      diagonal_[k] = reflection.head();
      for (int j = k + 1; j < svd_.size; ++j) reflection.Apply(system.column(j).subspan(k));
      reflection.Apply(system.right_hand_side().subspan(k));
      svd_.projection[k] = system.right_hand_side()[k];
      if (k + 1 < svd_.size) above_[k + 1] = ClearRow(system, k);
    }
  }

  // Works on the matrix divided by its norm, so that no square can overflow.
  void Diagonalise() {
    double norm = 0;
    for (int k = 0; k < svd_.size; ++k) norm = std::max(norm, std::abs(diagonal_[k]) + std::abs(above_[k]));
    if (norm == 0) return;
    for (int k = 0; k < svd_.size; ++k) {
      diagonal_[k] /= norm;
      above_[k] /= norm;
    }
    for (int last = svd_.size - 1; last >= 0; --last) {
      if (!Isolate(last)) svd_.converged = false;
      if (diagonal_[last] < 0) {
        for (double& element : svd_.right_vectors[last]) element = -element;
      }
    }
    for (int k = 0; k < svd_.size; ++k) diagonal_[k] = std::abs(diagonal_[k]) * norm;
  }

 private:
  static bool IsNegligible(double element) { return 1 + std::abs(element) == 1; }

  // Clears row k beyond the element next to the diagonal, and returns that element.
  double ClearRow(DesignMatrix& system, int k) {
    const int first = k + 1;
    const int count = svd_.size - first;
    if (count == 1) return system.column(first)[k];

    Vector row{};
    for (int j = 0; j < count; ++j) row[j] = system.column(first + j)[k];
    const Reflection reflection{std::span(row).first(count)};
    for (int i = first; i < system.rows(); ++i) {
      reflection.ApplyAcross([&](int j) -> double& { return system.column(first + j)[i]; });
    }
    for (int i = 0; i < svd_.size; ++i) {
      reflection.ApplyAcross([&](int j) -> double& { return svd_.right_vectors[first + j][i]; });
    }
    return reflection.head();
  }

  // Sweeps until diagonal element `last` stands alone.
  bool Isolate(int last) {
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
      const int first = StartOfBlock(last);
      if (first == last) return true;
      Sweep(first, last);
    }
    return false;
  }

  // Where the unbroken run of off-diagonal elements that ends at `last` begins.
  int StartOfBlock(int last) {
    int first = last;
    for (; first > 0 && !IsNegligible(above_[first]); --first) {
      if (IsNegligible(diagonal_[first - 1])) {
        Detach(first, last);
        break;
      }
    }
    return first;
  }

  // The row before `first` has nothing on the diagonal, so its other element can be rotated away.
  void Detach(int first, int last) {
    double stray = above_[first];
    above_[first] = 0;
    for (int i = first; i <= last && !IsNegligible(stray); ++i) {
      const Rotation rotation(diagonal_[i], stray);
      diagonal_[i] = rotation.length;
      rotation.Apply(svd_.projection[i], svd_.projection[first - 1]);
      stray = 0;
      if (i < last) rotation.Apply(above_[i + 1], stray);
    }
  }

  // Wilkinson's shift: the eigenvalue of the last 2 x 2 block of B^T B that is nearer to its last element.
  [[nodiscard]] double Shift(int first, int last) const {
    const double upper = Square(diagonal_[last - 1]) + (last - 1 > first ? Square(above_[last - 1]) : 0);
    const double lower = Square(diagonal_[last]) + Square(above_[last]);
    const double coupling = Square(diagonal_[last - 1] * above_[last]);
    const double half_gap = (upper - lower) / 2;
    return lower - coupling / (half_gap + std::copysign(std::sqrt(Square(half_gap) + coupling), half_gap));
  }

  // One implicitly shifted QR step: the first rotation makes a bulge, which the others chase off the end.
  void Sweep(int first, int last) {
    double lead = Square(diagonal_[first]) - Shift(first, last);
    double bulge = diagonal_[first] * above_[first + 1];
    for (int j = first; j < last; ++j) {
      const Rotation right(lead, bulge);
      if (j > first) above_[j] = right.length;
      right.Apply(diagonal_[j], above_[j + 1]);
      bulge = 0;
      right.Apply(bulge, diagonal_[j + 1]);
      for (int i = 0; i < svd_.size; ++i) right.Apply(svd_.right_vectors[j][i], svd_.right_vectors[j + 1][i]);

      const Rotation left(diagonal_[j], bulge);
      diagonal_[j] = left.length;
      left.Apply(above_[j + 1], diagonal_[j + 1]);
      left.Apply(svd_.projection[j], svd_.projection[j + 1]);
      lead = above_[j + 1];
      bulge = 0;
      if (j + 1 < last) left.Apply(bulge, above_[j + 2]);
    }
  }

  Svd& svd_;
  Vector& diagonal_;
  Vector above_{};  // Element k stands above diagonal element k.
};

}  // namespace

Svd SvdDecompose(DesignMatrix& system) {
  Svd svd{.size = system.columns()};
  Decomposer decomposer(svd);
  decomposer.Bidiagonalise(system);
  decomposer.Diagonalise();

  const double cut_off = kSingularCutOff * std::ranges::max(svd.singular_values);
  std::ranges::replace_if(
      svd.singular_values, [cut_off](double value) { return value < cut_off; }, 0.0);
  return svd;
}

Vector SvdBackSubstitute(const Svd& svd) {
  Vector solution{};
  for (int k = 0; k < svd.size; ++k) {
    if (svd.singular_values[k] == 0) continue;
    const double along = svd.projection[k] / svd.singular_values[k];
    for (int i = 0; i < svd.size; ++i) solution[i] += along * svd.right_vectors[k][i];
  }
  return solution;
}

Matrix SvdCovariance(const Svd& svd) {
  Matrix covariance{};
  for (int k = 0; k < svd.size; ++k) {
    if (svd.singular_values[k] == 0) continue;
    const double variance = 1 / Square(svd.singular_values[k]);
    const Vector& direction = svd.right_vectors[k];
    for (int i = 0; i < svd.size; ++i) {
      for (int j = 0; j < svd.size; ++j) covariance[i][j] += direction[i] * direction[j] * variance;
    }
  }
  return covariance;
}

}  // namespace ostrabel::fitting
