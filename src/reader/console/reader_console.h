// The reader console: a full-screen terminal in which the operator types commands and watches the reader.
#pragma once

#include <optional>
#include <string>

#include "reader/console/help_window.h"
#include "reader/console/serial_dump.h"
#include "reader/link/reader_link.h"
#include "ui/line_editor.h"

namespace ostrabel::reader {

/// The dump and a half-typed command last from one visit to the next. A reader that calls itself a QX80, or a
/// typed change of the number of detectors, changes the live parameters.
class ReaderConsole {
 public:
  ReaderConsole(ui::Console& console, ReaderLink& link);

  /// Runs on the text screen until "^" or a right click, and leaves the cursor on.
  void RunReaderConsole();

  /// Writes DUMP.TXT, if the console was ever opened.
  void SaveSerialDump();

 private:
  void TakeLine(bool decoded);
  /// True when the operator leaves.
  bool HandleInput();
  void HandleKey(platform::Key key);
  void FinishLine(std::string line);
  /// False for a number of detectors that no reader has.
  bool FollowFormatCommands(std::string_view line);
  void Draw();
  void DrawCommandLine();

  ui::Console& console_;
  ReaderLink& link_;
  std::optional<HelpWindow> help_;
  SerialDump dump_;
  ui::LineEditor command_line_;
  bool dump_showing_ = false;
  /// The latest sound line of this visit.
  std::optional<ReaderStatus> status_;
};

}  // namespace ostrabel::reader
