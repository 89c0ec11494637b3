#include "fitting/methods/slide.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fitting/fitters/curve_fit.h"
#include "fitting/fitters/linear_fit.h"
#include "fitting/methods/multiple_aliquot.h"
#include "fitting/numerics/gamma_functions.h"
#include "fitting/numerics/line_search.h"
#include "fitting/numerics/simplex.h"
#include "fitting/weights.h"

namespace ostrabel::fitting {
namespace {

constexpr int kSlideParameters = 2;  // The shift and the scale.
constexpr double kStartSpread = 0.2;
constexpr double kStartScale = 1.1;
constexpr double kScaleStepDown = 0.02;
constexpr double kScaleStepUp = 0.04;
constexpr double kShiftStep = 1;
constexpr double kShiftTolerance = 0.001;
constexpr double kLeastCurvature = 1e-10;

// The shift's error is read at a fixed scale, and is widened by this much.
constexpr double kShiftErrorFactor = 1.7;

struct Placement {
  double shift;
  double scale;
};

// The fit of one curve to both sets, for any placement of set 2. It leaves each curve in set 1.
class JointFit {
 public:
  JointFit(ErrorModel model, FitResult& result) : model_(model), result_(result) {}

  // The first failure, or else the last warning.
  [[nodiscard]] Outcome outcome() const { return outcome_; }
  void ForgetWarnings() { outcome_ = outcome_.failed() ? outcome_ : Outcome{}; }

  // Why a search came back empty-handed.
  [[nodiscard]] Outcome SearchFailure() const { return outcome_.failed() ? outcome_ : FitStatus::kNoMinimum; }

  [[nodiscard]] PointSet Merge(Placement placement) const {
    PointSet merged = result_.set1.points;
    for (const GrowthPoint& point : result_.set2.points) {
      merged.push_back({point.dose - placement.shift, point.signal * placement.scale, point.error,
                        point.weight / VarianceFactor(placement.scale)});
    }
    SortByDose(merged);
    return merged;
  }

  // NaN once a fit has failed, which calls a search off.
  double SlideChiSquare(Placement placement) {
    if (!outcome_.failed()) {
      if (placement.scale <= 0) return std::numeric_limits<double>::infinity();
      PointSet merged = Merge(placement);
      const FitAttempt fit = FitUntilSettled(model_, merged, result_.set1.function);
      outcome_ = fit.outcome.Or(outcome_);
      if (!outcome_.failed()) return fit.value;
    }
    return std::numeric_limits<double>::quiet_NaN();
  }

  // For the fits that the result is read from, which must be true minima.
  double FinalChiSquare(Placement placement) {
    const Outcome earlier = outcome_;
    ForgetWarnings();
    const double chi_square = SlideChiSquare(placement);
    outcome_ = RequireMinimum(outcome_).Or(earlier);
    return chi_square;
  }

 private:
  [[nodiscard]] double VarianceFactor(double scale) const {
    if (model_ == ErrorModel::kEqual || model_ == ErrorModel::kArbitrary) return 1;
    return WeightingModel(model_) == ErrorModel::kFixedVariance ? scale : Square(scale);
  }

  ErrorModel model_;
  FitResult& result_;
  Outcome outcome_;
};

std::optional<Placement> BestPlacement(JointFit& joint, double start) {
  const bool near_zero = std::abs(start) < 1;
  const double lower = near_zero ? -(1 + kStartSpread) : (1 - kStartSpread) * start;
  const double upper = (1 + kStartSpread) * (near_zero ? 1 : start);
  const std::optional<PlanePoint> best = SimplexMinimize(
      [&joint](PlanePoint trial) {
        return joint.SlideChiSquare({trial.x, trial.y});
      },
      {{{lower, kStartScale}, {start, 1}, {upper, kStartScale}}});
  if (!best) return std::nullopt;
  return Placement{best->x, best->y};
}

// How far the scale can move before chi-square rises by 1, from the parabola through three scales.
Attempt<double> ScaleError(JointFit& joint, Placement best) {
  const double down = kScaleStepDown * best.scale;
  const double up = kScaleStepUp * best.scale;
  const double below = joint.SlideChiSquare({best.shift, best.scale - down});
  const double centre = joint.SlideChiSquare(best);
  const double above = joint.SlideChiSquare({best.shift, best.scale + up});
  if (joint.outcome().failed()) return {joint.outcome()};

  const double curvature = ((above - centre) / up + (below - centre) / down) / (up + down);
  if (curvature < kLeastCurvature) return {failure::kNoError};
  return {.value = 1 / std::sqrt(curvature)};
}

std::optional<Placement> BestUnscaledPlacement(JointFit& joint, double start) {
  const RealFunction chi_square = [&joint](double shift) { return joint.SlideChiSquare({shift, 1}); };
  const std::optional<MinimumBracket> bracket = BracketMinimum(chi_square, start, start + kShiftStep);
  if (!bracket) return std::nullopt;
  const std::optional<Sample> minimum = BrentMinimize(chi_square, *bracket, kShiftTolerance);
  if (!minimum) return std::nullopt;
  return Placement{minimum->x, 1};
}

// Takes the dose and its error from the parabola through three shifts.
Outcome RefineShift(JointFit& joint, Placement best, FitResult& result) {
  const double below = joint.FinalChiSquare({best.shift - kShiftStep, best.scale});
  const double above = joint.FinalChiSquare({best.shift + kShiftStep, best.scale});
  const double centre = joint.FinalChiSquare(best);  // Last, as its curve is the one reported.
  if (joint.outcome().failed()) return joint.outcome();

  const double rise = (below + above) / 2 - centre;
  if (rise < kLeastCurvature) {
    result.ed = 0;
    return failure::kNoError;
  }
  result.ed = best.shift - kShiftStep * (above - below) / (4 * rise);
  result.ed_error = kShiftErrorFactor * kShiftStep / std::sqrt(rise);
  result.set1.chi_square = centre;
  return joint.outcome();
}

// Equal errors with no replicates to measure them leave chi-square in units of the signal. As in the fitters,
// the scatter about the curve then stands in for the errors.
Outcome ScaleUnitWeightError(ErrorModel model, FitResult& result) {
  if (model != ErrorModel::kEqual || result.set1.points.front().weight != 1) return {};
  const int degrees_of_freedom = result.set1.points.size() + result.set2.points.size() -
                                 result.set1.function.parameter_count() - kSlideParameters;
  if (degrees_of_freedom <= 0) return FitStatus::kInsufficientData;
  result.ed_error *= std::sqrt(result.set1.chi_square / degrees_of_freedom);
  return {};
}

void ReportJointFit(Points merged, FitResult& result) {
  FittedSet& joint = result.set1;
  const int fitted_count = 2 * joint.function.parameter_count() + kSlideParameters;
  joint.probability = ChiSquareProbability(joint.chi_square, static_cast<int>(merged.size()) - fitted_count);
  if (IsPolynomial(joint.function.type)) joint.r_squared = PolyRSquared(merged, joint.function);

  const PointSet own_points = result.set2.points;
  result.set2 = joint;
  result.set2.points = own_points;
}

}  // namespace

Outcome SolveSlide(ErrorModel model, FitResult& result) {
  if (result.set1.function.type != result.set2.function.type) return FitStatus::kBadControlData;
  if (result.set1.points.size() + result.set2.points.size() > kMaxWeightedPoints)
    return FitStatus::kTooManyPoints;
  if (const Outcome start = SolveRegenerative(WeightingModel(model), result); start.failed()) return start;

  JointFit joint(model, result);
  std::optional<Placement> best = BestPlacement(joint, result.ed);
  if (!best) return joint.SearchFailure();
  const Attempt<double> scale_error = ScaleError(joint, *best);
  if (scale_error.outcome.failed()) return scale_error.outcome;
  joint.ForgetWarnings();

  if (std::abs(best->scale - 1) <= scale_error.value) best = BestUnscaledPlacement(joint, best->shift);
  if (!best) return joint.SearchFailure();
  const Outcome refined = RefineShift(joint, *best, result);
  if (refined.failed()) return refined;

  result.slide_scale = {best->scale, scale_error.value};
  ReportJointFit(joint.Merge({result.ed, best->scale}), result);
  return ScaleUnitWeightError(model, result).Or(refined);
}

}  // namespace ostrabel::fitting
