// The records of a batch program that measure nothing: "!" calls the operator, "^" names the next data file.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

enum class NextStep {
  kRun,      ///< The run is in the station's step.
  kNewFile,  ///< The old file is ended, and auto_open_pending is set for the menu to open the new one.
  kStop,     ///< abort_run is set: the program is at its end, is damaged, or the operator aborted.
};

/// Works through the control records from the program's run index on. An aborted pause is not consumed, so
/// the operator is asked again before the next platter is measured. With `form_feed` each new data file but
/// the first starts a new page.
[[nodiscard]] NextStep TakeControlRecords(Station& station, bool form_feed);

/// Whether a program is loaded whose first record names its data file.
[[nodiscard]] bool ProgramNamesItsFile(const programs::BatchTable& table);

/// The number of the disk that a run measures. A script's runs carry theirs in the remark.
[[nodiscard]] int DiskNumberOf(const Station& station, const records::BatchRecord& run);

}  // namespace ostrabel::acquisition
