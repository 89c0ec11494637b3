// Subtraction passes over an open data file, apart from any screen. None writes the measured data, and each
// leaves the runs of the other kinds alone.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "files/data/data_file_set.h"
#include "processing/file_errors.h"
#include "records/system_parameters.h"

namespace ostrabel::processing {

struct SubtractedRun {
  int run = 0;
  /// The figure that the screen shows of the run's background. For a glow it is the background's own shift in
  /// degrees C, for a shine its rate, and for a short shine its counts.
  double background = 0;
};

struct PassResult {
  std::vector<SubtractedRun> done;
  int skipped = 0;  ///< Runs or disks for which there was no background rate.
  /// It ended the pass. The records written before it stay, and the others are as they were.
  std::optional<PassFailure> failure;
};

struct GlowPair {
  int glow = 0;
  int background = 0;
  double shift = 0;  ///< Degrees C.
};

/// The background and shift of a glow, found when its turn comes, so that a question to the operator about
/// one disk stands after the pairs before it have been subtracted.
using PairGlow = std::function<GlowPair(int glow)>;

/// Told of each pair as soon as it has been subtracted.
using GlowDone = std::function<void(const GlowPair&, const SubtractedRun&)>;

/// Each glow in turn, with the profile's filter and dead-time correction.
[[nodiscard]] PassResult SubtractAllRuns(files::DataFileSet& data, std::span<const int> glows,
                                         const PairGlow& pair_of, const records::SystemParameters& parameters,
                                         const GlowDone& done = {});

/// Told of each run as soon as its net curve has been written.
using RunDone = std::function<void(const SubtractedRun&)>;

/// The background of a shine in counts per second; nothing skips it.
using ShineRate = std::function<std::optional<double>(const records::CurveRecord&)>;

/// All OSL measurements, or the one run if it is such. They end up selected.
[[nodiscard]] PassResult SubtractOslRuns(files::DataFileSet& data, std::optional<int> single_run,
                                         const ShineRate& rate_of, const RunDone& done = {});

/// The same for a disk of the additive method.
using DiskRate = std::function<std::optional<double>(const files::AliquotGroup&)>;

/// Takes the background of `shine_time` seconds off every measurement of all disks, or of the one. The
/// aliquot table follows.
[[nodiscard]] PassResult SaaSubtractPass(files::DataFileSet& data, std::optional<int> single_disk,
                                         double shine_time, const DiskRate& rate_of,
                                         const RunDone& done = {});

}  // namespace ostrabel::processing
