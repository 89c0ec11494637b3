// Runs on the text screen, each in the colours of its light source.
#pragma once

#include "platform/screen/text_screen.h"
#include "records/run_table.h"
#include "ui/console.h"

namespace ostrabel::files {

/// For a SelectionId's kind. TL, and any kind without colours of its own, is plain.
[[nodiscard]] platform::Attribute GetRunColour(int kind);

inline constexpr int kRunsOnRunPage = 40;

/// Two columns of 20 runs in the left (`block` 0) or right (1) half of the screen, from row 3.
void ShowRunPage(ui::Console& console, const records::RunTable& runs, int block, int page);

}  // namespace ostrabel::files
