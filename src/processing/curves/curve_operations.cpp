#include "processing/curves/curve_operations.h"

#include <algorithm>
#include <cmath>

#include "records/curve_record.h"

namespace ostrabel::processing {
namespace {

using records::Curve;
using records::CurveFilter;
using records::kLastPoint;
using records::kPointSpacing;

/// One filtered point from the unfiltered curve, summed in extended precision in the order of the filter's
/// formula, so that a subtraction made again gives the net curves on file to the last bit.
long double Filtered(const Curve& raw, int i, CurveFilter filter) {
  const long double before = raw[i - 1];
  switch (filter) {
    case CurveFilter::kBoxcar3:
      return (before + raw[i] + raw[i + 1]) / 3;
    case CurveFilter::kGaussian3:
      return ((before + raw[i + 1]) * 0.5L + raw[i]) / 2;
    default:
      return ((before + raw[i + 1]) * 0.78L + raw[i] +
              (static_cast<long double>(raw[i - 2]) + raw[i + 2]) * 0.37L) /
             3.3L;
  }
}

int ReachOf(CurveFilter filter) {
  switch (filter) {
    case CurveFilter::kBoxcar3:
    case CurveFilter::kGaussian3:
      return 1;
    case CurveFilter::kGaussian5:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

void SmoothCurve(Curve& curve, int first, int last, CurveFilter filter) {
  const int reach = ReachOf(filter);
  if (reach == 0) return;
  const Curve raw = curve;
  for (int i = std::max(first, 0) + reach; i <= std::min(last, kLastPoint) - reach; ++i) {
    curve[i] = static_cast<double>(Filtered(raw, i, filter));
  }
}

int ShiftCurve(Curve& curve, double shift, int last) {
  // The curve moves down by whole points, and then by a remainder of less than one.
  const double whole = std::floor(-shift / kPointSpacing);
  last = std::min(last, kLastPoint);
  if (last < 0 || !(whole >= -kLastPoint && whole <= last)) {
    curve = {};
    return -1;
  }
  const int down = static_cast<int>(whole);
  const int new_last = std::min(kLastPoint, last - down);
  if (down != 0) {
    Curve moved{};
    for (int i = std::max(-down, 0); i <= new_last; ++i) moved[i] = curve[i + down];
    curve = moved;
  }
  if (const double remainder = -shift - kPointSpacing * whole; remainder != 0) {
    for (int i = 0; i < new_last; ++i) curve[i] += remainder * (curve[i + 1] - curve[i]) / kPointSpacing;
  }
  return new_last;
}

double DeadTimeConstant(double heating_rate, double pulse_width_ns) {
  // Formed in extended precision and rounded once, as for the subtracted curves already on file, which a new
  // subtraction then gives again to the last bit.
  return static_cast<double>(heating_rate * 1e-9L * pulse_width_ns / kPointSpacing);
}

void CorrectDeadTime(Curve& curve, int last, double dead_time_constant) {
  for (int i = 0; i <= std::min(last, kLastPoint); ++i) {
    if (const double ready = 1 - curve[i] * dead_time_constant; ready > 0) curve[i] /= ready;
  }
}

}  // namespace ostrabel::processing
