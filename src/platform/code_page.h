// Code page 437, in which the programs keep all their text, and the host's Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrabel::platform {

/// The character as the screen shows it: control codes are pictures, and code 0 is a blank.
[[nodiscard]] char32_t ToUnicode(char character);
/// Control codes stay what they are. Empty for a character that the code page lacks.
[[nodiscard]] std::optional<char> FromUnicode(char32_t code);

/// One line of text, as the screen shows it.
[[nodiscard]] std::string ToUtf8(std::string_view text);
/// What is malformed, or not in the code page, becomes `stand_in`.
[[nodiscard]] std::string FromUtf8(std::string_view utf8, std::string_view stand_in = "?");

}  // namespace ostrabel::platform
