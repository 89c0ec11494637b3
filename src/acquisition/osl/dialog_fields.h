// What the OSL parameter dialogs of the carousel readers have in common.
#pragma once

#include <functional>
#include <vector>

#include "acquisition/dialogs/field_dialog.h"
#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// "Use scanner", answered by Y or N.
[[nodiscard]] DialogField SingleGrainField(Station& station, int col, int row);

// The fields of the two single-aliquot methods. Each calls `show` when it has taken a number.
[[nodiscard]] DialogField PowerField(Station& station, DialogField place, std::function<void()> show);
[[nodiscard]] DialogField TemperatureField(Station& station, DialogField place, std::function<void()> show);
[[nodiscard]] DialogField BackgroundField(Station& station, DialogField place, std::function<void()> show);
[[nodiscard]] DialogField LightSourceField(Station& station, DialogField place, std::function<void()> show);

/// Runs the dialog, gives the current curve record the time bases, and goes on to the parameter editor if the
/// operator asks for it.
void RunOslDialog(Station& station, const ui::Rect& frame, std::vector<DialogField> fields);

}  // namespace ostrabel::acquisition
