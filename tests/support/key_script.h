// The notation in which tests write keys: T "12.5" Enter Ctrl-V.
#pragma once

#include <string_view>
#include <vector>

#include "platform/input/keyboard.h"

namespace ostrabel::test {

/// Throws std::invalid_argument for a word that names no key.
[[nodiscard]] std::vector<platform::Key> ParseKeys(std::string_view script);

}  // namespace ostrabel::test
