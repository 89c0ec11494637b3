// The keyboard: a queue of keys as the PC reports them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace ostrabel::platform {

inline constexpr char kCtrlC = '\x03';
inline constexpr char kBackspace = '\b';
inline constexpr char kTab = '\t';
inline constexpr char kEnter = '\r';
inline constexpr char kEscape = '\x1B';

/// The keys that have no character.
enum class ScanCode : std::uint8_t {
  kNone = 0,
  kShiftTab = 0x0F,
  kF1 = 0x3B,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kHome = 0x47,
  kUp = 0x48,
  kPageUp = 0x49,
  kLeft = 0x4B,
  kRight = 0x4D,
  kEnd = 0x4F,
  kDown = 0x50,
  kPageDown = 0x51,
  kInsert = 0x52,
  kDelete = 0x53,
};

/// F1 to F10 by their number.
[[nodiscard]] constexpr ScanCode FunctionKey(int number) {
  return static_cast<ScanCode>(static_cast<int>(ScanCode::kF1) + number - 1);
}

/// Either a character of code page 437, or character 0 and a scan code.
struct Key {
  char character = 0;
  ScanCode scan_code = ScanCode::kNone;
  bool operator==(const Key&) const = default;
};

class Keyboard {
 public:
  [[nodiscard]] bool KeyWaiting() const { return !keys_.empty(); }
  /// The oldest key, left in the queue.
  [[nodiscard]] std::optional<Key> Peek() const;
  /// The oldest key, taken from the queue. It does not wait.
  std::optional<Key> Take();
  void Flush() { keys_.clear(); }

  /// For the screens, which bring the operator's keys.
  void Push(Key key);
  /// How many keys have come so far, so that a wait can tell a new one from those left in the queue.
  [[nodiscard]] std::uint64_t events() const { return events_; }

 private:
  std::deque<Key> keys_;
  std::uint64_t events_ = 0;
};

}  // namespace ostrabel::platform
