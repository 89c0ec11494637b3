/*
 * Pads, cuts, splits and compares byte strings and reads numbers from them. The number readers
 * share one path: leading blanks are dropped, TakeSign removes a single sign, and ConvertWhole
 * converts what remains. Text that is no number, or is out of range, gives an empty optional.
 */
#include "records/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace ostrabel::records {
namespace {

std::string Filler(std::string_view text, int width, char fill) {
  // The subtraction is signed, so a text longer than the width gives 0 fill characters and not a
  // huge unsigned count.
  return std::string(std::max(0, width - static_cast<int>(text.size())), fill);
}

// Takes a leading sign off `text` and returns it as 1 or -1.
int TakeSign(std::string& text) {
  const int sign = text.starts_with('-') ? -1 : 1;
  if (text.starts_with('-') || text.starts_with('+')) text.erase(0, 1);
  return sign;
}

template <typename Number>
std::optional<Number> ConvertWhole(std::string_view text, auto format) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format);
  // The conversion stops without an error at the first character it can't use, so "12x" would pass
  // as 12 without the second test.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string PadRight(std::string_view text, int width, char fill) {
  return std::string(text) + Filler(text, width, fill);
}

std::string PadLeft(std::string_view text, int width, char fill) {
  return Filler(text, width, fill).append(text);
}

std::string FitText(std::string_view text, int width) {
  return PadRight(text.substr(0, std::max(width, 0)), width);
}

std::string ShortenInMiddle(std::string_view text, int width, int head) {
  constexpr std::string_view kGap = "...";
  const int gap = static_cast<int>(kGap.size());
  const int length = static_cast<int>(text.size());
  if (length <= width) return std::string(text);
  if (width <= gap) return std::string(text.substr(0, std::max(width, 0)));
  // With width 10 and head 3, "ABCDEFGHIJKLMN" becomes "ABC...KLMN": 10 - 3 - 3 leaves 4
  // characters for the end.
  head = std::clamp(head, 0, width - gap);
  return fmt::format("{}{}{}", text.substr(0, head), kGap, text.substr(length - (width - gap - head)));
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> SplitLines(std::string_view text) {
  constexpr char kCtrlZ = 26;
  std::vector<std::string> lines;
  for (text = text.substr(0, text.find(kCtrlZ)); !text.empty();) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its LF, and then the line's size + 1 is more than is left. A closing
    // LF adds no empty line.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

std::string HexByte(int value) { return fmt::format("{:02X}", value & 0xFF); }

std::string UpperStr(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), UpperChar);
  return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, UpperChar, UpperChar);
}

std::optional<int> StrToLong(std::string_view text) {
  // In an empty or blank text the search finds nothing, and the minimum turns that into an empty
  // string, where substr would throw.
  std::string digits(text.substr(std::min(text.find_first_not_of(' '), text.size())));
  const std::int64_t sign = TakeSign(digits);
  const bool hexadecimal = digits.starts_with('$');
  const auto magnitude =
      ConvertWhole<std::uint32_t>(digits.substr(hexadecimal ? 1 : 0), hexadecimal ? 16 : 10);
  // The sign is applied in 64 bits, so -2147483648 is accepted while 2147483648 is refused.
  // "$FFFFFFFF" is likewise refused and does not wrap to -1.
  if (!magnitude || !std::in_range<std::int32_t>(sign * *magnitude)) return std::nullopt;
  return static_cast<int>(sign * *magnitude);
}

std::optional<int> StrToWord(std::string_view text) {
  const std::optional<int> value = StrToLong(text);
  // "$FFFF" gives 65535, while "-1" and "65536" give nothing.
  return value && std::in_range<std::uint16_t>(*value) ? value : std::nullopt;
}

std::optional<double> StrToReal(std::string_view text) {
  std::string digits = Trim(text);
  const int sign = TakeSign(digits);
  // This keeps out a second sign, "inf" and "nan".
  if (digits.empty() || !(IsDigit(digits[0]) || digits[0] == '.')) return std::nullopt;
  const auto magnitude = ConvertWhole<double>(digits, std::chars_format::general);
  if (!magnitude) return std::nullopt;
  return sign * *magnitude;
}

}  // namespace ostrabel::records
