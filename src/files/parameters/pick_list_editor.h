// Showing a pick list, and choosing from it while adding and removing items.
#pragma once

#include <optional>
#include <string>

#include "files/parameters/parameter_store.h"
#include "records/pick_list.h"
#include "ui/console.h"

namespace ostrabel::files {

/// A number as the lists show it: nine columns, with fewer decimals the larger it is.
[[nodiscard]] std::string FormatPickValue(double x);

/// Clears the list's box and writes its title and items. A fixed menu is a list of texts without keys.
void DrawPickList(ui::Console& console, const records::PickList& list, bool highlight, bool with_keys);

void HighlightTitle(ui::Console& console, const records::PickList& list);
void NormalTitle(ui::Console& console, const records::PickList& list);

/// Clears the row on which EditPickList asks its questions, and leaves the cursor at its start.
void ClearPromptLine(ui::Console& console);

/// The index of the item chosen from a list that is on the screen; nothing for E(scape.
std::optional<int> EditPickList(ui::Console& console, records::PickList& list);

/// Saves the profile's lists, and tells the operator when that fails.
void UpdatePickLists(ui::Console& console, ParameterStore& store);

}  // namespace ostrabel::files
