// The console's HELP window: the list of command letters, and the pages on each.
#pragma once

#include <optional>
#include <string>

#include "reader/console/help_file.h"
#include "ui/console.h"

namespace ostrabel::reader {

class HelpWindow {
 public:
  /// Loads COMMAND.INF from the program's directory.
  explicit HelpWindow(ui::Console& console);

  void Draw();
  /// Returns whether the key is used up. A command letter turns to its topic and still belongs to the command
  /// line.
  bool HandleKey(platform::Key key);
  /// A line that was no status line has the whole console drawn again, and the help starts over from the
  /// list.
  void BackToCommandList();

 private:
  void ShowCommandList();
  void ShowHelpTopic(const HelpTopic& topic);
  void WritePage(std::string_view page);
  [[nodiscard]] std::optional<int> FindTopic(char key) const;

  ui::Console& console_;
  std::string path_;
  HelpFile help_;
  bool file_missing_ = false;
  /// Empty while the command list is showing.
  std::optional<int> topic_;
  int page_ = 0;
};

}  // namespace ostrabel::reader
