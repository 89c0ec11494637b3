/*
 * Builds the take-data menu and paints the screen around it from the station's present state.
 * TakeDataMenu picks the commands, has DrawCommandsAndFile clear the screen and draw the left
 * half, and then adds parameter boxes on the right that depend on the mode. That order matters,
 * since boxes drawn before the clearing would be lost. The script mode borrows DrawCommandsAndFile
 * and ReadyToGo for its own screen.
 */
#include "acquisition/automated/take_data_menu.h"

#include <fmt/core.h>

#include <initializer_list>
#include <string>

#include "acquisition/automated/norm_dialogs.h"
#include "acquisition/dialogs/run_dialogs.h"
#include "acquisition/display/menu_lines.h"
#include "acquisition/osl/osl_dialogs.h"
#include "acquisition/osl/osl_settings.h"
#include "acquisition/program/control_records.h"
#include "programs/automatic/generation_forms.h"
#include "records/number_lists.h"
#include "ui/frames.h"

namespace ostrabel::acquisition {
namespace {

using records::OslParameterBlock;
using records::SystemParameters;
using ui::MenuItem;

std::string_view ModeText(const Station& station) {
  // Comes before the OSL test, which would otherwise name the regenerative method plain OSL.
  if (station.mode.regenerative()) return "OSL SAR";
  return station.parameters().osl_data_mode ? "OSL" : "TL";
}

std::vector<MenuItem> Commands(const Station& station) {
  const bool osl = station.parameters().osl_data_mode;
  const bool regenerative = station.mode.regenerative();
  const MenuItem change{'C', fmt::format("Change {} parameters", osl ? ModeText(station) : "global")};
  const MenuItem print{'T', "Toggle print mode"};
  const MenuItem utilities{'R', "READER utilities"};
  MenuItem background = osl ? MenuItem{'M', "Measure OSL BG"} : MenuItem{};
  if (ReadyToGo(station)) {
    return {{'G', "Go/resume"},
            {'P', "Program edit"},
            change,
            print,
            {'L', "List file contents"},
            utilities,
            background,
            {},
            {'E', "Exit with EOF"},
            station.data.is_open() ? MenuItem{'D', "Destroy file"} : MenuItem{},
            {},
            {'A', "Alter record"},
            {},
            {'B', "Break to COMPUTE"}};
  }
  // Reached when no run can begin yet, so the ready menu does not carry this note.
  if (osl && !regenerative && station.use_last_channel) background.text += "  (last channel)";
  return {{'P', "Program select/generate"},
          regenerative ? MenuItem{'A', "Automatic program generate"}
                       : MenuItem{'N', "Normalize program generate"},
          change,
          print,
          {'F', "File directory"},
          utilities,
          background,
          {},
          {'O', "Open data file"},
          {},
          {'E', "Exit TAKE DATA"}};
}

// An empty text still uses up its row, so the lines after it do not move when the scanner is
// missing.
void WriteRows(ui::Console& console, int row, int col, std::initializer_list<std::string> texts) {
  for (const std::string& text : texts) console.WriteAt(text, row++, col);
}

std::string ScannerText(const Station& station) {
  if (!station.parameters().has_scanner) return "";
  return station.single_grain_mode ? "Use scanner yes" : "Use scanner no ";
}

std::string WindowText(records::TimeWindow window, bool within_shine) {
  // A window needs a positive length: 2.00 to 2.00 shows as an error, and so does one that the
  // caller finds outside the shine.
  if (window.start >= window.end || !within_shine) return "      error ";
  return fmt::format("{:6.2f}  - {:6.2f}", window.start, window.end);
}

void ShowSarParameters(Station& station) {
  const SystemParameters& p = station.parameters();
  const OslParameterBlock& block = p.sar_block;
  const bool has_source = block.has_light_source();
  const std::string power = PowerText(block);
  ui::DrawFrame(station.console, {48, 2, 33, 11}, "SAR OSL PARAMETERS");
  // The luminescence window may end with the shine, while the background window has to end before
  // it. With a shine of 40 s, an end at 40.00 passes for the first and shows as an error for the
  // second.
  WriteRows(
      station.console, 4, 50,
      {fmt::format("Total time   {:6.2f} sec", p.sar_shine_time),
       "Lum channels " +
           WindowText(p.sar_luminescence_window, p.sar_luminescence_window.end <= p.sar_shine_time),
       "BGD channels " + WindowText(p.sar_background_window, p.sar_background_window.end < p.sar_shine_time),
       fmt::format("Sample temperature= {:3}C", block.time_bases.sample_temperature),
       "deVice: " + (has_source ? OslDeviceLabel(block) : "none"),
       fmt::format("Output power= {}% max", power.empty() ? "0" : power),
       fmt::format("bgd Countrate= {:6.1f} cps", block.background_rate()), ScannerText(station)});
}

void ShowProgramGeneration(Station& station) {
  const SystemParameters& p = station.parameters();
  const OslParameterBlock& block = p.sar_block;
  const programs::AutoProgramSettings& settings = station.auto_program;
  const std::string_view unit = programs::TimeUnitText(p);
  const auto preheat = [](int temperature, int time) { return fmt::format("{:3}C/{}s", temperature, time); };
  ui::DrawFrame(station.console, {48, 12, 33, 13}, "AUTOMATIC PROGRAM GENERATION");
  // The limits suit a frame whose inside ends at column 79: text from column 50 has 30 columns,
  // and "File id: " with 20 characters takes 29.
  WriteRows(station.console, 13, 50,
            {"File id: " + Abridged(programs::SarDataFileName(settings, station.data.path()), 20),
             "Disks: " + Abridged(FormatPositionList(settings.auto_position_marks, p.system_type,
                                                     programs::kDosedDiskMark),
                                  22),
             fmt::format("beta Irradiator: {}", programs::BetaPositionText(block.beta_position)),
             fmt::format("Regeneration doses {}", unit),
             " " + Abridged(records::FormatIntList(settings.auto_dose_list), 27),
             "regen Preheat: " + preheat(block.preheat_temperature, block.preheat_time),
             fmt::format("tEst irradiator: {}", programs::BetaPositionText(settings.test_dose_position)),
             fmt::format("Test dose {} {:<5}{} norm", unit, p.test_dose, p.test_dose_by_tl ? " TL" : "OSL"),
             "test dose preHeat: " + preheat(block.test_preheat_temperature, block.test_preheat_time),
             fmt::format("data taking Mode: {}", p.batch_data_mode ? "BATCH" : "DISK ")});
}

void ShowOslParameters(Station& station) {
  ui::Console& console = station.console;
  const OslParameterBlock& block = station.osl_block();
  ui::DrawFrame(console, {49, 2, 30, 12}, "OSL PARAMETERS");
  console.WriteAt(" # time         channels", 3, 51);
  ShowTimeBaseTable(console, block.time_bases);
  // The power is kept in tenths of a percent, so 905 shows as 90.5. The background rate is the
  // station's current one, not the one stored in the block.
  WriteRows(console, 8, 51,
            {ScannerText(station), fmt::format("Device power= {:5.1f}%max", block.power / 10.0),
             fmt::format("Sample temperature={:4}C", block.time_bases.sample_temperature),
             fmt::format("BG cntrate={:6.1f}/sec", station.osl_background.rates[0]),
             fmt::format("OSL device:{} {}", block.light_source, OslDeviceLabel(block))});
}

}  // namespace

ui::Menu TakeDataMenu(Station& station) {
  ui::Console& console = station.console;
  const bool osl = station.parameters().osl_data_mode;
  ui::Menu menu{.col = 11, .row = 5, .items = Commands(station)};
  DrawCommandsAndFile(station, fmt::format("{}  TAKE DATA  ", ModeText(station)), menu);
  ShowPrintMode(station, 50);
  // The boxes are stacked to share an edge: the SAR frame covers rows 2 to 12 and the next starts
  // on 12; the OSL frame covers 2 to 13 and the normalization box starts on 13.
  if (station.mode.regenerative()) {
    ShowSarParameters(station);
    ShowProgramGeneration(station);
  } else {
    if (osl) ShowOslParameters(station);
    ShowNormSettings(station);
  }
  if (osl) {
    console.WriteAttrAt(" Excitation: " + OslDeviceLabel(station.osl_block()), 19, 7, ui::kReverse);
    // ResetOslBackground loads the stored rate without setting this flag, so the reminder can
    // stand even when a rate is shown.
    if (!station.osl_background.measured) {
      console.WriteAttrAt(" Get OSL BG or will use device value! ", 24, 5, ui::kReverse);
    }
  }
  ShowProgramLine(station, 25);
  return menu;
}

void DrawCommandsAndFile(Station& station, std::string_view title, const ui::Menu& menu) {
  ui::Console& console = station.console;
  console.CursorOff();
  console.NormalVideo();
  console.ClearScreen();
  ui::DrawFrame(console, {5, 2, 40, 20}, std::string(title) + station.TodayText());
  console.WriteAttrAt(fmt::format(" {} ", station.parameters().profile_name), 21, 6, ui::kReverse);
  ui::DrawMenu(console, menu);
  ShowFileLine(station);
  // The last run belongs to an open file, so both lines are left out without one.
  if (!station.data.is_open()) return;
  ShowLastRunLine(station, 22, 6);
  // The index is that of the run to do next, so an index of 5 shows 4 as the last.
  console.WriteAt(fmt::format("Last prog run# ={:3}", station.table.program_run_index - 1), 23, 6);
}

bool ReadyToGo(const Station& station) {
  // A program that names its own file can be started before any file is open, so either condition
  // brings up the menu with Go.
  return station.data.is_open() || ProgramNamesItsFile(station.table);
}

}  // namespace ostrabel::acquisition
