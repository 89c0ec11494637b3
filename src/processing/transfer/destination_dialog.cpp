/*
 * Asks for a destination until a writable path is found or the operator aborts. Each round draws
 * the box anew, takes the proposed or a typed name, rules out the data files, asks before
 * overwriting and finally tries the file. The later questions share one row of the box, each
 * written over the last.
 */
#include "processing/transfer/destination_dialog.h"

#include "records/file_names.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::processing {
namespace {

constexpr int kTextCol = 13;
constexpr int kQuestionRow = 10;

void ShowQuestion(ui::Console& console, std::string_view text) {
  console.WriteAt(records::FitText(text, 46), kQuestionRow, kTextCol);
}

/// Empty when the operator typed nothing.
std::string AskPath(ui::Console& console, const files::DataFileSet& data, std::string_view extension,
                    std::string_view directory) {
  ui::DrawFrame(console, {11, 6, 50, 10}, "ENTER DEST FILENAME");
  console.WriteAt("Source file is " + data.name(), 8, kTextCol);
  const std::string name = records::WithExtension(data.name(), extension);
  console.WriteAt("Write to " + name + " OK? (Y/N)", 9, kTextCol);
  // The directory is joined to the name as it stands, so it must end in its separator. Escape at
  // the typed prompt counts as an empty answer. A typed "OUT.ASC" goes beside the data file, while
  // one with a folder stays as typed.
  if (ui::WaitYesNo(console))
    return directory.empty() ? records::WithExtension(data.path(), extension) : std::string(directory) + name;
  ShowQuestion(console, "Enter [path\\]filename:");
  const std::string typed = records::Trim(ui::EditLine(console, kQuestionRow, 36, 22, "").value_or(""));
  const bool bare_name = !typed.empty() && records::GetDirPart(typed).empty();
  return bare_name ? records::GetDirPart(data.path()) + typed : typed;
}

// Full paths are compared, so that a relative spelling of the data file or its companion is
// recognised too.
bool HoldsTheData(const files::Workspace& workspace, const std::string& path) {
  const platform::FileSystem& files = workspace.files;
  return files.FullPath(path) == files.FullPath(workspace.data.path()) ||
         files.FullPath(path) == files.FullPath(workspace.data.companion_path());
}

// An existing file is only opened, which keeps its contents. A new one is created and erased
// again, and a failure of either step counts as not writable.
bool CanWrite(platform::FileSystem& files, const std::string& path) {
  if (files.FileExists(path)) return static_cast<bool>(files.Open(path, platform::Access::kReadWrite));
  return !Failed(files.CreateNew(path).code()) && !Failed(files.Erase(path));
}

bool AskToRetry(ui::Console& console) {
  ShowQuestion(console, "   Unable to open file! Use NEW FILENAME!!!");
  return ui::RunMenu(console, {19, 11, {{'R', "Retry with new name"}, {'A', "Abort"}}, 'R'}) != 'A';
}

}  // namespace

std::optional<std::string> ChooseDestinationFile(const files::Workspace& workspace,
                                                 std::string_view extension, std::string_view directory) {
  ui::Console& console = workspace.console;
  for (;;) {
    const std::string path = AskPath(console, workspace.data, extension, directory);
    // An empty path or a data file skips the overwrite question and ends up at the retry menu,
    // like a file that cannot be opened.
    const bool allowed = !path.empty() && !HoldsTheData(workspace, path);
    if (allowed && workspace.files.FileExists(path)) {
      ShowQuestion(console, "File ALREADY EXISTS! Write over it? (Y/N)");
      // A "no" asks for another name at once, without the retry menu.
      if (!ui::WaitYesNo(console)) continue;
    }
    ShowQuestion(console, "");
    // The order matters: CanWrite must not be tried on a path that was ruled out.
    if (allowed && CanWrite(workspace.files, path)) return path;
    if (!AskToRetry(console)) return std::nullopt;
  }
}

}  // namespace ostrabel::processing
