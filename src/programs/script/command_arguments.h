// The arguments of one command as numbers, checked against what the reader can be told.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "programs/script/commands.h"
#include "programs/script/script_values.h"

namespace ostrabel::programs {

/// An argument that has no value, or one out of range, refuses the script: no field may be left at a guess.
class CommandArguments {
 public:
  /// The command must outlive this.
  CommandArguments(const Command& command, int disk_number, ScriptValues& values);

  [[nodiscard]] double Real(std::size_t index) const;
  /// Minutes or seconds, not below 0.
  [[nodiscard]] double Duration(std::size_t index) const;
  /// Rounded. `what` names the argument in the message.
  [[nodiscard]] int Whole(std::size_t index, std::string_view what,
                          int lowest = std::numeric_limits<std::int16_t>::min(),
                          int highest = std::numeric_limits<std::int16_t>::max()) const;

  /// Refuses the script, naming the disk and the command.
  [[noreturn]] void Reject(std::string_view reason) const;

 private:
  const Command& command_;
  int disk_number_;
  ScriptValues& values_;
  std::vector<std::string_view> tokens_;
};

}  // namespace ostrabel::programs
