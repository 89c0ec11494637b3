/*
 * Finds a minimum of a one-variable function in two stages. A downhill walk first encloses it
 * between three samples, and Brent's method then narrows that bracket, starting from its middle
 * sample without evaluating it again. Both stages step to the vertex of a parabola where that
 * helps and by golden sections elsewhere, and both give up after a fixed number of steps.
 */
#include "fitting/numerics/line_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fitting/numerics/root_finding.h"

namespace ostrabel::fitting {
namespace {

constexpr int kMaxSteps = 100;
constexpr double kGoldenRatio = 1.618034;
constexpr double kGoldenSection = 0.381966;
constexpr double kLongestLeap = 100;
constexpr double kLeastDenominator = 1e-20;
constexpr double kAbsoluteResolution = 1e-10;

// The step from `from` to the vertex of the parabola through the three samples.
double StepToVertex(Sample from, Sample second, Sample third) {
  // For x squared sampled at 1, 0 and 3, r is -8, q is -2 and the step is -12 / 12 = -1, to the
  // vertex at 0. Samples on a straight line make q equal r, and the floor then prevents a division
  // by zero.
  const double r = (from.x - second.x) * (from.value - third.value);
  const double q = (from.x - third.x) * (from.value - second.value);
  const double denominator = 2 * std::copysign(std::max(std::abs(q - r), kLeastDenominator), q - r);
  return ((from.x - second.x) * r - (from.x - third.x) * q) / denominator;
}

Sample GoldenStep(const RealFunction& f, Sample from, Sample through) {
  return SampleAt(f, through.x + kGoldenRatio * (through.x - from.x));
}

// One step on from three samples that are still falling.
MinimumBracket Advance(const RealFunction& f, const MinimumBracket& falling) {
  const auto [behind, middle, ahead] = falling;
  const double vertex = middle.x + StepToVertex(middle, behind, ahead);
  // Caps the leap on a nearly straight descent: with middle at 1 and ahead at 2.618 the limit is
  // about 162.8.
  const double limit = middle.x + kLongestLeap * (ahead.x - middle.x);

  if (SameSign(middle.x - vertex, vertex - ahead.x)) {
    const Sample inner = SampleAt(f, vertex);
    // The caller's loop ensures that ahead is no higher than middle, so an inner sample below
    // ahead is enclosed, and one above middle encloses middle. A value in between settles nothing,
    // and the golden step below follows.
    if (inner.value < ahead.value) return {middle, inner, ahead};
    if (inner.value > middle.value) return {behind, middle, inner};
  } else if (SameSign(ahead.x - vertex, vertex - limit)) {
    const Sample outer = SampleAt(f, vertex);
    if (outer.value < ahead.value) return {ahead, outer, GoldenStep(f, ahead, outer)};
    return {middle, ahead, outer};
  } else if (!OppositeSigns(vertex - limit, limit - ahead.x)) {
    return {middle, ahead, SampleAt(f, limit)};
  }
  return {middle, ahead, GoldenStep(f, middle, ahead)};
}

// The interval that holds the minimum, and the three lowest samples so far.
struct Enclosure {
  void Add(Sample trial) {
    // When the trial wins, the old best becomes a bound: with best at 2 and a trial at 3, low
    // moves to 2. A losing trial becomes the bound itself, so best stays inside the interval.
    if (trial.value <= best.value) {
      (trial.x >= best.x ? low : high) = best.x;
      third = std::exchange(second, std::exchange(best, trial));
      return;
    }
    (trial.x < best.x ? low : high) = trial.x;
    if (trial.value <= second.value || second.x == best.x) {
      third = std::exchange(second, trial);
    } else if (trial.value <= third.value || third.x == best.x || third.x == second.x) {
      third = trial;
    }
  }

  double low;
  double high;
  Sample best;
  Sample second = best;
  Sample third = best;
};

}  // namespace

std::optional<MinimumBracket> BracketMinimum(const RealFunction& f, double first, double second) {
  MinimumBracket bracket{SampleAt(f, first), SampleAt(f, second)};
  if (bracket.middle.value > bracket.behind.value) std::swap(bracket.behind, bracket.middle);
  bracket.ahead = GoldenStep(f, bracket.behind, bracket.middle);
  for (int step = 0; step < kMaxSteps && !std::isnan(bracket.ahead.value); ++step) {
    if (bracket.middle.value < bracket.ahead.value) return bracket;
    bracket = Advance(f, bracket);
  }
  return std::nullopt;
}

std::optional<Sample> BrentMinimize(const RealFunction& f, const MinimumBracket& bracket, double tolerance) {
  Enclosure known{.low = std::min(bracket.behind.x, bracket.ahead.x),
                  .high = std::max(bracket.behind.x, bracket.ahead.x),
                  .best = bracket.middle};
  double step = 0;
  double step_before = 0;
  for (int iteration = 0; iteration < kMaxSteps; ++iteration) {
    const double x = known.best.x;
    const double to_middle = (known.low + known.high) / 2 - x;
    const double least_step = tolerance * std::abs(x) + kAbsoluteResolution;
    // True once both ends lie within 2 * least_step of x, since the farther one is half the width
    // plus |to_middle| away.
    if (std::abs(to_middle) <= 2 * least_step - (known.high - known.low) / 2) return known.best;

    // A parabola is trusted only while its vertex is inside the interval and its steps keep halving.
    const bool has_parabola =
        std::abs(step_before) > least_step && known.third.x != known.second.x && known.third.x != x;
    const double to_vertex = has_parabola ? StepToVertex(known.best, known.second, known.third) : 0;
    const double room = std::min(x + to_vertex - known.low, known.high - x - to_vertex);
    // Here step_before is still the step before the last one. It starts at 0, so the first
    // iteration is a golden section.
    if (has_parabola && room > 0 && std::abs(to_vertex) < std::abs(step_before) / 2) {
      step_before =
          std::exchange(step, room < 2 * least_step ? std::copysign(least_step, to_middle) : to_vertex);
    } else {
      // Steps into the longer part: with low 0, high 10 and x 4, the step is 0.381966 * 6, about
      // 2.29.
      step_before = (to_middle > 0 ? known.high : known.low) - x;
      step = kGoldenSection * step_before;
    }

    const Sample trial = SampleAt(f, x + std::copysign(std::max(std::abs(step), least_step), step));
    if (std::isnan(trial.value)) break;
    known.Add(trial);
  }
  return std::nullopt;
}

}  // namespace ostrabel::fitting
