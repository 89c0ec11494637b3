// The dosimeter calibration in force, and the dialog that loads one from CALIBDAT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/workspace.h"
#include "records/calibration_record.h"

namespace ostrabel::processing {

struct Calibration {
  std::string name;  ///< Such as "DOSE1.CAL".
  records::CalibrationRecord record;
};

/// The program has one: what take data loads holds in Compute too, and the reverse.
using LoadedCalibration = std::optional<Calibration>;

/// Lists the calibration files and asks for one until it has been read into `loaded`, which returns true, or
/// the operator gives up. `click` is that word as the caller's messages spell it. A file that is there but
/// cannot be opened ends the dialog and counts as a failure of the workspace's data.
bool LoadCalibrationFile(const files::Workspace& workspace, LoadedCalibration& loaded,
                         std::string_view click);

}  // namespace ostrabel::processing
