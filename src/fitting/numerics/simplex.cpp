/*
 * Minimises a function of two variables by moving a triangle of samples downhill. Each round ranks
 * the corners, tests whether their values agree, and then replaces the worst corner or shrinks the
 * triangle towards the best one. A NaN from any evaluation sets a flag that ends the search before
 * the next ranking.
 */
#include "fitting/numerics/simplex.h"

#include <algorithm>
#include <cmath>

namespace ostrabel::fitting {
namespace {

constexpr int kMaxEvaluations = 5000;
constexpr double kTolerance = 0.001;
constexpr double kReflection = -1;
constexpr double kExpansion = 2;
constexpr double kContraction = 0.5;

PlanePoint Between(PlanePoint from, PlanePoint to, double fraction) {
  return {from.x + fraction * (to.x - from.x), from.y + fraction * (to.y - from.y)};
}

class Simplex {
 public:
  Simplex(const PlaneFunction& f, const std::array<PlanePoint, 3>& start)
      : f_(f), best_(Evaluate(start[0])), middle_(Evaluate(start[1])), worst_(Evaluate(start[2])) {}

  std::optional<PlanePoint> Minimize() {
    while (!called_off_) {
      Rank();
      if (HasConverged()) return best_.place;
      if (evaluations_ >= kMaxEvaluations) break;
      Step();
    }
    return std::nullopt;
  }

 private:
  struct Vertex {
    PlanePoint place;
    double value;
  };

  Vertex Evaluate(PlanePoint place) {
    const double value = f_(place);
    ++evaluations_;
    called_off_ = called_off_ || std::isnan(value);
    return {place, value};
  }

  void Rank() {
    if (middle_.value < best_.value) std::swap(best_, middle_);
    if (worst_.value < middle_.value) std::swap(middle_, worst_);
    // The second exchange can bring a lower value into the middle, so the first comparison is
    // repeated: 3, 2, 1 becomes 2, 3, 1, then 2, 1, 3, then 1, 2, 3.
    if (middle_.value < best_.value) std::swap(best_, middle_);
  }

  [[nodiscard]] bool HasConverged() const {
    const double spread = worst_.value - best_.value;
    // Relies on Rank having run. Values 1000 and 1000.9 pass, as 1.8 < 2.0009; an infinite worst
    // value does not.
    return spread == 0 || 2 * spread < kTolerance * (std::abs(worst_.value) + std::abs(best_.value));
  }

  // Tries the worst vertex at `factor` times its distance from the opposite side, and keeps an improvement.
  double SimplexTry(double factor) {
    // With best (0, 0), middle (2, 0) and worst (1, 2), factor -1 gives (1, -2). Once that is
    // kept, factor 2 goes on to (1, -4).
    const Vertex trial = Evaluate(Between(Between(best_.place, middle_.place, 0.5), worst_.place, factor));
    if (trial.value < worst_.value) worst_ = trial;
    return trial.value;
  }

  void Step() {
    const double reflected = SimplexTry(kReflection);
    if (reflected <= best_.value) {
      SimplexTry(kExpansion);
    } else if (reflected >= middle_.value) {
      // Read after the reflection, which may already have replaced the worst corner with a better
      // one.
      const double to_beat = worst_.value;
      if (SimplexTry(kContraction) >= to_beat) {
        middle_ = Evaluate(Between(best_.place, middle_.place, kContraction));
        worst_ = Evaluate(Between(best_.place, worst_.place, kContraction));
      }
    }
  }

  const PlaneFunction& f_;
  // These two must be declared before the vertices, whose initialisers call Evaluate and update
  // both.
  int evaluations_ = 0;
  bool called_off_ = false;
  Vertex best_;
  Vertex middle_;
  Vertex worst_;
};

}  // namespace

std::optional<PlanePoint> SimplexMinimize(const PlaneFunction& f, const std::array<PlanePoint, 3>& start) {
  return Simplex(f, start).Minimize();
}

}  // namespace ostrabel::fitting
