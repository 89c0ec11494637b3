/*
 * Splits a command's arguments into tokens once and evaluates each when it is asked for. Duration
 * and Whole build on Real, and every failed check ends in Reject, which does not return, so a
 * caller only ever gets a usable number.
 */
#include "programs/script/command_arguments.h"

#include <fmt/core.h>

#include "programs/script/script_error.h"
#include "programs/script/script_text.h"
#include "records/numbers.h"

namespace ostrabel::programs {

// The tokens are views, which is why the command has to stay alive and unchanged.
CommandArguments::CommandArguments(const Command& command, int disk_number, ScriptValues& values)
    : command_(command), disk_number_(disk_number), values_(values), tokens_(Tokens(command.arguments)) {}

double CommandArguments::Real(std::size_t index) const {
  if (index >= tokens_.size()) Reject("An argument has no value");
  const auto value = values_.EvalArgument(tokens_[index]);
  if (!value) Reject(fmt::format("{} has no valid value", tokens_[index]));
  return *value;
}

double CommandArguments::Duration(std::size_t index) const {
  const double value = Real(index);
  if (value < 0) Reject("A time must not be negative");
  return value;
}

int CommandArguments::Whole(std::size_t index, std::string_view what, int lowest, int highest) const {
  // Rounding comes before the limits: with a highest value of 500, 500.4 passes as 500.
  const int value = records::Round(Real(index));
  if (value > highest) Reject(fmt::format("The {} must not be above {}", what, highest));
  if (value < lowest) Reject(fmt::format("The {} must not be below {}", what, lowest));
  return value;
}

void CommandArguments::Reject(std::string_view reason) const {
  Refuse(fmt::format("{}: {} on disk {}", reason, command_.Text(), disk_number_));
}

}  // namespace ostrabel::programs
