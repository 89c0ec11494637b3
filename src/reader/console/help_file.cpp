/*
 * Cuts the help file into strings, takes the tab stops from the first and makes a topic of each
 * later one that is not empty. ClosedPieces does the cutting for strings, pages and the quoted
 * title alike, and drops a last piece that has no closing mark.
 */
#include "reader/console/help_file.h"

#include <algorithm>

namespace ostrabel::reader {
namespace {

constexpr std::size_t kMaxStrings = 100;
constexpr std::size_t kMaxTabStops = 10;
constexpr std::size_t kMaxPages = 11;

/// The first `limit` pieces that are closed by the mark.
std::vector<std::string> ClosedPieces(std::string_view text, char mark, std::size_t limit) {
  std::vector<std::string> pieces;
  for (std::size_t end = text.find(mark); end != text.npos && pieces.size() < limit; end = text.find(mark)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return pieces;
}

HelpTopic ParseTopic(const std::string& text) {
  // The added mark closes the last page, so a lone key letter still gives one empty page.
  HelpTopic topic{.key = text.front(), .pages = ClosedPieces(text.substr(1) + '\1', '\1', kMaxPages)};
  std::string& first_page = topic.pages.front();
  if (const std::vector<std::string> quoted = ClosedPieces(first_page, '"', 2); quoted.size() == 2) {
    topic.title = quoted[1];
    // For ` "Abc"text` the pieces are one and three characters long; with the two quotes, six go
    // and `text` stays.
    first_page.erase(0, quoted[0].size() + quoted[1].size() + 2);
  }
  return topic;
}

}  // namespace

HelpFile ParseHelpFile(std::string_view bytes) {
  const std::vector<std::string> strings = ClosedPieces(bytes, '\0', kMaxStrings);
  HelpFile help;
  if (strings.empty()) return help;
  const std::string& header = strings.front();
  for (std::size_t index = 1; index < std::min(header.size(), kMaxTabStops + 1); ++index) {
    help.tab_stops.push_back(static_cast<unsigned char>(header[index]));
  }
  for (std::size_t index = 1; index < strings.size(); ++index) {
    // ParseTopic needs at least the key letter.
    if (!strings[index].empty()) help.topics.push_back(ParseTopic(strings[index]));
  }
  return help;
}

}  // namespace ostrabel::reader
