// The window's key events as keys of the PC.
#pragma once

#include <SDL_keyboard.h>

#include <optional>

#include "platform/input/keyboard.h"

namespace ostrabel::platform {

/// Empty for a key that the PC lacks, and for one whose character comes as text input. Ctrl-Break is Ctrl-C.
[[nodiscard]] std::optional<Key> KeyOf(const SDL_Keysym& pressed);

}  // namespace ostrabel::platform
