// The notation in which tests write keys: T "12.5" Enter Ctrl-V.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/keyboard.h"

namespace ostrabel::test {

/// Throws std::invalid_argument for a word that names no key.
[[nodiscard]] std::vector<platform::Key> ParseKeys(std::string_view script);

/// The key's word in the notation.
[[nodiscard]] std::string KeyName(platform::Key key);

}  // namespace ostrabel::test
