/*
 * Lists the calibration files, asks for a name in a framed overlay and reads the first record of
 * the chosen file. A missing file or one that yields no record is reported and the prompt returns,
 * while any other failure to open ends the dialog. The caller's calibration is replaced only once
 * a record has been decoded, so giving up or failing leaves the previous one in force.
 */
#include "processing/dosimetry/calibration_file.h"

#include <fmt/core.h>

#include <array>

#include "files/data/list_files.h"
#include "records/file_names.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/messages.h"

namespace ostrabel::processing {
namespace {

using platform::IoCode;

constexpr std::string_view kDirectory = "CALIBDAT\\";
constexpr std::string_view kExtension = ".CAL";
constexpr ui::Rect kFrame = {31, 1, 48, 6};
constexpr int kPromptRow = 3;
constexpr int kTextCol = 33;
constexpr int kTextWidth = 44;
constexpr int kMaxTypedLength = 255;

void ShowLine(ui::Console& console, int row, std::string_view text) {
  console.WriteAt(records::FitText(text, kTextWidth), row, kTextCol);
}

void Tell(ui::Console& console, std::string_view message) {
  ShowLine(console, kPromptRow, message);
  console.WaitClickOrKey();
}

/// With its extension; empty when the operator gives up.
std::string AskCalibrationName(ui::Console& console) {
  for (;;) {
    ShowLine(console, kPromptRow, fmt::format("Filename ?= {}", kDirectory));
    console.GotoXY(54, kPromptRow);
    // Upper case comes first because the extension test below is case-sensitive: "dose1" and
    // "dose1.cal" both become "DOSE1.CAL".
    std::string name = records::UpperStr(ui::ReadLine(console, kMaxTypedLength));
    if (name.empty()) return name;
    if (!name.ends_with(kExtension)) name += kExtension;
    // The length includes an extension added above, but not the directory.
    const bool too_long = std::ssize(name) > records::kMaxFileNameLength;
    const bool legal = records::CheckNameCharacters(name);
    if (too_long) console.WriteAt("name too long, try again!", kPromptRow, kTextCol);
    if (!legal) console.WriteAt("Illegal character in name", 12, 34);
    if (legal && !too_long) return name;
  }
}

std::optional<records::CalibrationRecord> ReadFirstRecord(const platform::File& file) {
  std::array<std::uint8_t, records::CalibrationRecord::kSize> bytes{};
  // A failed read gives nothing, so the operator sees the same message as for a file that is no
  // calibration file.
  if (Failed(file.ReadAt(0, bytes))) return std::nullopt;
  return records::DecodeCalibrationRecord(bytes);
}

}  // namespace

bool LoadCalibrationFile(const files::Workspace& workspace, LoadedCalibration& loaded,
                         std::string_view click) {
  ui::Console& console = workspace.console;
  // Clears an earlier failure, so that it is not taken for one of this dialog.
  workspace.data.set_io_failed(false);
  console.ClearScreen();
  files::ListFiles(workspace, kDirectory, fmt::format("*{}", kExtension));
  const ui::Overlay overlay(console);
  ui::DrawFrame(console, kFrame, "Enter .CAL filename, <ret> exits");
  for (;;) {
    const std::string name = AskCalibrationName(console);
    if (name.empty()) return false;
    const auto file = workspace.files.Open(std::string(kDirectory) + name, platform::Access::kRead);
    // Tested before the general failure, which would end the dialog instead of asking again.
    if (file.code() == IoCode::kFileNotFound) {
      Tell(console, fmt::format("File not present..{} and re-try", click));
    } else if (!file) {
      ui::ShowErrorText(console, file.code());
      workspace.data.set_io_failed(true);
      return false;
    } else if (const auto record = ReadFirstRecord(*file)) {
      Tell(console, fmt::format("Reading in cal data..{}", click));
      loaded = Calibration{name, *record};
      return true;
    } else {
      Tell(console, fmt::format("Not a calibration file..{} and re-try", click));
    }
  }
}

}  // namespace ostrabel::processing
