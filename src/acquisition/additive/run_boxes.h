// The operator's input on the run screen of the additive method: keys, and clicks on its boxes of commands.
#pragma once

#include <string_view>

#include "acquisition/station.h"
#include "reader/operations/waits.h"

namespace ostrabel::acquisition {

/// The key in upper case, or that of the clicked row of a box in the bottom left corner whose rows answer to
/// `row_keys`, from the top. A right click gives kBackOutKey.
[[nodiscard]] char CommandKey(const ui::Event& event, std::string_view row_keys);

void ConfineMouseToBox(ui::Console& console, std::string_view row_keys);

/// "DATA ACQ", in place of the reader commands.
void ShowRunBox(Station& station);

/// Keeps the panel running and answers that box. It breaks in once abort_run is set.
[[nodiscard]] reader::Watch RunBoxWatch(Station& station);

}  // namespace ostrabel::acquisition
