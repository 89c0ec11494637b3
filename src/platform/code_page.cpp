#include "platform/code_page.h"

#include <bit>

namespace ostrabel::platform {
namespace {

constexpr std::u32string_view kControlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kUpperHalfStart = 0x80;
constexpr std::u32string_view kUpperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kControlPictures.size() == 32 && kUpperHalf.size() == 128);

}  // namespace

char32_t ToUnicode(char character) {
  const char32_t code = static_cast<unsigned char>(character);
  if (code < kControlPictures.size()) return kControlPictures[code];
  if (code == kDelete) return U'⌂';
  return code < kUpperHalfStart ? code : kUpperHalf[code - kUpperHalfStart];
}

std::optional<char> FromUnicode(char32_t code) {
  if (code < kUpperHalfStart) return static_cast<char>(code);
  // The code page has one shape for each of these pairs.
  if (code == U'β') code = U'ß';
  if (code == U'\u03BC') code = U'\u00B5';
  const auto index = kUpperHalf.find(code);
  if (index == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(kUpperHalfStart + index);
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  const auto put = [&](char32_t byte) { utf8 += static_cast<char>(byte); };
  for (const char character : text) {
    const char32_t code = ToUnicode(character);
    if (code < 0x80) {
      put(code);
      continue;
    }
    if (code < 0x800) {
      put(0xC0 | code >> 6);
    } else {
      put(0xE0 | code >> 12);
      put(0x80 | (code >> 6 & 0x3F));
    }
    put(0x80 | (code & 0x3F));
  }
  return utf8;
}

std::string FromUtf8(std::string_view utf8, std::string_view stand_in) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    const int length = std::countl_one(lead);
    char32_t code = lead & (0xFF >> length);
    int taken = 1;
    for (; taken < length && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; ++taken) {
      code = code << 6 | (utf8[i++] & 0x3F);
    }
    const bool well_formed = length == 0 || (taken == length && code >= kUpperHalfStart);
    const std::optional<char> character = well_formed ? FromUnicode(code) : std::nullopt;
    text += character ? std::string_view(&*character, 1) : stand_in;
  }
  return text;
}

}  // namespace ostrabel::platform
