/*
 * Carries out the editor commands that append, insert, alter and remove records, change a remark
 * or open a data file. Runs are made in `editor.current`, which the dialogs fill in, and reach the
 * table as a copy only when the description was accepted. Commands that aim at an existing record
 * first ask for its number, and a key that is no number ends them without a change. Each change to
 * the table is followed by NoteChange, either in the command or in Insert.
 */
#include "programs/editor/record_commands.h"

#include <fmt/core.h>

#include <optional>

#include "programs/batch/run_settings.h"
#include "programs/description/run_dialog.h"
#include "programs/editor/data_file_dialog.h"
#include "programs/editor/editor_screen.h"
#include "programs/editor/parameter_box.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/number_prompts.h"

namespace ostrabel::programs {
namespace {

using records::BatchRecord;

/// As many as one data file holds.
constexpr int kMostAppendedRecords = 400;
/// A longer program gets no more automatic backgrounds.
constexpr int kMostRecordsWithBackgrounds = 160;

/// Asks until the number is from `lowest` to the last slot. Nothing after a key that is no number.
std::optional<int> ReadRecordNumber(const EditorState& editor, int row, int col, int lowest) {
  for (;;) {
    ui::ClearRect(editor.console, {col, row, 10, 1});
    editor.console.GotoXY(col, row);
    const auto number = ui::ReadInteger(editor.console, ui::Entry::kKeyed);
    // An empty answer goes back to the caller as a way out; only a number outside the range is
    // asked for again.
    if (!number || (*number >= lowest && *number <= editor.table.last_slot())) return number;
  }
}

std::optional<int> AskRecordNumber(const EditorState& editor, std::string_view question, int width,
                                   int height, int lowest) {
  // The lower limit is shown only while a data file is open, though it is enforced either way.
  ui::DrawFrame(editor.console, {31, 13, width, height},
                editor.context.data.is_open() ? fmt::format("record {} or greater", lowest) : " ");
  editor.console.WriteAt(question, 14, 34);
  return ReadRecordNumber(editor, 15, 36, lowest);
}

bool DescribeRun(EditorState& editor, int slot) {
  const bool described =
      EnterRunInfo(editor.console, editor.context.setup.store, editor.current,
                   {.slot = slot,
                    .program_file_name = editor.table.program_file_name,
                    .irradiation_date = editor.context.setup.current_record.irradiation_date,
                    .normalization = editor.normalize_toggle});
  // The flag is set only for a description that was accepted, and `editor.current` is read after
  // the dialog has had its chance to change it.
  if (described && !editor.current.measurement) editor.table.program_has_background = true;
  return described;
}

/// A run that starts from the one in `slot`, with everything about it asked again.
std::optional<BatchRecord> EditRecord(EditorState& editor, int slot) {
  editor.LoadBatchRecord(slot);
  DrawEditor(editor, slot);
  ChangeSamplePosition(editor);
  ChangeProgramParameters(editor, slot, ParametersOf::kOneRecord);
  // The run must be copied out before the next line loads the last record into `editor.current`.
  // That load also happens when the description was refused, so the editor is back at the end of
  // the program in both cases.
  auto run = DescribeRun(editor, slot) ? std::optional(editor.current) : std::nullopt;
  editor.LoadBatchRecord(editor.table.last_slot());
  return run;
}

void Insert(EditorState& editor, int slot, const BatchRecord& record) {
  if (!editor.table.Insert(slot, record)) return;
  // Turns to the page with the new record: slots 0 to kPageLength - 1 are on page 0, and slot
  // kPageLength is the first on page 1.
  editor.page = slot / EditorState::kPageLength;
  editor.NoteChange();
}

void AppendBackgroundRecord(EditorState& editor) {
  // The run itself is already counted. If it was record 159, its background becomes the 160th; if
  // it was the 160th, it gets none.
  if (editor.table.size() >= kMostRecordsWithBackgrounds) return;
  BatchRecord background = editor.current;
  background.measurement = false;
  background.irradiation_time = 0;
  Insert(editor, editor.table.size(), background);
  editor.table.program_has_background = true;
}

}  // namespace

void AppendRun(EditorState& editor, bool ask_position, bool use_last_channel) {
  // Room is checked before any question, so that the operator does not describe a run that cannot
  // be added.
  if (!editor.CheckRoom(kMostAppendedRecords)) return;
  if (ask_position) ChangeSamplePosition(editor);
  if (!DescribeRun(editor, editor.table.size())) return;

  // The shine settings and the run kind below go into this copy, not into `editor.current`.
  BatchRecord run = editor.current;
  run.normalization = editor.normalize_toggle;
  if (IsOslRun(run)) {
    SetShine(run, editor.block());
    if (use_last_channel) AddTenSecondPoint(run);
  } else {
    run.run_kind = records::kTlRunKind;
  }
  Insert(editor, editor.table.size(), run);
  // Only a TL run in repeat mode brings a background. An OSL run has none, nor has a record that
  // IsRunRecord turns down.
  if (IsRunRecord(run) && !IsOslRun(run) && editor.parameters.ramp_mode == records::RampMode::kRepeat) {
    AppendBackgroundRecord(editor);
  }
}

void InsertRecord(EditorState& editor) {
  if (!editor.CheckRoom()) return;
  // The limit is one below the first open slot because the new record goes behind the chosen one:
  // with 5 as the first open slot, 4 is accepted and the record lands in 5.
  const auto after =
      AskRecordNumber(editor, "Insert after what record? ( 'E' exits)", 45, 5, editor.FirstOpenSlot() - 1);
  if (!after) return;
  if (const auto run = EditRecord(editor, *after)) Insert(editor, *after + 1, *run);
}

void AlterRecord(EditorState& editor) {
  const auto slot = AskRecordNumber(editor, "Edit what record? ( 'E' exits)", 45, 5, editor.FirstOpenSlot());
  if (!slot) return;
  // The record is overwritten in its slot, so the table does not grow and no room is needed. A
  // refused description leaves the old one.
  if (const auto run = EditRecord(editor, *slot)) {
    editor.table[*slot] = *run;
    editor.NoteChange();
  }
}

void RemoveRecord(EditorState& editor) {
  if (const auto slot =
          AskRecordNumber(editor, "Remove what record? ( 'E'  exits)", 40, 5, editor.FirstOpenSlot())) {
    editor.table.Remove(*slot);
    editor.NoteChange();
  }
}

void FixRemark(EditorState& editor) {
  ui::Console& console = editor.console;
  ui::DrawFrame(console, {21, 9, 55, 5}, "Enter new remark");
  console.WriteAt("in which record?", 11, 23);
  // Remarks can be changed from slot 0 on, while altering and removing start at the first open
  // slot.
  const auto slot = ReadRecordNumber(editor, 11, 40, 0);
  if (!slot) return;
  console.GotoXY(23, 10);
  console.Write("remark: ");
  console.CursorOn();
  std::string remark = ui::ReadLine(console, BatchRecord::kRemarkLength);
  console.CursorOff();
  // The blank would become part of a data file's name.
  if (!remark.starts_with(records::kDataFileMark)) remark += ' ';
  // A remark of full length is one character too long once the blank is added, so it is cut back
  // to what the field holds.
  editor.table[*slot].remark = remark.substr(0, BatchRecord::kRemarkLength);
  editor.NoteChange();
}

void OpenNewDataFile(EditorState& editor) {
  if (!editor.CheckRoom()) return;
  ui::DrawFrame(editor.console, {31, 13, 45, 7}, " Open new DATA FILE ");
  editor.console.WriteAt("at", 15, 34);
  const char key = ui::RunMenu(
      editor.console,
      {37, 15, {{'C', "CURRENT brn location"}, {'I', "Insert elsewhere"}, {'E', "Exit without action"}}});
  std::optional<int> after;
  if (key == 'C') after = editor.table.last_slot();
  if (key == 'I') {
    after =
        AskRecordNumber(editor, "Insert after what record?  ( 'E' exits)", 45, 7, editor.FirstOpenSlot() - 1);
  }
  // `after` is still empty when the menu was left or no number was given, and then no file name is
  // asked for. The new record is meant for the slot behind `after`, the same one that Insert gets
  // below.
  const auto record = after ? NewDataFileRecord(editor, *after + 1) : std::nullopt;
  if (!record) return;
  // The next run keeps the settings that were made for it.
  const BatchRecord next_run = editor.current;
  Insert(editor, *after + 1, *record);
  editor.current = next_run;
  // A new file needs backgrounds of its own.
  if (key == 'C') editor.table.program_has_background = false;
}

}  // namespace ostrabel::programs
