// Cuts the stream of bytes that a reader receives into commands.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace ostrabel::simulator {

struct Command {
  char letter = 0;
  std::vector<int> arguments;

  /// An argument that was left out counts as 0.
  [[nodiscard]] int operator[](std::size_t index) const {
    return index < arguments.size() ? arguments[index] : 0;
  }
  bool operator==(const Command&) const = default;
};

/// A command ends with its last argument, at the next command letter, or when the line pauses.
class CommandParser {
 public:
  /// Returns the commands that these bytes complete.
  [[nodiscard]] std::vector<Command> Feed(std::string_view bytes);
  /// The line has been quiet. A number that is still being typed stays open.
  [[nodiscard]] std::optional<Command> Pause();

 private:
  std::optional<Command> open_;
  std::optional<int> number_;
};

}  // namespace ostrabel::simulator
