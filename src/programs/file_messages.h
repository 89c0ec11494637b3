// The boxes that say that a program or a listing could not be read or saved. Each waits for a click or a key.
#pragma once

#include <string_view>

#include "ui/console.h"

namespace ostrabel::programs {

void ShowCannotRead(ui::Console& console, std::string_view name);

/// The meaning of `cause`, if it has one, stands under the message.
void ShowCannotSave(ui::Console& console, std::string_view name, platform::IoCode cause);

/// Replaces the file whole, or else says that it could not. Returns whether it did.
bool SaveFile(ui::Console& console, std::string_view path, std::span<const std::uint8_t> bytes);

}  // namespace ostrabel::programs
