// What is left to do of a single-aliquot additive program, given what its data file already holds.
//
// The k-th run of a position in the program belongs to cycle k. A cycle goes round the carousel three times:
// to irradiate, to preheat and to shine. Doses add up and cannot be taken back, so a plan made after a stop
// leaves out whatever was done before it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/batch_record.h"
#include "records/system_parameters.h"

namespace ostrabel::acquisition {

inline constexpr int kMaxCycles = 20;

/// The slots of the program that go into one data file: `first` up to, but without, `end`.
struct ProgramSection {
  int first = 0;
  int end = 0;
  bool operator==(const ProgramSection&) const = default;
};

/// From behind the last data-file or pause record before `slot` up to the next data-file record.
[[nodiscard]] ProgramSection SectionAround(std::span<const records::BatchRecord> program, int slot);

/// Why the cycles cannot be run; empty when they can.
[[nodiscard]] std::string SectionProblem(std::span<const records::BatchRecord> runs,
                                         const records::SystemParameters& parameters);

/// The latest thing that was done to an aliquot in a cycle of which no shine is stored yet.
struct Treatment {
  int position = 0;
  int seconds_irradiated = 0;
  bool preheated = false;
};

struct StoredProgress {
  std::array<int, records::kMaxPositions> runs{};  ///< By position.
  std::optional<Treatment> last_treatment;
};

struct PlannedExposure {
  records::BatchRecord run;
  int seconds_given = 0;  ///< Before the stop, of an exposure so long that it is given in parts.
};

/// Each pass is in the order of the positions.
struct Cycle {
  int number = 0;
  bool shining_began = false;  ///< So the first two passes are over.
  std::vector<PlannedExposure> exposures;
  std::vector<records::BatchRecord> preheats;
  std::vector<records::BatchRecord> shines;
};

struct CyclePlan {
  std::vector<Cycle> cycles;
  int runs_done = 0;
  /// The cycle after these needs a dose from a source outside the reader.
  bool stops_for_external_dose = false;
};

/// `runs` must be free of problems. An external dose of the first cycle counts as given.
[[nodiscard]] CyclePlan PlanCycles(std::span<const records::BatchRecord> runs, const StoredProgress& stored);

}  // namespace ostrabel::acquisition
