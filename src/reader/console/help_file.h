// COMMAND.INF, the help on the reader's commands.
//
// The file is a row of strings, each ended by a byte 0. The first holds the tab stops after one unused byte.
// Each other is a topic: its command letter, its title in double quotes, and its pages with a byte 1 between
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrabel::reader {

struct HelpTopic {
  char key = 0;
  std::string title;
  /// At least one.
  std::vector<std::string> pages;
};

struct HelpFile {
  std::vector<int> tab_stops;
  std::vector<HelpTopic> topics;
};

/// Any bytes give a help file; one that makes no sense has no topics.
[[nodiscard]] HelpFile ParseHelpFile(std::string_view bytes);

}  // namespace ostrabel::reader
