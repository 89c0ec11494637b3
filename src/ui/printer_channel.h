// The channel that every report is printed on: the printer, or a file in its place.
#pragma once

#include <optional>
#include <string_view>

#include "platform/files/file.h"
#include "platform/printer/printer.h"

namespace ostrabel::ui {

/// A report prints all its lines and then asks once, with TakeStatus, whether they arrived.
class PrinterChannel {
 public:
  explicit PrinterChannel(platform::Printer& printer) : printer_(printer) {}

  /// From now on text and commands go to the file, or fail with the reason why it could not be made.
  void RedirectTo(platform::IoResult<platform::File> file);

  /// Whether the printer itself is ready, wherever the channel leads.
  [[nodiscard]] bool PrinterReady() const { return printer_.Ready(); }

  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});
  /// Bytes in the printer's own language, such as those that choose compressed print.
  void SendCommand(std::string_view bytes);

  /// The first failure since the last call.
  platform::IoCode TakeStatus();

 private:
  platform::IoCode AppendToFile(std::string_view bytes);
  void Note(platform::IoCode code);

  platform::Printer& printer_;
  std::optional<platform::IoResult<platform::File>> file_;
  platform::IoCode status_ = platform::IoCode::kOk;
};

}  // namespace ostrabel::ui
