/*
 * Runs the command loop of the batch editor. Each turn redraws the screen from the shared
 * EditorState, waits for a key and hands that state to the command, so a command need not restore
 * the screen itself. Continue and Escape both end the loop, but only Continue offers to save.
 * Either way the table is marked as loaded or not on the way out.
 */
#include "programs/editor/batch_editor.h"

#include <algorithm>

#include "programs/editor/editor_screen.h"
#include "programs/editor/parameter_box.h"
#include "programs/editor/program_file_dialogs.h"
#include "programs/editor/program_listing.h"
#include "programs/editor/record_commands.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::programs {
namespace {

// Any answer but 'Y' leaves the program alone. The record in hand is reset as well, because
// NoteChange finds no run in an empty table to load and would leave the old settings in it.
void ZeroProgram(EditorState& editor) {
  ui::DrawFrame(editor.console, {31, 9, 36, 5}, "");
  editor.console.WriteAt("Zero program (DESTROY it)?", 11, 34);
  if (ui::RunMenu(editor.console, {61, 11, {{'N', "N(o"}, {'Y', "Y(es"}}}) != 'Y') return;
  editor.table.Clear();
  editor.ResetBatchRecord();
  editor.NoteChange();
}

/// Nothing is asked while a data file is open.
void OfferToSave(EditorState& editor) {
  if (editor.context.data.is_open()) return;
  ui::DrawFrame(editor.console, {31, 9, 30, 5}, "Exiting batch editor");
  editor.console.WriteAt("Save edits to:", 11, 34);
  if (ui::RunMenu(editor.console, {49, 11, {{'F', "FILE"}, {'M', "MEMORY"}}}) == 'F') {
    return SaveProgramFile(editor);
  }
  // Edits that were not written no longer match the named file, so the program stops carrying its
  // name. A saved program keeps it.
  if (!editor.saved) {
    editor.table.program_file_name = "MEMORY";
    editor.table.program_from_file = false;
  }
}

// Wraps round at both ends. Adding the page count keeps the remainder from going negative: from
// page 0 of 3, a step of -1 gives (0 - 1 + 3) % 3 = 2.
void TurnPage(EditorState& editor, int step) {
  const int pages = editor.LastPage() + 1;
  editor.page = (editor.page + step + pages) % pages;
}

}  // namespace

void EditBatchProgram(const ProgramContext& context, bool use_last_channel) {
  EditorState editor(context);
  BatchTable& table = editor.table;
  if (table.empty()) table.program_has_background = false;

  for (char key = ui::kNoKey; key != 'C' && key != 'E';) {
    // Worked out anew each turn, since the last command may have added or removed records.
    const int slot = std::max(table.last_slot(), 0);
    DrawEditor(editor, slot);
    switch (key = ChooseEditorCommand(editor.console)) {
      case 'P':
      case 'S':
        AppendRun(editor, key == 'P', use_last_channel);
        break;
      case 'M':
        ChangeProgramParameters(editor, slot, ParametersOf::kEndOfProgram);
        break;
      case 'N':
        OpenNewDataFile(editor);
        break;
      case 'C':
        OfferToSave(editor);
        break;
      case 'W':
        SaveProgramFile(editor);
        break;
      case '>':
        TurnPage(editor, -1);
        break;
      case '<':
        TurnPage(editor, 1);
        break;
      case 'L':
        PrintBatchProgram(editor.console, context.setup.store.default_printer(), table, editor.block(),
                          editor.parameters.data_directory);
        break;
      case 'F':
        FixRemark(editor);
        break;
      case 'R':
        RemoveRecord(editor);
        break;
      case 'I':
        InsertRecord(editor);
        break;
      case 'A':
        AlterRecord(editor);
        break;
      case 'Z':
        ZeroProgram(editor);
        break;
      case 'G':
        ReadProgramFile(editor);
        break;
      default:
        break;
    }
  }
  // File and pause records alone measure nothing: such a program must not start a night.
  table.program_loaded = table.HasRuns();
}

}  // namespace ostrabel::programs
