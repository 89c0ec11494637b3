/*
 * Draws the editor's screen in three parts: the command menu on the left, the settings of the next
 * run at the top and one page of the program below. All of it is read from EditorState and nothing
 * there is changed, so it can be redrawn at any time. Drawing is separate from waiting for a key,
 * which lets the parameter box put up the same screen and then ask its own questions over it.
 */
#include "programs/editor/editor_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "files/pickers/run_page.h"
#include "programs/editor/program_listing.h"
#include "records/numbers.h"
#include "records/sources.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::programs {
namespace {

constexpr int kListColumn = 19;
constexpr int kListRow = 5;
constexpr int kListWidth = 61;

// Used both to draw the commands and to run the menu, so that the two agree on keys and rows. The
// empty items are the gaps between groups; DrawCommands gives each of them a row too.
ui::Menu CommandMenu() {
  return {.col = 3,
          .row = 2,
          .items = {{'P', "Pos# change"},
                    {'S', "Same Pos#"},
                    {'M', "Modify params"},
                    {'N', "New DATA FILE"},
                    {'C', "Continue"},
                    {'W', "Write file"},
                    {},
                    {'>', "> Page up"},
                    {'<', "< Page down"},
                    {'L', "List to prntr"},
                    {},
                    {'F', "Fix remark"},
                    {'R', "Remove rec"},
                    {'I', "Insert rec"},
                    {'A', "Alter rec"},
                    {'Z', "Zero program"},
                    {'G', "Get prgm file"},
                    {},
                    {'E', "Escape/abort"}},
          .space_key = 'S'};
}

void DrawCommands(ui::Console& console) {
  ui::DrawFrame(console, {1, 1, 16, 22}, "Program QX50");
  const ui::Menu menu = CommandMenu();
  int row = menu.row;
  for (const ui::MenuItem& item : menu.items) console.WriteAt(item.text, row++, menu.col);
}

// The kind of run is taken from the setup's current data record, not from the run in hand.
// AskExcitation copies a newly chosen kind there, which keeps these lines up to date.
void ShowReminders(const EditorState& editor) {
  ui::Console& console = editor.console;
  const records::CurveRecord& data_record = editor.context.setup.current_record;
  if (editor.parameters.ramp_mode == records::RampMode::kRepeat) console.WriteAt(" AUTO BG ", 23, 3);
  if (IsOslRecord(data_record) || editor.context.mode.regenerative()) {
    console.WriteAttrAt("No BG for OSL ", 24, 3, ui::kReverse);
  } else if (data_record.run_kind() < 10 && !editor.table.program_has_background) {
    console.WriteAttrAt(" MUST HAVE BG ", 24, 3, ui::kReverse);
  }
  if (editor.table.program_from_file) console.WriteAt("Editing file", 25, 4);
}

void ShowExcitation(const EditorState& editor) {
  if (!IsOslRun(editor.current) && !editor.context.mode.regenerative())
    return editor.console.WriteAt("TL", 1, 69);
  const int source = editor.block().light_source;
  // The light source comes from the settings block of the method in force. Its colour is that of
  // the run kind for the source, the same as in the box where the source is chosen.
  editor.console.WriteAttrAt(source == records::kInfraredSource
                                 ? "OSL:IRLEDS"
                                 : fmt::format("OSL:{} nm", WavelengthOf(editor.block(), source)),
                             1, 69, files::GetRunColour(records::kFirstOslRunKind + source));
}

void ShowBetaSource(const EditorState& editor) {
  // In the order of the position letters 'B', 'X', 'L' and 'H', so 'X' at index 1 shows as "Top".
  // An unknown letter gives an index past the end and a blank name.
  constexpr std::string_view kNames[] = {"Ext ", "Top ", "Low ", "High"};
  const char position = editor.parameters.beta_position;
  const std::size_t index = records::kBetaPositions.find(position);
  const records::Source source = records::SourceOf(editor.parameters, position);
  editor.console.WriteAt(fmt::format("Beta irrad type:{:4}  doserate  {}{:>8}{:>7}",
                                     index < std::size(kNames) ? kNames[index] : "",
                                     records::FormatFixed(source.rate, 7, 3), source.unit, source.isotope),
                         3, 18);
}

void ShowEditorHeader(const EditorState& editor, int slot) {
  ui::Console& console = editor.console;
  const records::BatchRecord& run = editor.current;
  console.WriteAt(fmt::format("File is {:12}       Ramp {:2}C/sec to {:3}C", editor.table.program_file_name,
                              run.ramp_rate, run.max_temperature),
                  1, 18);
  ShowExcitation(editor);
  // The number is first set right-aligned in two places and then padded to four, so slot 7 becomes
  // " 7" and two blanks.
  console.WriteAt(fmt::format("brun {:<4}Pos# {:2}", fmt::format("{:2}", slot), run.position), 2, 18);
  // A preheat time of 0 means no preheat, and the line is left out. The wording follows the type
  // in the settings block, which loading a run and AskPreheat both bring into line with the
  // record.
  if (run.preheat_time >= 1) {
    console.WriteAt(
        fmt::format("{}{:4}C for{:4}sec", editor.block().preheat_type == 'W' ? "Preheat at" : "Stage at  ",
                    run.preheat_temperature, run.preheat_time),
        2, 45);
  }
  ShowBetaSource(editor);
  if (editor.normalize_toggle) console.WriteAttrAt(" NORM ", 3, 75, ui::kReverse);
  ShowReminders(editor);
}

void ShowProgramLine(const EditorState& editor, int slot) {
  // The row repeats every 20 slots: slot 47 is the eighth on its page and goes to row 5 + 7 = 12.
  const int row = kListRow + slot % EditorState::kPageLength;
  const records::BatchRecord& record = editor.table[slot];
  if (!IsRunRecord(record)) {
    const std::string text = MarkedRecordText(editor.table, slot, editor.parameters.data_directory);
    editor.console.WriteAt(fmt::format("{:3}", slot), row, kListColumn);
    // Three places for the slot number and a blank come first, so the text gets four columns fewer
    // and still ends inside the frame.
    editor.console.WriteAttrAt(text.substr(0, kListWidth - 4), row, kListColumn + 4, ui::kReverse);
  } else if (record.position >= 0) {
    editor.console.WriteAttrAt(ScreenRunLine(record, slot).substr(0, kListWidth), row, kListColumn,
                               files::GetRunColour(record.run_kind));
  }
}

void ShowProgramPage(const EditorState& editor) {
  ui::DrawFrame(editor.console, {18, 4, 63, 22}, "BRN p#  runtype  bleach(min)   preheat        remark    ");
  const int first = editor.page * EditorState::kPageLength;
  // The last page may be only partly filled: page 2 of a program with 45 records shows slots 40 to
  // 44.
  const int end = std::min(first + EditorState::kPageLength, editor.table.size());
  for (int slot = first; slot < end; ++slot) ShowProgramLine(editor, slot);
}

}  // namespace

void DrawEditor(const EditorState& editor, int slot) {
  editor.console.NormalVideo();
  editor.console.CursorOff();
  editor.console.ClearScreen();
  DrawCommands(editor.console);
  ShowEditorHeader(editor, slot);
  ShowProgramPage(editor);
}

char ChooseEditorCommand(ui::Console& console) { return ui::RunMenu(console, CommandMenu()); }

}  // namespace ostrabel::programs
