/*
 * Looks up script words in one table of commands and modifiers, and keeps modifiers as words in
 * front of a command's name.
 */
#include "programs/script/commands.h"

#include <algorithm>
#include <array>

namespace ostrabel::programs {
namespace {

// The entries without an operation are the modifiers; they default to kNothing and no arguments,
// and IsModifier relies on that.
constexpr std::array<CommandSyntax, 10> kCommands = {{
    {"TL", Operation::kTl, 6},
    {"TLBGD", Operation::kTlBackground, 3},
    {"OSL", Operation::kOsl, 6},
    {"MOSL", Operation::kMosl, 4},
    {"PREHEAT", Operation::kPreheat, 4},
    {"BLEACH", Operation::kBleach, 4},
    {"IRRAD", Operation::kIrrad, 4},
    {"NORM"},
    {"BGD"},
    {"NODATA"},
}};

}  // namespace

std::optional<CommandSyntax> FindCommand(std::string_view word) {
  const auto found = std::ranges::find(kCommands, word, &CommandSyntax::word);
  return found == kCommands.end() ? std::nullopt : std::optional(*found);
}

bool IsModifier(std::string_view word) {
  // An unknown word is not a modifier either.
  const auto command = FindCommand(word);
  return command && command->operation == Operation::kNothing;
}

bool Command::HasModifier(std::string_view modifier) const {
  // A blank follows every modifier, and never the command word.
  return name.find(std::string(modifier) + ' ') != std::string::npos;
}

Command WithModifier(std::string_view modifier, Command command) {
  // The newest modifier goes first: "NORM" on "TL" gives "NORM TL", in which HasModifier finds
  // "NORM" but not "TL".
  if (!modifier.empty()) command.name.insert(0, std::string(modifier) + ' ');
  return command;
}

}  // namespace ostrabel::programs
