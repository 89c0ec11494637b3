/*
 * Turns the program's arguments into Switches by searching for whole words, in whatever order they
 * stand.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <string_view>

namespace ostrabel::shell {

Switches ParseCommandLine(std::span<const std::string> arguments, const platform::FileSystem& files) {
  const auto given = [arguments](std::string_view word) {
    return std::ranges::find(arguments, word) != arguments.end();
  };
  // FINISH and PROGRESS ask for the same hook; without either, the file is not looked for.
  return {.debug_com_mode = given("DEBUGCOM"),
          .finish_hook = (given("FINISH") || given("PROGRESS")) && files.FileExists("FINISH.BAT"),
          .ports = reader::ParsePortNumbers(arguments)};
}

}  // namespace ostrabel::shell
