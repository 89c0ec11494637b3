/*
 * Turns incoming bytes into complete commands. Feed() keeps an unfinished command and number
 * between calls, and a run of digits becomes an argument only at the next byte that is no digit.
 * Pause() releases a command that has no number pending.
 */
#include "simulator/reader/command_parser.h"

#include <algorithm>
#include <utility>

namespace ostrabel::simulator {
namespace {

constexpr int kLargestArgument = 65535;

std::size_t ArgumentCount(const Command& command) {
  switch (command.letter) {
    case 'M':
    case 'Z':
    case '_':
      return 0;
    case 'E':
    case 'I':
    case 'N':
    case 'S':
    case 'W':
    case '[':
      return 2;
    case 'U':
      return 3;
    case 'X':
      return 4;
    case 'B':
      return 8;
    case 'T':
      // The count is asked for anew after each byte that is no digit, so T waits for one argument
      // until its first is known; 22 then makes it wait for two more.
      return command[0] == 22 ? 3 : command[0] >= 20 ? 2 : 1;
    default:
      return 1;
  }
}

}  // namespace

std::vector<Command> CommandParser::Feed(std::string_view bytes) {
  std::vector<Command> commands;
  for (const char byte : bytes) {
    if (byte >= '0' && byte <= '9') {
      if (open_) number_ = std::min(number_.value_or(0) * 10 + (byte - '0'), kLargestArgument);
      continue;
    }
    if (number_) open_->arguments.push_back(*std::exchange(number_, std::nullopt));
    if (byte >= '@' && byte <= '_') {
      if (open_) commands.push_back(*open_);
      open_ = Command{.letter = byte};
    }
    if (open_ && open_->arguments.size() >= ArgumentCount(*open_)) commands.push_back(*Pause());
  }
  return commands;
}

std::optional<Command> CommandParser::Pause() {
  if (number_) return std::nullopt;
  return std::exchange(open_, std::nullopt);
}

}  // namespace ostrabel::simulator
