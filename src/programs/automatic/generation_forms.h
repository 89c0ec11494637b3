// The forms in which the settings of the automatic programs are changed. Their labels are on the screen
// already.
#pragma once

#include "programs/automatic/auto_program.h"
#include "ui/console.h"

namespace ostrabel::programs {

void EditSaaGenerationForm(ui::Console& console, records::SystemParameters& parameters,
                           AutoProgramSettings& settings);
/// `data_path` is that of the data files last opened, which name the program's file until the form names
/// another.
void EditSarGenerationForm(ui::Console& console, records::SystemParameters& parameters,
                           AutoProgramSettings& settings, std::string_view data_path);

/// "EXT ", "TOP ", "LOW " or "HIGH"; blanks for any other letter.
[[nodiscard]] std::string_view BetaPositionText(char position);

/// "[sec]", "[min]" or "[???]": what irradiation times are counted in.
[[nodiscard]] std::string_view TimeUnitText(const records::SystemParameters& parameters);

}  // namespace ostrabel::programs
