// How one exposure to the built-in beta source is asked of the reader.
#pragma once

#include <optional>
#include <vector>

#include "records/batch_record.h"
#include "records/system_parameters.h"

namespace ostrabel::acquisition {

enum class Elevation { kTop = 0, kLow = 1, kHigh = 2 };

struct Exposure {
  int sample = 0;
  int seconds = 0;
  Elevation elevation = Elevation::kTop;
};

/// Whether the run's source is one of the reader's own, whatever the time.
[[nodiscard]] bool HasInternalSource(const records::BatchRecord& run);
/// Whether the sample has to be taken to a source outside the reader before this run.
[[nodiscard]] bool NeedsExternalDose(const records::BatchRecord& run);
/// The seconds in the time unit of the run's dose rate: 1 or 60.
[[nodiscard]] int TimeUnitOf(const records::BatchRecord& run);
/// Nothing unless the reader is to give the run a dose.
[[nodiscard]] std::optional<Exposure> ExposureOf(const records::BatchRecord& run);

/// The irradiator takes each sample off the platter, and has to be told when the last is done.
[[nodiscard]] bool HasTransfer(const records::SystemParameters& parameters);

/// What such an irradiator does after an exposure.
enum class AfterExposure { kEndTransfer, kAwaitNextSample };

/// One irradiation command.
struct ExposureChunk {
  int seconds = 0;
  int elevation_code = 0;

  bool operator==(const ExposureChunk&) const = default;
};

/// The reader counts at most 32767 s at a time.
[[nodiscard]] std::vector<ExposureChunk> PlanIrradiation(const Exposure& exposure,
                                                         const records::SystemParameters& parameters,
                                                         AfterExposure after);

/// Gas is saved in the middle of a long exposure. Returns whether the purge should now be on.
[[nodiscard]] bool PurgeWanted(bool on_now, bool on_at_start, int elapsed_seconds, int total_seconds);

}  // namespace ostrabel::acquisition
