// Padding, letter case and the reading of numbers, for texts of code page 437 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabel::records {

inline constexpr std::string_view kDigits = "0123456789";

/// `text` followed by `fill` up to `width` characters; a longer text is not cut.
[[nodiscard]] std::string PadRight(std::string_view text, int width, char fill = ' ');
[[nodiscard]] std::string PadLeft(std::string_view text, int width, char fill = ' ');

/// `text` padded with blanks or cut, to exactly `width` characters.
[[nodiscard]] std::string FitText(std::string_view text, int width);

/// `text` as it stands when it has at most `width` characters. A longer one keeps its first `head` characters
/// and as much of its end as fills `width` with "..." between them, so that a long directory still shows
/// where it starts and where it ends.
[[nodiscard]] std::string ShortenInMiddle(std::string_view text, int width, int head);

/// `text` without its leading and trailing blanks and tabs.
[[nodiscard]] std::string Trim(std::string_view text);
/// The same as a view into `text`.
[[nodiscard]] std::string_view Trimmed(std::string_view text);

/// The lines of a text file, ended by LF or CR LF. As in DOS, Ctrl-Z ends the file.
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view text);

/// Two upper-case hexadecimal digits for the low byte of `value`.
[[nodiscard]] std::string HexByte(int value);

[[nodiscard]] constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Only the letters a to z change.
[[nodiscard]] constexpr char UpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
[[nodiscard]] std::string UpperStr(std::string_view text);

[[nodiscard]] bool EqualIgnoringCase(std::string_view a, std::string_view b);

[[nodiscard]] constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
[[nodiscard]] constexpr bool Contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

/// A 32-bit integer with an optional sign: decimal, or hexadecimal after "$". Blanks before it are ignored,
/// but one after it makes the text no number, as "12 " is none.
[[nodiscard]] std::optional<int> StrToLong(std::string_view text);

/// As StrToLong, for 0 to 65535.
[[nodiscard]] std::optional<int> StrToWord(std::string_view text);

/// A finite decimal number with an optional sign, point and exponent. Blanks around it are ignored.
[[nodiscard]] std::optional<double> StrToReal(std::string_view text);

}  // namespace ostrabel::records
