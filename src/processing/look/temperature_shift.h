// Moving a subtracted glow curve along the temperature axis by eye, to line its peak up with the others.
#pragma once

#include "files/data/data_file_set.h"
#include "graphics/graphics.h"
#include "processing/file_errors.h"
#include "processing/look/look_drawing.h"

namespace ostrabel::processing {

struct ShiftedRecord {
  records::SubtractedRecord record;
  int last = 0;  ///< Of its points; -1 when the curve has been moved off the axis.
};

/// The record, whose points end at `last`, with `shift` degrees C in place of the shift that it has. Zeros
/// come in at the ends.
[[nodiscard]] ShiftedRecord WithShift(const records::SubtractedRecord& record, double shift, int last);

/// Asks, under the picture on the screen, for one of its runs and a new shift, and rewrites that run's
/// subtracted record.
std::optional<PassFailure> ShiftSubtractedCurve(graphics::Graphics& graphics, files::DataFileSet& data,
                                                const LookPicture& picture, const LookSettings& settings);

}  // namespace ostrabel::processing
