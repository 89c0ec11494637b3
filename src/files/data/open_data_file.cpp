#include "files/data/open_data_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "files/data/select_data_file.h"
#include "files/data/status_lines.h"
#include "files/data/synopsis.h"
#include "records/file_names.h"
#include "ui/file_picker.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::files {
namespace {

using platform::IoCode;

/// How long a message stands that the next screen would cover at once.
constexpr platform::Duration kMessageTime = std::chrono::seconds(1);

DataFileOptions OptionsOf(const Workspace& workspace, int counters) {
  return {workspace.mode.data_kind(), counters, workspace.parameters.printer_ibm_charset};
}

/// Before a scan of the whole file, which takes a while on a slow drive.
void ShowProgress(ui::Console& console, std::string_view text) {
  ShowStatus(console, text);
  console.machine().Poll();
}

bool IsBeingMeasured(const Workspace& workspace, const FileChoice& choice) {
  return workspace.data.measuring() &&
         workspace.files.FullPath(choice.path()) == workspace.files.FullPath(workspace.data.path());
}

/// The status line names the missing file in full, unless its directory has to give way to keep it on the
/// row.
std::string MissingCompanionText(std::string_view path) {
  constexpr std::string_view kMissing = "No {} data file, will make one.";
  constexpr int kPathRoom = platform::kColumns - kStatusCol + 1 - static_cast<int>(kMissing.size()) + 2;
  return fmt::format(kMissing, records::ShortenPath(path, kPathRoom));
}

void ShowMissingCompanion(ui::Console& console, const DataFileSet& data) {
  const bool curves = data.kind() == DataKind::kCurves;
  const std::string missing = MissingCompanionText(curves ? data.companion_path() : ".SAB");
  console.Bell();
  if (data.has_companion()) {
    // The file's subtractions are to be made anew, and the synopsis that follows would cover this at once.
    ShowStatus(console, missing, curves ? "Making .SUB file for " + data.name() : "");
    console.machine().Delay(kMessageTime);
  } else {
    // The curves can still be looked at, but nothing worked out from them can be kept: the operator has to
    // know before going on.
    ShowStatus(console, missing,
               curves ? "Can't open .SUB file, transfer .DAT to new disk"
                      : "Can't open .SAB file, transfer .SAD to new disk");
    console.WaitClickOrKey();
  }
}

bool AskToPrintSynopsis(ui::Console& console) {
  ui::ClearRect(console, {1, 25, 80, 1});
  ClearStatusLines(console);
  console.WriteAt("File synopsis. C(ontinue", kStatusRow, 33);
  console.WriteAt("P(rint", kStatusRow + 1, 48);
  const bool print = ui::MenuChoice(console, 47, 4, "CP", 'C') == 'P';
  ShowStatus(console, "DOING FILE SYNOPSIS");
  return print;
}

/// Shows the operator the file that was just scanned, or what is wrong with it.
bool FileSynopsis(const Workspace& workspace, const std::optional<FileFault>& fault, bool print) {
  ui::Console& console = workspace.console;
  DataFileSet& data = workspace.data;
  if (fault) {
    ShowOpeningError(console, *fault);
    return false;
  }
  if (data.companion_missing()) ShowMissingCompanion(console, data);
  if (workspace.mode.single_aliquot()) ui::ShowErrorText(console, data.RebuildAliquotTable());
  if (print) PrintSynopsis(workspace);
  ShowSynopsisOfFile(workspace);
  return true;
}

/// The carousel readers know from their batch how many runs are coming.
int ShowReserveCount(const Workspace& workspace, int batch_size) {
  const int runs = workspace.data.runs().size();
  const int count = std::min(
      HasCarousel(workspace.parameters.system_type) ? runs + batch_size : workspace.parameters.reserve_count,
      records::kMaxRuns);
  ShowStatus(workspace.console,
             workspace.data.adding_to_file()
                 ? fmt::format("Adding: file has {} records. Reserving {} more", runs, count - runs)
                 : fmt::format("New file: reserving {} records", count));
  return count;
}

/// Creates the chosen file or adds to it. False when that failed or the operator wants another.
bool PrepareTakeDataFile(const Workspace& workspace, FileChoice& choice, int batch_size, bool ask) {
  DataFileSet& data = workspace.data;
  const std::string path = choice.path();
  const DataFileOptions options =
      OptionsOf(workspace, workspace.parameters.quadruple_detector_option ? kMaxCounters : 1);
  std::optional<FileFault> fault;
  if (workspace.files.FileExists(path)) {
    if (ask && !AskAddToFile(workspace, choice)) return false;
    ShowProgress(workspace.console, "Finding end of file");
    fault = data.OpenForAdding(path, options);
  } else {
    fault = data.Create(path, options);
  }
  if (!fault) fault = data.Reserve(ShowReserveCount(workspace, batch_size));
  if (fault) ShowFileError(workspace.console, *fault);
  return !fault;
}

}  // namespace

bool OpenDataFile(const Workspace& workspace) {
  std::string& directory = workspace.parameters.data_directory;
  workspace.console.CursorOff();
  while (const auto choice =
             SelectDataFile(workspace, {directory, ""}, workspace.parameters.quadruple_detector_option)) {
    directory = choice->directory;
    if (IsBeingMeasured(workspace, *choice)) {
      // Opening it anew would give up its lock and its other counters.
      workspace.data.runs().SelectAll();
      return FileSynopsis(workspace, std::nullopt, AskToPrintSynopsis(workspace.console));
    }
    TLCloseFile(workspace);
    bool print = false;
    const auto fault = workspace.data.OpenForAnalysis(
        choice->path(), OptionsOf(workspace, 1), [&](int run) { ShowSynopsisDot(workspace.console, run); },
        [&] {
          print = AskToPrintSynopsis(workspace.console);
          ShowProgress(workspace.console, "  Generating FS");
        });
    if (!fault || fault->InContents()) return FileSynopsis(workspace, fault, print);
    ShowOpeningError(workspace.console, *fault);
  }
  return false;
}

bool OpenOtherDataFile(const Workspace& workspace, DataFileSet& other) {
  records::SystemParameters parameters = workspace.parameters;
  return OpenDataFile(
      {workspace.console, workspace.files, parameters, workspace.default_printer, other, workspace.mode});
}

bool OpenDataFileForMeasuring(const Workspace& workspace, const TakeDataFileRequest& request) {
  std::string& directory = workspace.parameters.data_directory;
  workspace.console.CursorOff();
  bool ask = !request.add_without_asking;
  if (!ask && !workspace.data.is_open()) {
    workspace.console.ClearScreen();
    const std::string unnamed = fmt::format("XXX{}", DataExtension(workspace.mode.data_kind()));
    FileChoice named = {directory, request.name.empty() ? unnamed : request.name};
    // A program may name a file in a directory below the data directory, which need not be there yet.
    if (ui::EnsureDirectory(workspace.console, records::GetDirPart(named.path())) &&
        PrepareTakeDataFile(workspace, named, request.batch_size, false)) {
      return true;
    }
    ask = true;
  }
  FileChoice start = {directory, ""};
  while (const auto choice = SelectDataFile(workspace, start, false)) {
    start = *choice;
    if (IsBeingMeasured(workspace, start)) return true;
    TLCloseFile(workspace);
    if (PrepareTakeDataFile(workspace, start, request.batch_size, ask)) {
      directory = start.directory;
      ui::ClearRect(workspace.console, {1, 25, 80, 1});
      return true;
    }
  }
  return false;
}

void TLCloseFile(const Workspace& workspace) {
  const IoCode code = workspace.data.Close();
  if (Failed(code)) ui::ReportIoError(workspace.console, code, "Ostrabel.TLCloseFile");
}

}  // namespace ostrabel::files
