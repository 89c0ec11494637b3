// The bytes from a terminal as keys and mouse reports.
//
// Terminals often send other sequences than their description promises, so all the usual ones are known here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"

namespace ostrabel::platform {

/// Columns and rows of the terminal count from 0.
struct MouseReport {
  int col = 0;
  int row = 0;
  /// Empty for a move.
  std::optional<MouseButton> button;
  bool down = false;

  bool operator==(const MouseReport&) const = default;
};

using TerminalEvent = std::variant<Key, MouseReport>;

class InputDecoder {
 public:
  /// The events that these bytes complete. A sequence that means nothing to the PC is dropped whole.
  [[nodiscard]] std::vector<TerminalEvent> Feed(std::string_view bytes);

  /// Whether a sequence has begun and not ended.
  [[nodiscard]] bool pending() const { return !pending_.empty(); }
  /// The rest of it has not come in time; if it had hardly begun, it was the Escape key.
  [[nodiscard]] std::vector<TerminalEvent> GiveUp();

 private:
  /// Each takes the start of `bytes` and returns its length, or 0 when it is not complete.
  std::size_t Decode(std::string_view bytes);
  std::size_t DecodeCharacter(std::string_view bytes);
  std::size_t DecodeSequence(std::string_view bytes);

  void AddMouse(int code, int col, int row, bool released);

  std::string pending_;
  std::vector<TerminalEvent> events_;
  bool after_return_ = false;
  MouseButton last_pressed_ = MouseButton::kLeft;
};

}  // namespace ostrabel::platform
