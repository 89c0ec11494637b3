// From the raw curves of one disk to the points of its single-aliquot regenerative growth curve.
#pragma once

#include <vector>

#include "files/data/data_file_set.h"
#include "fitting/points.h"
#include "fitting/vocabulary.h"
#include "processing/aliquots/computation_channels.h"

namespace ostrabel::processing {

struct AliquotSignals {
  /// The natural, then the regenerated points, each with its absolute error.
  fitting::PointSet points;
  /// The test-dose signal of each point. There may be more of them, and with a fatal status fewer.
  std::vector<fitting::Estimate> test_signals;
  /// kTooFewTestDoses, or kInvalidSignal for a window without a channel, whose signals are given as 0.
  fitting::FitStatus status = fitting::FitStatus::kOk;
};

/// Whether every disk of the file, selected for the analysis or not, has an OSL test dose for each dose point
/// and, with `by_tl`, a TL test dose for each and one before the first.
[[nodiscard]] bool CanNormalizeAliquots(const files::AliquotTable& table, bool by_tl);

/// Integrates the raw counts of the disk at index `aliquot` of the file's aliquot table.
platform::IoResult<AliquotSignals> ReadAliquotSignals(const files::DataFileSet& data, int aliquot,
                                                      const ComputationChannels& channels, bool by_tl);

/// Corrects every point for the change of sensitivity since the first test dose. A test signal of 0 leaves
/// the points as they are and makes the status kInvalidSignal. Signals with a fatal status are left alone.
void NormalizeSarPoints(AliquotSignals& signals);

}  // namespace ostrabel::processing
