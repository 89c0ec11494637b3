// The printout of one curve, or of the shines of one disk.
#pragma once

#include "files/data/data_file_set.h"
#include "processing/reports/printout.h"

namespace ostrabel::processing {

enum class CurveForm { kRaw, kSubtracted };

/// The hundred numbers of a run's record in that form, which for subtracted data start with their heading.
platform::IoResult<records::Curve> ReadCurveValues(const files::DataFileSet& data, int run, CurveForm form);

Report RunCurveReport(const files::DataFileSet& data, int run, CurveForm form);

/// Of additive data. `aliquot` is an index of the file's aliquot table.
Report AliquotCurveReport(const files::DataFileSet& data, int aliquot, CurveForm form);

}  // namespace ostrabel::processing
