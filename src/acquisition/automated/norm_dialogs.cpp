/*
 * Shows and edits the normalization settings, chooses the normalization data file, and swaps the
 * normalization program into the batch table. The settings live in the system parameters and the
 * file name in the station, and ShowNormSettings redraws the box from them after a change. By
 * hand, NormProgram asks before it installs; with the irradiator in place, ConfirmAutonorm has the
 * settings approved beforehand and StartNormProgram later goes ahead without asking. The program's
 * name in the table tells StartNormProgram whether the installation has already been done.
 */
#include "acquisition/automated/norm_dialogs.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "acquisition/batch/norm_program.h"
#include "acquisition/data_file/preparation.h"
#include "files/data/list_files.h"
#include "programs/automatic/generation_forms.h"
#include "records/file_names.h"
#include "records/numbers.h"
#include "records/sources.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::acquisition {
namespace {

using records::SystemParameters;

constexpr int kLabelCol = 51;
constexpr int kHottestNormPreheat = 500;

std::string_view YesNo(bool yes) { return yes ? "yes" : "no "; }

/// Why the name cannot be that of a data file; empty when it can.
std::string_view NameProblem(std::string_view name) {
  // The caller has already added the extension, so it counts towards the limit: ABC is tested as
  // the seven characters of ABC.DAT.
  if (std::ssize(name) > records::kMaxFileNameLength) return "name too long, try again!";
  return records::CheckNameCharacters(name) ? "" : "Illegal character in name";
}

/// Making the files now shows a directory that cannot be written to before the night's run, and not after it.
bool TakeNormFile(Station& station, const std::string& name) {
  ui::Console& console = station.console;
  platform::FileSystem& files = console.files();
  const std::string path = station.parameters().data_directory + name;
  std::vector<std::string> paths;
  paths.reserve(station.counters());
  for (int counter = 0; counter < station.counters(); ++counter) {
    paths.push_back(records::CounterFileName(path, counter));
  }
  // Any one detector's file of the set may be there already.
  if (std::ranges::any_of(paths, [&](const std::string& each) { return files.FileExists(each); })) {
    console.WriteAt("File EXISTS.  ADD to it?", 14, 33);
    if (ui::RunMenu(console, {.col = 62, .row = 14, .items = {{'N', "N(o"}, {'Y', "Y(es"}}}) != 'Y') {
      return false;
    }
  }
  for (const std::string& counter_path : paths) {
    // A file that exists is left untouched, so that new runs can be added to it.
    if (files.FileExists(counter_path)) continue;
    if (const auto file = files.CreateNew(counter_path); !file) {
      ui::ShowErrorText(console, file.code());
      return false;
    }
  }
  return true;
}

void EnterNormFileName(Station& station) {
  ui::Console& console = station.console;
  const ui::Overlay overlay(console);
  files::ListFiles(station.workspace(), station.parameters().data_directory, "*.DAT");
  // The problem outlives a pass, so that the redrawn frame can show why the last name was refused.
  // It is empty on the first pass and after the operator declines to add to an existing file.
  for (std::string_view problem;;) {
    ui::DrawFrame(console, {31, 9, 40, 8}, "Enter NORM filename, <ret> exits");
    console.WriteAt(problem, 13, 33);
    console.GotoXY(33, 11);
    console.Write("Filename ?= ");
    console.CursorOn();
    std::string name = records::UpperStr(records::Trimmed(ui::ReadLine(console, 24)));
    console.CursorOff();
    if (name.empty()) return;
    // Tested after the conversion to capitals, so a typed run.dat does not get a second extension.
    if (!name.ends_with(".DAT")) name += ".DAT";
    problem = NameProblem(name);
    if (problem.empty() && TakeNormFile(station, name)) {
      // The name is stored after its files are in place; leaving with an empty answer keeps the
      // earlier name.
      station.norm_file_name = name;
      return;
    }
  }
}

// Asks again until the number is allowed, and an answer without a number does not get out either.
// The value keeps its old content until then.
void EditNumber(ui::Console& console, int row, int col, int& value, const std::function<bool(int)>& allowed) {
  for (;;) {
    const std::optional<int> typed = ui::InputInteger(console, row, col, 5, value);
    if (!typed || !allowed(*typed)) continue;
    value = *typed;
    return;
  }
}

void NormSettingsMenu(Station& station) {
  ui::Console& console = station.console;
  SystemParameters& p = station.parameters();
  const auto between = [](int lowest, int highest) {
    // Copies the limits into the returned test, because the parameters are gone by the time
    // EditNumber calls it.
    return [=](int value) { return value >= lowest && value <= highest; };
  };
  for (ui::MouseRow mouse_row = ui::MouseRow::kFirst;; mouse_row = ui::MouseRow::kKept) {
    ShowNormSettings(station);
    console.WriteAt("Continue", 22, kLabelCol);
    // The letters follow the rows of the box from top to bottom. For OSL the ramp row is blank,
    // and '$', which has no case below, holds its place so that 'C' stays on the Continue row.
    switch (ui::MenuChoice(console, 50, 13, p.osl_data_mode ? "DAFMITP$C" : "DAFMITPRC", 'C', mouse_row)) {
      case 'D':
        p.normalize_after_batch = !p.normalize_after_batch;
        break;
      case 'A':
        p.irradiator_in_place = !p.irradiator_in_place;
        break;
      case 'F':
        EnterNormFileName(station);
        break;
      case 'M':
        EditNumber(console, 17, 69, p.norm_position,
                   [&](int n) { return IsValidPosition(p.system_type, n); });
        break;
      case 'I':
        EditNumber(console, 18, 69, p.norm_exposure_time, between(0, records::kMaxInt16));
        break;
      case 'T':
        p.norm_beta_position =
            records::NextBetaPosition(BetaPositionsOf(p.irradiator_type), p.norm_beta_position);
        break;
      case 'P':
        EditNumber(console, 20, 61, p.norm_preheat_temperature, between(0, kHottestNormPreheat));
        // Redrawn between the two edits, so that the accepted temperature shows while the time on
        // the same row is being typed.
        ShowNormSettings(station);
        EditNumber(console, 20, 70, p.norm_preheat_time, between(0, records::kMaxInt16));
        break;
      case 'R':
        EditNumber(console, 21, 65, p.ramp_max_temperature, between(1, records::kMaxHeaterTemperature));
        break;
      case 'C':
        return ShowNormSettings(station);
    }
  }
}

bool AskToInstall(Station& station) {
  ui::Console& console = station.console;
  for (;;) {
    ui::DrawFrame(console, {6, 4, 40, 19},
                  fmt::format("2nd {} normalization", station.parameters().osl_data_mode ? "Shine" : "Glow"));
    ShowNormSettings(station);
    const char key = ui::RunMenu(console, {.col = 11,
                                           .row = 7,
                                           .items = {{ui::kNoKey, "If parms at right are OK"},
                                                     {ui::kNoKey, "and you wish to install"},
                                                     {ui::kNoKey, "NORM program in memory,"},
                                                     {ui::kNoKey, "hit INSTALL"},
                                                     {},
                                                     {'I', "Install"},
                                                     {'C', "Change parms"},
                                                     {'E', "Exit"}}});
    if (key == 'C') NormSettingsMenu(station);
    // Any other key, 'C' included, draws the box anew and asks again.
    if (key == 'I' || key == 'E') return key == 'I';
  }
}

}  // namespace

void ShowNormSettings(Station& station) {
  const SystemParameters& p = station.parameters();
  const bool staged = !p.osl_data_mode && p.preheat_kind == 'S';
  // The order and widths are tied to NormSettingsMenu, which edits at fixed places. The rows start
  // at 14, so the fourth is row 17. In the preheat row, ten characters of label from column 51 put
  // the temperature at 61 and the time at 70; "Stage at" is padded to ten for that reason.
  const std::string rows[] = {
      fmt::format("Do normalization: {}", YesNo(p.normalize_after_batch)),
      fmt::format("Automatic: {}", YesNo(p.irradiator_in_place)),
      fmt::format("File id: {}", station.norm_file_name),
      fmt::format("Max disk# ({}-{}): {}", NextPosition(p.system_type, -1).value_or(0),
                  HighestPosition(p.system_type), p.norm_position),
      fmt::format("Irrad time {}: {}", programs::TimeUnitText(p), p.norm_exposure_time),
      fmt::format("Type of beta Irrad: {}", programs::BetaPositionText(p.norm_beta_position)),
      fmt::format("{}{:4}C for{:3} sec", staged ? "Stage at  " : "Preheat at", p.norm_preheat_temperature,
                  p.norm_preheat_time),
      p.osl_data_mode ? "" : fmt::format("Ramp max temp:{:3}C", p.ramp_max_temperature)};
  ui::DrawFrame(station.console, {49, 13, 30, 11},
                fmt::format("2ND {} NORMALIZATION", p.osl_data_mode ? "SHINE" : "GLOW"));
  int row = 14;
  for (const std::string& text : rows) station.console.WriteAt(text, row++, kLabelCol);
}

bool NormProgram(Station& station, bool automatic) {
  // When the operator declines, the batch program stays as it is.
  if (!automatic && !AskToInstall(station)) return false;
  programs::BatchTable& table = station.table;
  table.Install(BuildNormProgram(station.parameters(), station.use_last_channel, station.Today()));
  // StartNormProgram compares this name to avoid installing the program twice.
  table.program_file_name = kNormProgramName;
  table.program_from_file = false;
  table.program_has_background = true;
  return true;
}

void ConfirmAutonorm(Station& station) {
  ui::Console& console = station.console;
  // There is no way out but 'Y': 'N' opens the settings and then asks again.
  for (;;) {
    ui::DrawFrame(console, {6, 15, 40, 7}, " ");
    ShowNormSettings(station);
    console.WriteAt("Starting up in autonorm mode", 16, 9);
    console.WriteAt("NORM ID is " + station.norm_file_name, 17, 9);
    const char answer = ui::NoYesBox(console, 8, 19, "NORM parameters OK? ", true, ' ');
    if (answer == 'Y') return;
    if (answer == 'N') NormSettingsMenu(station);
  }
}

bool StartNormProgram(Station& station) {
  const bool automatic = station.parameters().irradiator_in_place;
  // Cleared first, so that a failure below is not tried again on each pass of the menu loop.
  station.norm_pending = false;
  if (station.table.program_file_name != kNormProgramName && !NormProgram(station, automatic)) return false;
  if (automatic) {
    if (station.norm_file_name.empty()) {
      ui::ShowNotice(station.console, "NORM", "No NORM file was named, so no normalization was run.");
      station.abort_take = true;
      return false;
    }
    station.data_file_name = station.norm_file_name;
  }
  station.table.program_run_index = 0;
  // Already true while CheckProgramFits runs, then set to whether a file was really opened. A
  // program that does not fit thus does not count as started.
  station.norm_started = true;
  const bool opened = CheckProgramFits(station, OpenFile::kNow) && station.data.is_open();
  station.norm_started = opened;
  return opened;
}

}  // namespace ostrabel::acquisition
