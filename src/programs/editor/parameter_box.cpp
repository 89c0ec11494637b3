/*
 * Asks for the settings of the next run and stores the answers in the record in hand, in the
 * system parameters or in both. ChangeProgramParameters loops over a menu of settings, redrawing
 * the editor each time so that its header shows the last change, and gives each choice to its own
 * question. ChangeSamplePosition deals with the position alone. Backing out of a question in
 * general leaves the old value in place.
 */
#include "programs/editor/parameter_box.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "files/parameters/parameter_editor.h"
#include "files/pickers/run_page.h"
#include "programs/batch/run_settings.h"
#include "programs/description/run_dialog.h"
#include "programs/editor/editor_screen.h"
#include "programs/editor/program_file_dialogs.h"
#include "programs/editor/program_listing.h"
#include "records/sources.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::programs {
namespace {

/// Where the box asks its questions, over its last items.
constexpr ui::Rect kQuestionArea{33, 18, 27, 5};

// The prompt contains a gap for the number, and `entry_col` puts the cursor into it. Nothing is
// returned when no number was entered, which callers mostly take as "keep the old value".
std::optional<int> AskNumber(ui::Console& console, std::string_view prompt, int row, int col, int entry_col) {
  console.WriteAt(prompt, row, col);
  console.GotoXY(entry_col, row);
  return ui::ReadInteger(console, ui::Entry::kKeyed);
}

// Asks until the position is valid for this system. An entry without a number is asked again too,
// unless it was ended with Escape, which keeps the old position.
void AskPosition(EditorState& editor) {
  for (;;) {
    const auto position = AskNumber(editor.console, "New disk# ?=        ", 17, 34, 47);
    if (!position && editor.console.LastKey() == ui::kEscape) return;
    if (position && records::IsValidPosition(editor.parameters.system_type, *position)) {
      editor.current.position = *position;
      return;
    }
  }
}

void AskRampRate(EditorState& editor) {
  if (const auto rate = AskNumber(editor.console, "Ramprate(1-25)    C/sec", 19, 34, 49)) {
    // Stored in the parameters as well as the record, so that a record started afresh from them
    // has the same rate. Entries out of range are moved to the nearest limit: 0 becomes 1.
    editor.current.ramp_rate = editor.parameters.ramp_rate = std::clamp(*rate, 1, kFastestRampRate);
  }
}

void AskMaxTemperature(EditorState& editor) {
  if (const auto temperature = AskNumber(editor.console, "Max ramp temp     C", 19, 34, 48)) {
    editor.current.max_temperature = editor.parameters.ramp_max_temperature =
        std::clamp(*temperature, 1, kHighestTemperature);
  }
}

void AskPreheat(EditorState& editor) {
  ui::Console& console = editor.console;
  records::BatchRecord& run = editor.current;
  console.WriteAt("Preheat:", 19, 33);
  const char key = ui::RunMenu(
      console, {42, 19, {{'P', "Preheat w/cooling"}, {'S', "Stage and continue"}, {'N', "None"}}});
  // Zero time is what marks a run without a preheat; the header then leaves it out.
  if (key == 'N') run.preheat_time = run.preheat_temperature = 0;
  if (key != 'P' && key != 'S') return;

  // The menu key 'P' is stored as 'W', while 'S' stays as it is. Record and settings block must
  // change together, because the header takes the type from the block and the numbers from the
  // record.
  run.preheat_type = editor.block().preheat_type = key == 'P' ? 'W' : 'S';
  ui::ClearRect(console, {42, 19, 18, 3});
  console.WriteAt("for     sec", 20, 42);
  // Too high a temperature is refused and asked for again, not lowered to the limit. Leaving
  // without a number ends the loop with the earlier temperature kept, and the time is still asked
  // for.
  while (const auto temperature = AskNumber(console, "temp    C         ", 19, 42, 47)) {
    if (*temperature <= kHighestTemperature) {
      run.preheat_temperature = *temperature;
      break;
    }
    ui::ShowNotice(console, "Preheat",
                   fmt::format("The temperature must not be above {} C", kHighestTemperature));
  }
  run.preheat_time = AskNumber(console, "", 20, 42, 47).value_or(run.preheat_time);
}

void AskBetaPosition(EditorState& editor) {
  editor.console.WriteAt("Beta:", 19, 34);
  const char key = ui::RunMenu(editor.console,
                               {40, 19, {{'E', "External"}, {'T', "Top"}, {'L', "Low"}, {'H', "High"}}, 'E'});
  if (key != ui::kBackOutKey)
    editor.parameters.beta_position = records::kBetaPositions[kBetaPositionKeys.find(key)];
}

/// Draws the sources that there are, each on its own row, and returns the hotkeys of all the rows.
std::string DrawLightSources(const EditorState& editor) {
  ui::Console& console = editor.console;
  const bool offers_tl = !editor.context.mode.regenerative();
  ui::DrawFrame(console, {1, 9, 24, 16}, offers_tl ? "Choose TL/OSL source" : "Choose OSL source");
  // Holds one key for each row from the top. Rows without a choice get kNoKey, so that the keys
  // below them still match their rows; source 3 thus has index 4, after TL and sources 0 to 2.
  std::string keys(1, offers_tl ? 'T' : ui::kNoKey);
  if (offers_tl) console.WriteAt(" TL", 11, 4);
  for (int source = 0; source < records::kLightSourceCount; ++source) {
    const bool infrared = source == records::kInfraredSource;
    const int wavelength = WavelengthOf(editor.block(), source);
    // A source needs its attachment and, unless it is the infrared one, a wavelength above 0 in
    // the settings.
    const bool offered =
        LightSourceAvailable(editor.block().attachments, source) && (infrared || wavelength > 0);
    keys += offered ? static_cast<char>('0' + source) : ui::kNoKey;
    if (!offered) continue;
    console.WriteAttrAt(infrared ? " 8: IR LEDS " : fmt::format("{:2}:{:4} nm  ", source, wavelength),
                        12 + source, 4, files::GetRunColour(records::kFirstOslRunKind + source));
  }
  console.WriteAt("Exit", 22, 5);
  return keys + ui::kNoKey + 'E';
}

void AskExcitation(EditorState& editor) {
  const char key = ui::MenuChoice(editor.console, 4, 10, DrawLightSources(editor), 'E');
  if (key == 'E' || key == ui::kBackOutKey) return;
  if (key == 'T') {
    editor.current.run_kind = records::kTlRunKind;
  } else {
    // The digit is the source number, so '3' gives 3. It has to be in the block before
    // SetLightSource is called, which is handed the block to set up the run.
    editor.block().light_source = key - '0';
    SetLightSource(editor.current, editor.block());
  }
  // The editor's background reminders look at this data record, so it has to follow the new kind.
  editor.context.setup.current_record.set_run_kind(editor.current.run_kind);
}

char ChooseParameter(const EditorState& editor) {
  ui::DrawFrame(editor.console, {31, 9, 30, 15}, "Change program parameters");
  return ui::RunMenu(
      editor.console,
      {.col = 36,
       .row = 11,
       .items = {{'F', "Filename"},
                 {'R', "Ramprate"},
                 {'M', "Max temp"},
                 {'P', "Preheat"},
                 {'A', "Auto BG"},
                 {'B', "Beta irrad"},
                 {'C', "Change OSTRABEL parms"},
                 {'O', editor.context.mode.regenerative() ? "OSL excitation" : "OSL/TL excitation"},
                 {'N', "Normalize toggle"},
                 {'E', "Exit"}},
       .space_key = 'E',
       .mouse_row = ui::MouseRow::kKept});
}

}  // namespace

void ChangeSamplePosition(EditorState& editor) {
  // A reference, so the choices below change the record in hand directly. With 'N' or any other
  // key the position stays as it was.
  int& position = editor.current.position;
  ui::DrawFrame(editor.console, {31, 11, 43, 8},
                fmt::format("Change Sample Position Number from {}", position));
  const char key = ui::RunMenu(
      editor.console,
      {36, 13, {{'I', "I(ncrement Pos# or <space>"}, {'N', "N(o change"}, {'C', "C(hange it"}}, 'I'});
  if (key == 'I')
    position = records::NextPosition(editor.parameters.system_type, position).value_or(position);
  if (key == 'C') AskPosition(editor);
}

void ChangeProgramParameters(EditorState& editor, int slot, ParametersOf scope) {
  using records::RampMode;
  RampMode& ramp_mode = editor.parameters.ramp_mode;
  for (;;) {
    // Redrawn before each choice, which also wipes the questions and boxes of the one before.
    DrawEditor(editor, slot);
    const char key = ChooseParameter(editor);
    // The light sources have a box of their own.
    if (key != 'O') ui::ClearRect(editor.console, kQuestionArea);
    switch (key) {
      case 'F':
        if (scope != ParametersOf::kEndOfProgram) break;
        ReadProgramFile(editor);
        // The program just read may have another length, so the header must name its last slot
        // instead of the old one.
        slot = editor.table.last_slot();
        break;
      case 'R':
        AskRampRate(editor);
        break;
      case 'M':
        AskMaxTemperature(editor);
        break;
      case 'P':
        AskPreheat(editor);
        break;
      case 'A':
        // Switches between two modes only: whatever is not kRepeat becomes kRepeat, and kRepeat
        // becomes kSingle.
        ramp_mode = ramp_mode == RampMode::kRepeat ? RampMode::kSingle : RampMode::kRepeat;
        break;
      case 'B':
        AskBetaPosition(editor);
        break;
      case 'C':
        files::EditParameters(editor.context.setup);
        break;
      case 'O':
        AskExcitation(editor);
        break;
      case 'N':
        editor.normalize_toggle = !editor.normalize_toggle;
        break;
      case 'E':
        return;
      default:
        break;
    }
  }
}

}  // namespace ostrabel::programs
