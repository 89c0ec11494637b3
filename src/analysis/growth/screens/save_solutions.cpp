/*
 * Appends the solutions of the analysis, as one text block, to a log file that the operator picks.
 * SaveSolutions settles the name first and keeps it in the context, joins it to the directory of
 * the data file, writes the block, and marks the solutions as logged only if WriteSolutionLog
 * reports no failure. After a failure they stay unmarked, and the message waits for a click or a
 * key.
 */
#include "analysis/growth/screens/save_solutions.h"

#include <fmt/core.h>

#include "analysis/growth/reports/solution_log.h"
#include "records/dates.h"
#include "records/file_names.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"

namespace ostrabel::analysis {
namespace {

using platform::IoCode;

constexpr ui::Rect kPromptArea{1, 22, 46, 4};
constexpr std::chrono::milliseconds kMessageTime{500};

// Asks again until IsLogFileName accepts the name. The typed text is trimmed and put in upper
// case, and gets an ending only if it has no dot: " run7" becomes "RUN7.LGF".
std::string AskLogFileName(ui::Console& console, std::string_view reason = {}) {
  while (true) {
    ui::ClearRect(console, kPromptArea);
    console.WriteAt("Enter new log file name:", 22, 1);
    console.WriteAt(reason, 23, 1);
    console.GotoXY(1, 24);
    std::string name = records::UpperStr(records::Trim(ui::ReadLine(console, kPromptArea.width)));
    if (!records::Contains(name, '.')) name += ".LGF";
    if (IsLogFileName(name)) return name;
  }
}

/// False when the operator does not want to save after all; E then leaves no log file chosen.
bool ChooseLogFile(ui::Console& console, std::string& name) {
  while (true) {
    ui::ClearRect(console, kPromptArea);
    console.WriteAt("Current log file: " + name, 22, 1);
    console.GotoXY(1, 23);
    console.Write("Press 'Y' to accept or 'N' for new ('E' exits) ");
    const char key = console.GetKey();
    // The name is the context's own, so after E the next save starts with none, and Y then leads
    // to the question for a new one.
    if (key == 'E') name.clear();
    if (key == 'E' || (key == 'Y' && !name.empty())) return key == 'Y';
    // Accepting no name would save nothing, and the solutions would seem safe.
    if (key == 'Y') name = AskLogFileName(console, "No log file is chosen to save to.");
    if (key == 'N') name = AskLogFileName(console);
  }
}

IoCode WriteSolutionLog(platform::FileSystem& files, const std::string& path, std::string_view block) {
  auto file = files.FileExists(path) ? files.Open(path, platform::Access::kReadWrite) : files.CreateNew(path);
  if (!file) return file.code();
  // The size before the append is the point to which a failed write is cut back, so it must be
  // known before anything is written.
  const auto size = file->Size();
  if (!size) return size.code();

  IoCode status = file->Append(block);
  // An append alone may leave the block in memory; the caller takes success to mean that it is on
  // the disk.
  if (!Failed(status)) status = file->Sync();
  // Half a block would run into the first line of the next.
  if (Failed(status)) KeepFirstFailure(status, file->Truncate(*size));
  KeepFirstFailure(status, file->Close());
  return status;
}

void ShowMessage(ui::Console& console, const std::string& message) {
  ui::ClearRect(console, {1, 25, 80, 1});
  console.WriteAttrAt(message, 25, 3, ui::kReverse);
}

}  // namespace

void SaveSolutions(const AnalysisScreens& screens) {
  ui::Console& console = screens.console();
  AnalysisContext& context = screens.context;
  console.CursorOn();
  const bool wanted = ChooseLogFile(console, context.log_file_name);
  console.CursorOff();
  ui::ClearRect(console, kPromptArea);
  if (!wanted) return;

  const std::string path = records::GetDirPart(context.data.path()) + context.log_file_name;
  const std::string today = records::FormatShortDate(records::PackDate(console.clock().Calendar().date));
  ShowMessage(console, fmt::format("Writing solutions to {}... please wait", path));
  if (Failed(WriteSolutionLog(screens.workspace.files, path, SolutionLogBlock(context, today)))) {
    constexpr std::size_t kLongestMessage = 79;
    const std::string message = fmt::format(" CANNOT OPEN SOLUTION LOG FILE {}... Click to Exit ", path);
    ShowMessage(console, message.substr(0, kLongestMessage));
    console.WaitClickOrKey();
  } else {
    context.solutions.MarkLogged();
  }
  console.machine().Delay(kMessageTime);
  ui::ClearRect(console, {1, 25, 80, 1});
}

}  // namespace ostrabel::analysis
