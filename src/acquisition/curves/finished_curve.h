// What every mode does with a curve once it is measured: store it, and subtract as soon as that is possible.
#pragma once

#include <span>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Writes a run, one record for each counter, enters it in the run table, and keeps it as the last signal or
/// as the background; a treatment run is neither. Without an open file it is only entered. False after a
/// write error, which the data file set remembers for CheckWriteError.
[[nodiscard]] bool StoreCurve(Station& station, std::span<const records::CurveRecord> by_counter,
                              NextCurve next = NextCurve::kUnknown);

/// Subtracts the last signal when the curve just stored calls for it: writes its companion records, prints
/// them and plots them on a new frame. Returns whether it did; the result is in curves.net_curves.
bool SubtractNewCurve(Station& station);

/// For a regenerative glow curve without a background run: takes off the level of its own first points,
/// writes the companion records and prints the integral of the test-dose peak.
void SubtractedIntegral(Station& station);

}  // namespace ostrabel::acquisition
