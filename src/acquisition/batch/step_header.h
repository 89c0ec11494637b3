// How a step of a batch program shows in the header of its curve record.
#pragma once

#include <optional>

#include "records/batch_record.h"
#include "records/curve_record.h"

namespace ostrabel::acquisition {

/// Fills in the treatment and the measuring conditions, and empties the curve. The disk, the run number, and
/// the sources that the step does not use stay as they are.
void FillCurveHeader(records::CurveRecord& record, const records::BatchRecord& step, bool single_aliquot);

/// The raw points that make up one point of a ramped shine's curve. Nothing when its plan cannot be run.
[[nodiscard]] std::optional<int> RawPerPoint(const records::PowerRamp& ramp);

}  // namespace ostrabel::acquisition
