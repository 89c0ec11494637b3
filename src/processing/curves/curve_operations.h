// What is done to a curve before its background comes off: smoothing, shifting and dead-time correction.
//
// A last index beyond the curve counts as 99, and a negative one stands for an empty curve.
#pragma once

#include "records/osl_time_bases.h"
#include "records/system_parameters.h"

namespace ostrabel::processing {

/// Filters the points first..last. Those too near either end for the filter's width keep their values.
void SmoothCurve(records::Curve& curve, int first, int last, records::CurveFilter filter);

/// Moves the glow curve 0..last up the temperature axis by `shift` degrees C, interpolating between points.
/// Returns its new last index, which is -1 when it has been moved off the axis.
[[nodiscard]] int ShiftCurve(records::Curve& curve, double shift, int last);

/// The share of a 5-degree channel's time for which one count blinds the counter.
[[nodiscard]] double DeadTimeConstant(double heating_rate, double pulse_width_ns);

/// Adds to the points 0..last the counts that the counter missed: y becomes y / (1 - y k). A point so high
/// that the counter would never have been ready stays as it is.
void CorrectDeadTime(records::Curve& curve, int last, double dead_time_constant);

}  // namespace ostrabel::processing
