// The take-data mode whose program is compiled from a measurement script.
#include <fmt/core.h>

#include <algorithm>

#include "acquisition/additive/run_screen.h"
#include "acquisition/automated/automated_mode.h"
#include "acquisition/automated/take_data.h"
#include "acquisition/automated/take_data_menu.h"
#include "acquisition/batch/run_loop.h"
#include "acquisition/data_file/file_commands.h"
#include "acquisition/data_file/irradiation_date.h"
#include "acquisition/display/menu_lines.h"
#include "acquisition/osl/osl_dialogs.h"
#include "records/file_names.h"
#include "ui/frames.h"

namespace ostrabel::acquisition {
namespace {

using files::AliquotMode;
using ui::MenuItem;

// The names start at column 48 and the frame's right edge is at column 80, so 32 characters end at
// column 79.
constexpr int kLongestShownName = 32;

// Two menus, parted by whether a run could begin now. An empty item leaves a gap, so the rows
// below keep their places when there is no file to destroy.
std::vector<MenuItem> Commands(const Station& station) {
  const MenuItem print{'T', "Toggle print mode"};
  const MenuItem utilities{'R', "READER utilities"};
  const MenuItem background{'M', "Measure OSL BG"};
  const MenuItem date{'S', "Set irrad date"};
  if (!ReadyToGo(station)) {
    return {{'C', "Compile script"},
            {},
            print,
            {'F', "File directory"},
            utilities,
            background,
            date,
            {'O', "Open data file"},
            {},
            {'E', "Exit TAKE DATA"}};
  }
  return {{'G', "Go/resume"},
          {'P', "Program view/edit"},
          {'C', "reCompile script"},
          print,
          {'L', "List file contents"},
          utilities,
          background,
          date,
          {'E', "Exit with EOF"},
          station.data.is_open() ? MenuItem{'D', "Destroy file"} : MenuItem{},
          {},
          {'A', "Alter record"},
          {},
          {'B', "Break to COMPUTE"}};
}

void ShowScriptInfo(Station& station, std::string_view path) {
  ui::Console& console = station.console;
  ui::DrawFrame(console, {46, 10, 35, 12}, "Script info");
  console.WriteAt("Script file: " + records::GetFilePart(path), 12, 48);
  console.WriteAt(station.script ? "Status: compiled" : "Status: not compiled", 13, 48);
  // The rest reads the compiled script, which is absent before the first compilation and after a
  // failed one.
  if (!station.script) return;

  const programs::ScriptOptions& options = station.script->options;
  if (options.name.empty()) {
    console.WriteAt("No name given", 15, 48);
  } else {
    console.WriteAt(options.is_template ? "Template name:" : "Method name:", 15, 48);
    console.WriteAt(options.name.substr(0, kLongestShownName), 16, 48);
  }
  console.WriteAt(
      fmt::format("Detected method: {}", DetectedMethodText(station.script->method, options.use_scanner)), 18,
      48);
  console.WriteAt("Irrad date: " + FormatPackedDate(station.data.current_curve().irradiation_date), 19, 48);
}

ui::Menu ScriptTakeMenu(Station& station, std::string_view path) {
  // The same menu object is drawn here and returned, so that NextKey runs what the operator sees.
  ui::Menu menu{.col = 11, .row = 5, .items = Commands(station)};
  DrawCommandsAndFile(station, "SCRIPT TAKE DATA  ", menu);
  ShowPrintMode(station, 50);
  if (station.print_mode == PrintMode::kLongForm) {
    station.console.WriteAttrAt(" Long form printing ", 1, 50, ui::kReverse);
  }
  ShowScriptInfo(station, path);
  return menu;
}

// A method other than SAR and SAA counts as multiple aliquots.
AliquotMode ModeOf(programs::DetectedMethod method) {
  if (method == programs::DetectedMethod::kSar) return AliquotMode::kSingleRegenerative;
  return method == programs::DetectedMethod::kSaa ? AliquotMode::kSingleAdditive : AliquotMode::kMultiple;
}

void Compile(Station& station, std::string_view path) {
  // The old script is replaced even when compiling fails, and the function then returns with the
  // mode and the data file as they were.
  station.script = programs::CompileScriptFile(station.program_context(), path);
  if (!station.script) return;
  // Compared with the station's present mode before that is overwritten below. Going from SAR to
  // SAA, for example, or switching the single grain setting, ends the open file.
  const AliquotMode mode = ModeOf(station.script->method);
  const bool single_grain = station.script->options.use_scanner;
  // A file holds the runs of one method.
  if (mode != station.mode.aliquots || single_grain != station.single_grain_mode) EndFileWithEof(station);
  station.mode.aliquots = mode;
  station.single_grain_mode = single_grain;
  // One OSL run among the run records is enough to make it an OSL program; without one it is taken
  // as TL.
  station.parameters().osl_data_mode = std::ranges::any_of(
      station.table.records(),
      [](const records::BatchRecord& step) { return IsRunRecord(step) && IsOslRun(step); });
  ResetOslBackground(station);
  TakeTimeBasesFromProgram(station);
}

}  // namespace

ModeEnd ScriptTakeData(Station& station, std::string_view path, bool resumed) {
  // A fresh start unloads program and script, and the menu opens with "not compiled"; a resumed
  // one keeps both along with the method.
  if (!resumed) {
    station.mode.aliquots = AliquotMode::kMultiple;
    station.table.program_loaded = false;
    station.script.reset();
  }
  const auto act = [&](char key) {
    if (key == 'C') Compile(station, path);
    if (key == 'S') SetIrradiationDate(station);
  };
  // The choice is made at each run and not once here, since compiling from the menu can change the
  // method in between.
  const auto run = [&] { station.mode.additive() ? RunSaaProgram(station) : RunBatchProgram(station); };
  // Set just for the span of the mode, and cleared once the loop has returned.
  station.script_run_active = true;
  const ModeEnd end = RunAutomatedMode(station, {.draw = [&] { return ScriptTakeMenu(station, path); },
                                                 .act = act,
                                                 .run = run,
                                                 .background_disk = station.script_background_disk});
  station.script_run_active = false;
  return end;
}

}  // namespace ostrabel::acquisition
