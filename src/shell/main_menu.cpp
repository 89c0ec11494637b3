/*
 * Draws the main menu, waits for a key and runs the action that a table gives for it, until Exit
 * is chosen. One table supplies both the menu's texts and the functions, so a new entry needs only
 * a row there and a function that takes the laboratory. Actions share their state through that
 * laboratory.
 */
#include "shell/main_menu.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/age/age_computation.h"
#include "analysis/age/constants_editor.h"
#include "files/data/open_data_file.h"
#include "files/parameters/parameter_editor.h"
#include "files/parameters/printer_setup.h"
#include "reader/card/exerciser.h"
#include "records/file_names.h"
#include "records/system_type.h"
#include "shell/compute_menu.h"
#include "shell/merge/merge_and_edit.h"
#include "shell/take_data.h"
#include "ui/file_picker.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::shell {
namespace {

void ChooseDataDirectory(Laboratory& lab) {
  std::string& directory = lab.parameters().data_directory;
  lab.console.ClearScreen();
  // Without a choice the directory stays as it was. A chosen one is stored relative to the start
  // directory.
  if (const auto choice = ui::PickFile(lab.console, {directory, "*.DAT", ui::PickMode::kDirectory})) {
    directory = records::RelativePath(records::WithBackslash(lab.console.files().start_directory()), *choice);
  }
}

void UpdateAgeConstants(Laboratory& lab) {
  files::TLCloseFile(lab.workspace);
  analysis::RunAgeConstantsEditor(lab.console);
}

void ComputeAges(Laboratory& lab) {
  files::TLCloseFile(lab.workspace);
  analysis::RunAgeComputation(lab.console);
}

void EditParameters(Laboratory& lab) { files::EditParameters(lab.ParameterSetup()); }

void SetupPrinters(Laboratory& lab) { files::SetupPrinters(lab.ParameterSetup()); }

void ExerciseInterface(Laboratory& lab) { reader::RunInterfaceExerciser(lab.console, lab.instruments.card); }

void Compute(Laboratory& lab) {
  // The file is closed after the menu and not inside it, because the breaks in a measurement use
  // ComputeMenu too and must be able to go on with their file.
  ComputeMenu(lab);
  files::TLCloseFile(lab.workspace);
}

void MergeAndEditFiles(Laboratory& lab) { MergeAndEdit(lab.workspace, lab.store); }

// The defaults make an empty row: no key, no text, no action.
struct Item {
  char key = ui::kNoKey;
  const char* text = "";
  void (*action)(Laboratory&) = nullptr;
};

constexpr char kExerciserKey = 'X';
constexpr char kExitKey = 'E';

// The order here is the order on the screen, and {} leaves a blank line. Exit has no action, since
// the loop in RunMainMenu tests for its key itself.
constexpr Item kItems[] = {
    {'T', "TL take data", TakeTlData},
    {'O', "OSL take data", TakeOslData},
    {'I', "sIngle aliquot take data", TakeSingleAliquots},
    {'R', "Read & execute script", RunScript},
    {'C', "Compute", Compute},
    {},
    {'P', "Parameter file update/change", EditParameters},
    {'D', "Data directory", ChooseDataDirectory},
    {},
    {'M', "Merge and/or edit files", MergeAndEditFiles},
    {'U', "Update VESDRA constants", UpdateAgeConstants},
    {'A', "Age calculation", ComputeAges},
    {kExerciserKey, "eXercise QX3 interface", ExerciseInterface},
    {'S', "Setup printer", SetupPrinters},
    {kExitKey, "Exit program"},
};

void DrawMainMenu(Laboratory& lab) {
  ui::Console& console = lab.console;
  console.CursorOff();
  console.NormalVideo();
  console.ClearScreen();
  ui::DrawFrame(console, {12, 3, 40, 19},
                "MAIN OSTRABEL MENU " + records::SystemName(lab.parameters().system_type));
  console.WriteAt(lab.TodayString(), 25, 1);
  console.WriteAttrAt(fmt::format(" {} ", lab.parameters().profile_name), 25, 14, ui::kReverse);
  if (lab.data.is_open()) console.WriteAt(" open", 1, 1);
}

ui::Menu MenuFor(records::SystemType system_type) {
  ui::Menu menu{.col = 15, .row = 5};
  for (const Item& item : kItems) {
    // Only the modular system gets the exerciser. For the others a blank item takes its place, so
    // the rows below it do not move up.
    const bool offered = item.key != kExerciserKey || system_type == records::SystemType::kModular;
    menu.items.push_back(offered ? ui::MenuItem{item.key, item.text} : ui::MenuItem{});
  }
  return menu;
}

}  // namespace

void RunMainMenu(Laboratory& lab) {
  for (;;) {
    DrawMainMenu(lab);
    // The menu is built again on each pass, so a system type changed in the parameter editor takes
    // effect at once.
    const char key = ui::RunMenu(lab.console, MenuFor(lab.parameters().system_type));
    if (key == kExitKey) break;
    if (key == ui::kBackOutKey) lab.instruments.reader_console.RunReaderConsole();
    const Item* item = std::ranges::find(kItems, key, &Item::key);
    // A key that is not in the table gives the end iterator, which must not be dereferenced. A row
    // without an action just leads to a fresh menu.
    if (item != std::end(kItems) && item->action) item->action(lab);
  }
  lab.console.ClearScreen();
}

}  // namespace ostrabel::shell
