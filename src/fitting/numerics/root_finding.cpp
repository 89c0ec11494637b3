/*
 * Locates zeros of a one-variable function by changes of sign. An interval over which the sign
 * changes comes either from scanning a range in equal steps or from widening a range outwards, and
 * Brent's method then shrinks such an interval, interpolating where it can and bisecting where it
 * cannot.
 */
#include "fitting/numerics/root_finding.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrabel::fitting {
namespace {

constexpr int kMaxWidenings = 50;
constexpr int kMaxIterations = 100;
constexpr double kRelativeResolution = 6e-15;

// The step from `best` to the zero of the inverse parabola through the three samples, or of the secant when
// two of them are the same.
double InterpolatedStep(Sample previous, Sample best, Sample opposite) {
  // The caller interpolates only when best is strictly nearer to 0 than previous, so |s| < 1 and s
  // - 1 cannot vanish. With previous and opposite both (0, -3) and best (2, 1), s is -1/3 and the
  // step is -0.5, to 1.5.
  const double s = best.value / previous.value;
  if (previous.x == opposite.x) return (opposite.x - best.x) * s / (s - 1);
  const double q = previous.value / opposite.value;
  const double r = best.value / opposite.value;
  return s * ((best.x - previous.x) * (r - 1) - (opposite.x - best.x) * q * (q - r)) /
         ((q - 1) * (r - 1) * (s - 1));
}

}  // namespace

BoundedVector<Interval, kMaxScanSteps> ScanBrackets(const RealFunction& f, Interval range, int steps) {
  BoundedVector<Interval, kMaxScanSteps> brackets;
  const double step = (range.end - range.start) / steps;
  Sample previous = SampleAt(f, range.start);
  for (int i = 0; i < steps; ++i) {
    const Sample next = SampleAt(f, previous.x + step);
    // A zero that falls exactly on a boundary is reported by both neighbouring steps: f(x) = x
    // over -1 to 1 in 4 steps gives -0.5 to 0 and 0 to 0.5.
    if (OppositeSigns(previous.value, next.value) || previous.value == 0 || next.value == 0) {
      brackets.push_back({previous.x, next.x});
    }
    previous = next;
  }
  return brackets;
}

std::optional<Interval> ExpandBracket(const RealFunction& f, Interval range) {
  Sample start = SampleAt(f, range.start);
  Sample end = SampleAt(f, range.start == range.end ? 2 * range.start + 1 : range.end);
  for (int i = 0; i < kMaxWidenings; ++i) {
    if (OppositeSigns(start.value, end.value)) return Interval{start.x, end.x};
    // Only one end moves each time: if f is nearer to 0 at the end of 1 to 2, that end goes to
    // 3.6.
    if (std::abs(end.value) > std::abs(start.value)) {
      start = SampleAt(f, start.x + kWideningFactor * (start.x - end.x));
    } else {
      end = SampleAt(f, end.x + kWideningFactor * (end.x - start.x));
    }
  }
  return std::nullopt;
}

std::optional<Root> BrentRoot(const RealFunction& f, Interval bracket, double tolerance) {
  Sample previous = SampleAt(f, bracket.start);
  Sample best = SampleAt(f, bracket.end);
  if (SameSign(previous.value, best.value)) return std::nullopt;

  Sample opposite = previous;  // The zero always lies between this and `best`.
  double step = best.x - previous.x;
  double step_before = step;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    // Keeps best as the end nearer to 0. Previous then coincides with opposite, so the next
    // interpolation is a secant.
    if (std::abs(opposite.value) < std::abs(best.value)) {
      previous = best;
      std::swap(best, opposite);
    }
    const double least_step = kRelativeResolution * std::abs(best.x) + tolerance / 2;
    const double to_middle = (opposite.x - best.x) / 2;
    if (std::abs(to_middle) <= least_step || best.value == 0) return Root{best.x};

    // Interpolation is trusted only while it stays well inside the bracket and its steps keep halving.
    const bool promising =
        std::abs(step_before) >= least_step && std::abs(previous.value) > std::abs(best.value);
    const double trial = promising ? InterpolatedStep(previous, best, opposite) : 0;
    // The first term keeps the step short of three quarters of the way to opposite: with best at 0
    // and opposite at 4, it must stay below 3.
    const double limit = std::min(3 * std::abs(to_middle) - least_step, std::abs(step_before)) / 2;
    if (SameSign(trial, to_middle) && std::abs(trial) < limit) {
      step_before = std::exchange(step, trial);
    } else {
      step_before = step = to_middle;
    }

    previous = best;
    best = SampleAt(f, best.x + (std::abs(step) > least_step ? step : std::copysign(least_step, to_middle)));
    // The zero now lies between the last two samples, so the older one becomes opposite and the
    // step history restarts from their distance.
    if (SameSign(best.value, opposite.value)) {
      opposite = previous;
      step_before = step = best.x - previous.x;
    }
  }
  return Root{.x = best.x, .converged = false};
}

}  // namespace ostrabel::fitting
