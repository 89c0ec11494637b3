// The texts that both forms of the status panel make of the reader's values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "acquisition/display/panel_model.h"
#include "records/batch_record.h"

namespace ostrabel::acquisition {

enum class PanelForm { kGraphic, kText };

/// With gaps for the seconds. Empty for a state that has no name.
[[nodiscard]] std::string_view StateLabel(reader::ReaderState state, PanelForm form);

/// The time base of a channel of the shine, 0 for 10 ms to 3 for 10 s.
[[nodiscard]] std::optional<int> TimeBaseOf(const records::BatchRecord& shine, int channel);

/// Seven characters.
[[nodiscard]] std::string CountsText(double counts);

/// The heater's distance from its set point in degrees C, as its byte reports it: four characters, and five
/// for the lowest byte ("-10.0").
[[nodiscard]] std::string TemperatureErrorText(int error_byte);

/// Four characters: microns of mercury, or "ATM ".
[[nodiscard]] std::string VacuumText(int gauge_byte);

/// The indicator's row among the reader commands, counted from 0 at the top.
[[nodiscard]] int CommandRowOf(int indicator);

}  // namespace ostrabel::acquisition
