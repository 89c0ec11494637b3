// The arithmetic of the subtraction that follows each measurement at once.
#pragma once

#include "records/curve_record.h"
#include "records/system_parameters.h"

namespace ostrabel::acquisition {

/// Smooths the points 0..last so that their sum stays, and drops the rest. Without a filter, or with fewer
/// than six points, it is the whole curve as it stands.
[[nodiscard]] records::Curve LoadFilteredCurve(const records::Curve& curve, int last,
                                               records::CurveFilter filter);

/// Corrected for dead time, if the parameters ask for that.
struct NetCurve {
  records::Curve points{};
  int last_point = 0;  ///< The last one that the background was taken from.
};

/// Beyond the shorter of the two curves, an unsmoothed result has the points of the one measured `later`.
[[nodiscard]] NetCurve NetGlowCurve(const records::CurveRecord& signal,
                                    const records::CurveRecord& background, const records::Curve& later,
                                    const records::SystemParameters& parameters);

/// With a steady background of `rate` counts per second. A ramped shine has none taken off.
[[nodiscard]] NetCurve NetShine(const records::CurveRecord& signal, double rate,
                                const records::SystemParameters& parameters);

/// The points of a glow curve that hold the test dose's peak, near 110 C.
[[nodiscard]] records::Roi TestDosePeakRegion(const records::SystemParameters& parameters);

/// A glow curve less the level of its own first points, before any peak has begun.
[[nodiscard]] NetCurve LevelledGlowCurve(const records::CurveRecord& signal,
                                         const records::SystemParameters& parameters);

/// As the companion file holds it: not yet normalized and, for a glow curve, not shifted.
[[nodiscard]] records::SubtractedRecord ToSubtractedRecord(const NetCurve& net, bool osl);

}  // namespace ostrabel::acquisition
