// Changing the OSL settings in place, in the box of the take-data menu that shows them.
#pragma once

#include <string>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// "IR LEDS(QX2)" or " 470nm      ".
[[nodiscard]] std::string OslDeviceLabel(const records::OslParameterBlock& block);

void ChangeAutomatedOslParameters(Station& station);
void ChangeSarOslParameters(Station& station);
void ChangeSaaOslParameters(Station& station);

/// The rows of the additive method's box.
void ShowSaaOslValues(Station& station);

/// "BG taking: auto": the additive cycles count the background anew whenever they start.
[[nodiscard]] bool TakesBackgroundItself(const records::SystemParameters& parameters);

/// Gives the mode's OSL block the time bases of the program's first shine.
void TakeTimeBasesFromProgram(Station& station);

}  // namespace ostrabel::acquisition
