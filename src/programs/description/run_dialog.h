// The screen on which the operator describes what was done to a sample: its dose, its bleach and a remark.
#pragma once

#include <string_view>

#include "files/parameters/parameter_store.h"
#include "records/batch_record.h"
#include "records/curve_record.h"
#include "ui/console.h"

namespace ostrabel::programs {

/// The menu keys of the beta positions 'B', 'X', 'L' and 'H': External, Top, Low and High.
inline constexpr std::string_view kBetaPositionKeys = "ETLH";

/// The irradiator's position whose dose rate on that day is nearest to `rate`; of equally near ones the
/// first.
[[nodiscard]] char NearestBetaPosition(const records::SystemParameters& parameters, double rate,
                                       records::PackedDate date);

// Each EnterRunInfo returns false, with the record unchanged, when the operator leaves without confirming. It
// may change the pick lists and the beta position in use. The caller draws its screen again.

enum class RunInfoPurpose {
  kNextRun,     ///< The run is about to be measured by hand; its description is printed.
  kAlteration,  ///< The run is in the data file already.
};

/// Describes a data record. Its dose rates become those of the profile on the record's irradiation date.
[[nodiscard]] bool EnterRunInfo(ui::Console& console, files::ParameterStore& store,
                                records::CurveRecord& record, RunInfoPurpose purpose,
                                std::string_view program_file_name = " ");

struct BatchRunRequest {
  int slot = 0;
  std::string_view program_file_name;
  records::PackedDate irradiation_date;
  /// A normalization run comes after the natural dose has been read out, so "N+" is not offered.
  bool normalization = false;
};

/// Describes a run of a batch program.
[[nodiscard]] bool EnterRunInfo(ui::Console& console, files::ParameterStore& store, records::BatchRecord& run,
                                const BatchRunRequest& request);

}  // namespace ostrabel::programs
