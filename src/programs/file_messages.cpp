/*
 * Shows the boxes for a failed read or save and holds the program until the operator responds.
 * SaveFile joins the write to its message, so its callers need only act on the result.
 */
#include "programs/file_messages.h"

#include <fmt/core.h>

#include "records/file_names.h"
#include "ui/frames.h"
#include "ui/messages.h"

namespace ostrabel::programs {

void ShowCannotRead(ui::Console& console, std::string_view name) {
  const ui::Overlay overlay(console);
  ui::DrawFrame(console, {34, 9, 43, 5}, "");
  console.WriteAt(fmt::format("Can't read {}. Click to go on", name), 11, 36);
  console.WaitClickOrKey();
}

void ShowCannotSave(ui::Console& console, std::string_view name, platform::IoCode cause) {
  const ui::Overlay overlay(console);
  ui::DrawFrame(console, {31, 9, 46, 5}, "");
  console.WriteAt(fmt::format("Can't save in {} Click to go on", name), 11, 34);
  console.WriteAt(ui::ErrorText(Number(cause)), 12, 34);
  console.WaitClickOrKey();
}

bool SaveFile(ui::Console& console, std::string_view path, std::span<const std::uint8_t> bytes) {
  const platform::IoCode code = console.files().Replace(path, bytes);
  // The operator has seen the message by the time false is returned, so a caller need not report
  // the failure again. The message names the file without its directory.
  if (Failed(code)) ShowCannotSave(console, records::GetFilePart(path), code);
  return !Failed(code);
}

}  // namespace ostrabel::programs
