#include "programs/editor/data_file_dialog.h"

#include <string>

#include "programs/batch/data_file_record.h"
#include "programs/editor/program_file_dialogs.h"
#include "records/file_names.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::programs {
namespace {

/// As seen from the start directory, so that it is short and the laboratory can be moved.
std::string RelativeDirectory(const platform::FileSystem& files, const std::string& directory) {
  const std::string start = records::WithBackslash(files.start_directory());
  // No directory at all would mean that of an earlier record.
  if (directory == start) return ".";
  return directory.starts_with(start) ? directory.substr(start.size())
                                      : records::RelativePath(start, directory);
}

/// Whether the program may go on to use this existing file.
bool AddToOrErase(const EditorState& editor, const std::string& path) {
  ui::Console& console = editor.console;
  ui::ClearRect(console, {32, 3, 46, 3});
  console.WriteAt("File exists.", 3, 33);
  const char key =
      ui::RunMenu(console, {46, 3, {{'W', "W(rite over it"}, {'A', "A(dd to it"}, {'E', "E(scape"}}, 'A'});
  if (key != 'W') return key == 'A';

  const files::DataFileSet& data = editor.context.data;
  if (data.is_open() && console.files().FullPath(data.path()) == path) {
    ui::ShowNotice(console, "New DATA FILE", "This file is open, and cannot be written over");
    return false;
  }
  const platform::IoCode code = console.files().Erase(path);
  ui::ShowErrorText(console, code);
  return !Failed(code);
}

}  // namespace

std::optional<records::BatchRecord> NewDataFileRecord(const EditorState& editor, int slot) {
  ui::Console& console = editor.console;
  const files::AnalysisMode& mode = editor.context.mode;
  const auto path = PickFileOfKind(
      console, DataFileDirectory(editor.table.records(), slot, editor.parameters.data_directory),
      files::DataExtension(mode.data_kind()));
  if (!path) return std::nullopt;

  const std::string directory = RelativeDirectory(console.files(), records::GetDirPart(*path));
  const std::string name = records::GetNamePart(*path);
  const auto remark = MakeDataFileRemark(directory, name);
  if (!remark) {
    ui::ShowNotice(console, "New DATA FILE", DataFileRemarkProblem(directory, name));
    return std::nullopt;
  }
  if (console.files().FileExists(*path) && !AddToOrErase(editor, *path)) return std::nullopt;

  records::BatchRecord record = editor.table.Holds(slot - 1) ? editor.table[slot - 1] : editor.current;
  record.remark = *remark;
  record.short_shine = mode.additive();
  // Left in, the dose of the run before would be given a second time.
  record.irradiation_type = ' ';
  record.irradiation_time = 0;
  return record;
}

}  // namespace ostrabel::programs
