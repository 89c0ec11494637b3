// The newest lines from the reader and the scanner that were no status lines.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ui/console.h"

namespace ostrabel::reader {

class SerialDump {
 public:
  /// Control characters at either end are dropped, and a line of nothing else is not kept. Returns what is
  /// left of the line.
  std::string_view Add(std::string_view line);

  /// The view follows the newest lines unless it was paged back from them.
  void HandleKey(platform::Key key);
  void Draw(ui::Console& console) const;

  /// The contents of DUMP.TXT: every line after its slot number in a ring of 500, the oldest first.
  [[nodiscard]] std::string Listing() const;

 private:
  [[nodiscard]] int size() const { return static_cast<int>(lines_.size()); }

  std::deque<std::string> lines_;
  int oldest_slot_ = 0;
  int first_shown_ = 0;
};

}  // namespace ostrabel::reader
