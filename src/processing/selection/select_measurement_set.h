// The screen on which the operator narrows a file to the runs of one measurement condition.
#pragma once

#include "files/data/data_file_set.h"
#include "files/data/data_kind.h"
#include "ui/console.h"

namespace ostrabel::processing {

/// Deselects the runs of the other conditions, and tells `mode` whether the chosen one is OSL. A file of one
/// condition needs no screen. False when the operator quit, which leaves every run deselected.
[[nodiscard]] bool SelectMeasurementSet(ui::Console& console, files::DataFileSet& data,
                                        files::AnalysisMode& mode);

}  // namespace ostrabel::processing
