#include <sstream>
#include <string>

#include "lab_files.h"

namespace ostrabel::starter_lab {

Bytes CommandHelpFile(std::string_view source) {
  std::istringstream lines{std::string(source)};
  // An unused byte, then the one tab stop, at which the explanations of the arguments line up.
  std::string file{'#', 10};
  bool in_topic = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("== ")) {
      file += std::string(1, '\0') + line.at(3) + '"' + line.substr(5) + '"';
      in_topic = true;
    } else if (line == "--") {
      file += '\1';
    } else if (in_topic) {
      file += line + "\r\n";
    }
  }
  file += '\0';
  return {file.begin(), file.end()};
}

}  // namespace ostrabel::starter_lab
