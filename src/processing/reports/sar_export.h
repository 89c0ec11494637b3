// The dose points and test doses of single-aliquot regenerative data, as a table for other programs.
#pragma once

#include "files/data/data_file_set.h"
#include "processing/aliquots/computation_channels.h"
#include "processing/reports/printout.h"

namespace ostrabel::processing {

/// A line for each dose point of the marked entries of the aliquot table.
Report ExportSarData(const files::DataFileSet& data, const records::RunSelection& marks,
                     const ComputationChannels& channels);

}  // namespace ostrabel::processing
