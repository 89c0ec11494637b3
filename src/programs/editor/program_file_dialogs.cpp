/*
 * Moves the batch program between the editor's table and a .PRG file. Both commands get their path
 * from OpenProgramFile, which wraps PickFileOfKind and asks before an existing file is taken;
 * saving can skip it when the table already has a .PRG name. A file that was read or saved ends in
 * NoteFile, which makes its directory the picker's next starting point and its name the next one
 * offered. Reading decodes the whole file before it touches the table's records, so a file that
 * fails leaves them in place.
 */
#include "programs/editor/program_file_dialogs.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "programs/batch/data_file_record.h"
#include "programs/batch/program_file.h"
#include "programs/file_messages.h"
#include "records/file_names.h"
#include "ui/file_picker.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::programs {
namespace {

constexpr std::string_view kProgramExtension = ".PRG";

/// The objection to a name; empty when there is none.
std::string CheckProgramName(const std::string& name) {
  // The whole name is checked for characters, but only its name part for length.
  if (!records::CheckNameCharacters(name)) return "Illegal character in name";
  return IsLegalBaseName(records::GetNamePart(name)) ? "" : "name too long, try again!";
}

/// A file that exists is taken only when the operator says yes to `question`.
std::optional<std::string> OpenProgramFile(const EditorState& editor, std::string_view question) {
  ui::Console& console = editor.console;
  const ui::Overlay overlay(console);
  std::string directory = editor.table.batch_program_directory;
  for (;;) {
    auto path = PickFileOfKind(console, directory, kProgramExtension);
    // No path means that the picker was left without a choice. A path to a file that does not
    // exist comes back without a question, so the reader must cope with having nothing to decode.
    if (!path || !console.files().FileExists(*path)) return path;
    ui::ClearRect(console, {32, 3, 46, 2});
    console.WriteAt(fmt::format("File EXISTS.  {}", question), 3, 33);
    // Any answer but Y goes round again, and the picker then starts in the directory of the
    // refused file.
    if (ui::RunMenu(console, {63, 3, {{'N', "N(o"}, {'Y', "Y(es"}}}) == 'Y') return path;
    directory = records::GetDirPart(*path);
  }
}

// Call this only after the file was read or written. When reading, it follows NoteChange, so that
// `saved` ends up true for a program fresh from its file.
void NoteFile(EditorState& editor, std::string_view path) {
  editor.table.batch_program_directory = records::GetDirPart(path);
  editor.table.program_file_name = records::GetFilePart(path);
  editor.table.program_from_file = true;
  editor.saved = true;
}

bool HasIllegalDataFile(std::span<const records::BatchRecord> program) {
  return std::ranges::any_of(program, [](const records::BatchRecord& record) {
    return IsDataFileRecord(record) && !ParseDataFileRemark(record.remark);
  });
}

/// The parameters take the ramp of the program's last record. A shine or a pause has none, and leaves them as
/// they are: the next glow would end at 0 C.
void AdoptRamp(EditorState& editor) {
  // An empty table has no last record, and back() on it would be undefined.
  if (editor.table.empty()) return;
  const records::BatchRecord& last = editor.table.records().back();
  if (last.max_temperature <= 0) return;
  editor.context.setup.current_record.ramp_rate = last.ramp_rate;
  editor.parameters.ramp_max_temperature = last.max_temperature;
}

}  // namespace

std::optional<std::string> PickFileOfKind(ui::Console& console, std::string_view directory,
                                          std::string_view extension) {
  console.ClearScreen();
  const auto path = ui::PickFile(console, {.directory = std::string(directory),
                                           .mask = fmt::format("*{}", extension),
                                           .objection = CheckProgramName});
  // The extension is put on here, before OpenProgramFile tests for existence, so that its question
  // concerns the very file that will be used.
  return path ? std::optional(records::WithExtension(*path, extension)) : std::nullopt;
}

void ReadProgramFile(EditorState& editor) {
  if (editor.context.data.is_open()) return;
  const auto path = OpenProgramFile(editor, "Open for EDIT?");
  if (!path) return;
  const auto bytes = editor.console.files().ReadBytes(*path);
  // A file that gives no bytes and one that does not decode end in the same message.
  auto program = bytes ? DecodeProgramFile(*bytes) : std::nullopt;
  if (!program) {
    editor.table.program_file_name = " ";
    editor.table.program_from_file = false;
    return ShowCannotRead(editor.console, records::GetFilePart(*path));
  }
  editor.table.Install(std::move(*program));
  editor.page = 0;
  editor.ResetBatchRecord();
  editor.NoteChange();
  NoteFile(editor, *path);
  // This reads the last record of the table, so it has to come after Install.
  AdoptRamp(editor);
  // Only a warning: the program stays installed and can be corrected in the editor.
  if (HasIllegalDataFile(editor.table.records())) {
    ui::ShowNotice(editor.console, "Warning", "The program names an illegal data file, and will stop there");
  }
}

void SaveProgramFile(EditorState& editor) {
  if (editor.context.data.is_open()) return;
  ui::Console& console = editor.console;
  BatchTable& table = editor.table;
  ui::DrawFrame(console, {31, 9, 30, 7}, "Save program to file");

  std::optional<std::string> path;
  // A cleared name or the single blank left by a failed read does not end in the extension, so the
  // picker comes up at once.
  if (table.program_file_name.ends_with(kProgramExtension)) {
    console.WriteAt("Save as " + table.program_file_name, 11, 34);
    const char key = ui::RunMenu(console, {34, 12, {{'Y', "Y(es"}, {'N', "N(o"}}, 'Y'});
    if (key == ui::kBackOutKey) return;
    if (key == 'Y') path = std::string(BatchTable::kProgramDirectory) + table.program_file_name;
  }
  if (!path) path = OpenProgramFile(editor, "Write OVER it?");
  if (!path) {
    // Leaving the picker drops the name, so the next save starts with the picker again.
    table.program_file_name.clear();
    table.program_from_file = false;
  } else if (SaveFile(console, *path, EncodeProgramFile(table.records()))) {
    // After a failed write the table keeps its old name, and `saved` is not set.
    NoteFile(editor, *path);
  }
}

}  // namespace ostrabel::programs
