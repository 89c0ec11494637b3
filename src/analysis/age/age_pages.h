// Drawing the two halves of the age form's screen.
#pragma once

#include <optional>

#include "analysis/age/form_layout.h"
#include "ui/console.h"

namespace ostrabel::analysis {

/// The introduction and help, on the left.
void ShowAgeScreen(ui::Console& console, const records::Labels& labels);

/// The constants, on the right.
void ShowConstants(ui::Console& console, const records::AgeConstants& constants);

/// The inputs. A field that has not been typed shows underscores.
void ShowLeftPage(ui::Console& console, const records::Labels& labels, const FormPage& page,
                  const AgeForm& form);

/// The results, or their labels alone.
void ShowRightPage(ui::Console& console, const records::Labels& labels, const FormPage& page,
                   const std::optional<AgeResults>& results);

}  // namespace ostrabel::analysis
