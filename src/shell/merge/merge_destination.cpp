/*
 * Creates the file that a merge fills and copies single runs into it. OpenDestination repeats its
 * question until the name passes every check, and only then creates anything. CopyRun reads all it
 * needs before it writes, and takes back a run that could be written only in part.
 */
#include "shell/merge/merge_destination.h"

#include <fmt/core.h>

#include "records/file_names.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"

namespace ostrabel::shell {
namespace {

using platform::IoCode;

constexpr std::string_view kExtension = files::DataExtension(files::DataKind::kCurves);
// Counts the extension too, because AskName has added it before the length is checked.
constexpr std::size_t kLongestName = 14;
constexpr int kFieldWidth = 40;
constexpr int kLongestLine = 255;

void ShowMessage(ui::Console& console, std::string_view message) {
  // From column 16, 54 characters end at column 69, just inside the frame, whose right edge is
  // column 70.
  console.WriteAt(records::FitText(message, 54), 9, 16);
}

std::string AskName(ui::Console& console) {
  ui::ClearRect(console, {29, 7, kFieldWidth, 1});
  console.GotoXY(29, 7);
  console.CursorOn();
  // Capitals come before the test of the extension below, so a name typed in small letters is
  // compared in capitals.
  const std::string name = records::UpperStr(records::Trim(ui::ReadLine(console, kLongestLine)));
  console.CursorOff();
  return name.ends_with(kExtension) ? name : name + std::string(kExtension);
}

/// Empty when there is none.
std::string ObjectionTo(const files::Workspace& workspace, const std::string& name) {
  if (name.size() > kLongestName) return "name too long...try again!";
  // Separators and a colon could lead out of the data directory, and * and ? are wildcards.
  if (name.starts_with('.') || name.find_first_of("\\/:*?") != std::string::npos)
    return "Illegal name...try again!";
  // A data file has a companion, and creating the one creates the other, so neither name may be
  // taken.
  for (const std::string& file : {name, records::CompanionFileName(name, false)}) {
    if (workspace.files.FileExists(workspace.parameters.data_directory + file))
      return file + " exists. Enter new name.";
  }
  return {};
}

}  // namespace

void OpenDestination(const files::Workspace& workspace, files::DataFileSet& destination) {
  ui::Console& console = workspace.console;
  const ui::CursorKeeper cursor(console);
  const std::string& directory = workspace.parameters.data_directory;
  ui::DrawFrame(console, {11, 5, 60, 10}, fmt::format("Opening dest file in {:.34}", directory));
  console.WriteAt("dest filename:", 7, 14);
  std::string name;
  for (;;) {
    name = AskName(console);
    const std::string objection = ObjectionTo(workspace, name);
    if (objection.empty()) break;
    ShowMessage(console, objection);
  }
  const std::optional<files::FileFault> fault = destination.Create(directory + name, {});
  if (!fault) return;
  ShowMessage(console, fmt::format("I/O error #{} in opening DEST{}...Click or hit key", Number(fault->code),
                                   fault->step == files::FileStep::kCreateCompanion ? ".sub " : ""));
  console.WaitClickOrKey();
}

IoCode CopyRun(const files::DataFileSet& source, int run, files::DataFileSet& destination) {
  const auto record = source.ReadCurve(run);
  const auto subtracted = source.ReadSubtracted(run);
  // Nothing has been appended yet, so an unreadable source leaves the destination untouched.
  if (!record || !subtracted) return record ? subtracted.code() : record.code();

  // Runs count from 0: with 5 runs present, 0 to 4, the new one becomes run 5.
  const int copy = destination.runs().size();
  IoCode code = destination.AppendRun(*record);
  if (!Failed(code) && record->measurement) code = destination.WriteSubtracted(copy, *subtracted);
  // Holds(copy) tells whether the append got as far as adding the run. If so it is removed again,
  // and the caller still gets the code of the first failure.
  if (Failed(code) && destination.runs().Holds(copy)) static_cast<void>(destination.RemoveLastRun());
  return code;
}

}  // namespace ostrabel::shell
