// The commands that a script gives to a disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrabel::programs {

/// IRRAD's number for the beta source with a low and a high position.
inline constexpr int kElevatorIrradiator = 3;

/// kNothing stands for a modifier on its own and for a line of blanks.
enum class Operation { kNothing, kIrrad, kPreheat, kBleach, kTl, kTlBackground, kOsl, kMosl };

struct CommandSyntax {
  std::string_view word;
  Operation operation = Operation::kNothing;
  int argument_count = 0;
};

[[nodiscard]] std::optional<CommandSyntax> FindCommand(std::string_view word);
[[nodiscard]] bool IsModifier(std::string_view word);

struct Command {
  Operation operation = Operation::kNothing;
  std::string name;       ///< The command word behind its modifiers, such as "NORM TL".
  std::string arguments;  ///< As written, with the parentheses.

  [[nodiscard]] bool HasModifier(std::string_view modifier) const;
  /// Whether it completes a run. The other commands prepare the sample for the next that does.
  [[nodiscard]] bool measures() const { return operation >= Operation::kTl; }
  [[nodiscard]] std::string Text() const { return name + arguments; }
};

/// The command with one more modifier in front, unless that is empty.
[[nodiscard]] Command WithModifier(std::string_view modifier, Command command);

}  // namespace ostrabel::programs
