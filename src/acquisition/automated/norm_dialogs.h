// The operator's side of normalization: its settings, its data file, and installing its program.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// The box at the lower right of the take-data menu.
void ShowNormSettings(Station& station);

/// Installs the normalization program in place of the batch program. Unless `automatic`, the operator may
/// first change the settings, or decline.
bool NormProgram(Station& station, bool automatic);

/// With the irradiator in place nobody will be asked later, so the settings are confirmed before the batch.
void ConfirmAutonorm(Station& station);

/// After a batch: installs the program and opens its file. Returns whether it is ready to run.
[[nodiscard]] bool StartNormProgram(Station& station);

}  // namespace ostrabel::acquisition
