// The Compute menu: the door to the analysis of a data file.
#pragma once

#include <optional>
#include <string_view>

#include "shell/laboratory.h"

namespace ostrabel::shell {

/// Asks for the method, sees that a file is open and offers the analyses that fit its data, until the
/// operator exits or a read or write fails. The method stays in the laboratory's mode, and the file stays
/// open.
void ComputeMenu(Laboratory& lab);

/// Additive or regenerative; nothing for Exit.
std::optional<files::AliquotMode> AskSingleAliquotMethod(ui::Console& console, std::string_view title);

}  // namespace ostrabel::shell
