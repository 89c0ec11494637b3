/*
 * Sends report text and printer commands to the printer or, after RedirectTo, to a file, and holds
 * the first failure until TakeStatus collects it.
 */
#include "ui/printer_channel.h"

#include <string>
#include <utility>

namespace ostrabel::ui {

using platform::IoCode;

void PrinterChannel::RedirectTo(platform::IoResult<platform::File> file) { file_.emplace(std::move(file)); }

void PrinterChannel::Print(std::string_view text) {
  Note(file_ ? AppendToFile(text) : printer_.WriteText(text));
}

void PrinterChannel::PrintLine(std::string_view text) { Print(std::string(text) + "\r\n"); }

void PrinterChannel::SendCommand(std::string_view bytes) {
  Note(file_ ? AppendToFile(bytes) : printer_.WriteCommand(bytes));
}

IoCode PrinterChannel::TakeStatus() { return std::exchange(status_, IoCode::kOk); }

IoCode PrinterChannel::AppendToFile(std::string_view bytes) {
  // A file that could not be made stays here as its error, so writes fail with that reason and do
  // not fall back to the printer.
  auto& file = *file_;
  return file ? file->Append(bytes) : file.code();
}

void PrinterChannel::Note(IoCode code) {
  // Later successes must not hide an earlier failure.
  if (!Failed(status_)) status_ = code;
}

}  // namespace ostrabel::ui
