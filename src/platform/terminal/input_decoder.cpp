/*
 * Turns a stream of bytes into events, however the bytes are split between calls. Feed appends
 * them to pending_ and lets Decode take one piece after another from the front; the decoding
 * methods put events in events_ and return how many bytes they used. A 0 leaves the piece in
 * pending_, for a later Feed to complete or GiveUp to settle. Between pieces, after_return_ and
 * last_pressed_ keep what a later one depends on.
 */
#include "platform/terminal/input_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

#include "platform/code_page.h"

namespace ostrabel::platform {
namespace {

using enum ScanCode;

constexpr char kRubout = '\x7F';
constexpr std::size_t kLongestSequence = 32;

/// By the letter that ends the sequence.
constexpr std::pair<char, ScanCode> kLetterKeys[] = {
    {'A', kUp}, {'B', kDown}, {'C', kRight}, {'D', kLeft}, {'H', kHome},     {'F', kEnd},
    {'P', kF1}, {'Q', kF2},   {'R', kF3},    {'S', kF4},   {'Z', kShiftTab},
};

/// By the number before the tilde.
constexpr std::pair<int, ScanCode> kNumberedKeys[] = {
    {1, kHome}, {2, kInsert}, {3, kDelete}, {4, kEnd}, {5, kPageUp}, {6, kPageDown},
    {7, kHome}, {8, kEnd},    {11, kF1},    {12, kF2}, {13, kF3},    {14, kF4},
    {15, kF5},  {17, kF6},    {18, kF7},    {19, kF8}, {20, kF9},    {21, kF10},
};

// The first number of a mouse report.
constexpr int kButtonBits = 0x03;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 2;
constexpr int kAnyRelease = 3;
constexpr int kMotionBit = 0x20;
constexpr int kWheelBits = 0xC0;

// Skips whatever stands between the numbers. Those that are missing or too large for an int stay
// 0: "<0;12;5" gives 0, 12 and 5, and "3" gives 3, 0 and 0.
std::array<int, 3> NumbersIn(std::string_view parameters) {
  std::array<int, 3> numbers{};
  const char* next = parameters.data();
  const char* const end = next + parameters.size();
  for (int& number : numbers) {
    next = std::from_chars(std::find_if(next, end, [](char c) { return c >= '0' && c <= '9'; }), end, number)
               .ptr;
  }
  return numbers;
}

ScanCode ScanCodeOf(char last, int number) {
  for (const auto& [letter, scan_code] : kLetterKeys) {
    if (letter == last) return scan_code;
  }
  for (const auto& [key_number, scan_code] : kNumberedKeys) {
    if (last == '~' && key_number == number) return scan_code;
  }
  return kNone;
}

}  // namespace

std::vector<TerminalEvent> InputDecoder::Feed(std::string_view bytes) {
  pending_ += bytes;
  while (pending()) {
    const std::size_t length = Decode(pending_);
    if (length == 0) break;
    // Has to look before the erase. It lets DecodeCharacter drop one newline right after kEnter,
    // even if that arrives with the next Feed.
    after_return_ = pending_[0] == kEnter;
    pending_.erase(0, length);
  }
  return std::exchange(events_, {});
}

// An Escape byte alone, or with the '[' or 'O' after it, becomes the Escape key and that
// character; anything longer is dropped. Feed returns the Escape event too, since it hands out all
// of events_.
std::vector<TerminalEvent> InputDecoder::GiveUp() {
  const std::string begun = std::exchange(pending_, "");
  if (!begun.starts_with(kEscape) || begun.size() > 2) return {};
  events_.emplace_back(Key{kEscape});
  return Feed(begun.substr(1));
}

std::size_t InputDecoder::Decode(std::string_view bytes) {
  if (bytes[0] != kEscape) return DecodeCharacter(bytes);
  if (bytes.size() == 1) return 0;
  if (bytes[1] == '[' || bytes[1] == 'O') return DecodeSequence(bytes);
  events_.emplace_back(Key{kEscape});
  return 1;
}

std::size_t InputDecoder::DecodeCharacter(std::string_view bytes) {
  // In UTF-8 the leading one bits of the first byte give the length: 0xC3 has two and starts a
  // pair. ASCII has none and counts as 1.
  const std::size_t length = std::max(1, std::countl_one(static_cast<unsigned char>(bytes[0])));
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return 0;
    // Drops only the broken start. The byte that does not continue it is decoded afresh.
    if ((bytes[i] & 0xC0) != 0x80) return i;
  }
  for (const char character : FromUtf8(bytes.substr(0, length), "")) {
    if (character == '\0' || (character == '\n' && after_return_)) continue;
    events_.emplace_back(Key{character == kRubout ? kBackspace : character == '\n' ? kEnter : character});
  }
  return length;
}

std::size_t InputDecoder::DecodeSequence(std::string_view bytes) {
  const std::string_view body = bytes.substr(2);
  // The console's own F1 to F5.
  if (body.starts_with('[')) {
    if (body.size() < 2) return 0;
    if (body[1] >= 'A' && body[1] <= 'E') events_.emplace_back(Key{0, FunctionKey(body[1] - 'A' + 1)});
    return 4;
  }
  // The older mouse report, with a byte for each number.
  if (bytes[1] == '[' && body.starts_with('M')) {
    if (body.size() < 4) return 0;
    // The numbers are sent with 32 added, so '!' means 1. The cast keeps bytes above 127 from
    // being negative.
    const auto number = [&](int i) { return static_cast<unsigned char>(body[i]) - ' '; };
    AddMouse(number(1), number(2), number(3), false);
    return 6;
  }

  const std::size_t end = body.find_first_not_of("0123456789;:<=>?");
  // Waits for the last byte until 32 bytes are pending, then drops them all, so that a sequence
  // without an end cannot hold up the input for good.
  if (end == std::string_view::npos) return bytes.size() < kLongestSequence ? 0 : bytes.size();
  // A control code, Ctrl-C above all, is never swallowed.
  if (body[end] < ' ') return 2 + end;
  const auto numbers = NumbersIn(body.substr(0, end));
  if (body.starts_with('<')) {
    AddMouse(numbers[0], numbers[1], numbers[2], body[end] == 'm');
  } else if (bytes.starts_with("\x1BOM")) {
    events_.emplace_back(Key{kEnter});
  } else if (const ScanCode scan_code = ScanCodeOf(body[end], numbers[0]); scan_code != kNone) {
    events_.emplace_back(Key{0, scan_code});
  }
  return 2 + end + 1;
}

void InputDecoder::AddMouse(int code, int col, int row, bool released) {
  if ((code & kWheelBits) != 0) return;
  MouseReport report{.col = col - 1, .row = row - 1};
  const int button = code & kButtonBits;
  // Code 35 is the motion bit plus 3: a move, which must not pass for a release.
  if ((code & kMotionBit) == 0) {
    if (button == kLeftButton) report.button = MouseButton::kLeft;
    if (button == kRightButton) report.button = MouseButton::kRight;
    report.down = report.button && !released;
    // This release does not say which button it was. It must come after `down` is set, which stays
    // false because no button was known then.
    if (button == kAnyRelease) report.button = last_pressed_;
    if (report.down) last_pressed_ = *report.button;
  }
  events_.emplace_back(report);
}

}  // namespace ostrabel::platform
