/*
 * Draws the whole menu screen afresh and then waits for a choice. The left frame holds the
 * commands, the upper right one the OSL settings and the lower right one those of the automatic
 * program. Which commands are offered depends on whether a file is open or the program names one.
 * Nothing in the station is changed here; the key goes back to the caller, who acts on it.
 */
#include "acquisition/additive/take_data_menu.h"

#include <fmt/core.h>

#include "acquisition/display/menu_lines.h"
#include "acquisition/osl/osl_dialogs.h"
#include "acquisition/program/control_records.h"
#include "programs/automatic/generation_forms.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kBoxTextCol = 50;

// Has to be drawn after the frame of the OSL parameters, since the two share a border row.
void DrawGenerationBox(Station& station) {
  ui::Console& console = station.console;
  const records::SystemParameters& parameters = station.parameters();
  const programs::AutoProgramSettings& settings = station.auto_program;
  const records::OslParameterBlock& block = station.osl_block();
  // One blank and at most 27 characters from column 50 end in column 77, inside the border in
  // column 79.
  const auto list = [](const std::string& text) { return ' ' + Abridged(text, 27); };
  // Both kinds of disks are kept in one list of marks, so the same list is formatted twice, each
  // time for one mark.
  const auto disks = [&](int mark) {
    return list(records::FormatPositionList(settings.auto_position_marks, parameters.system_type, mark));
  };
  // The unit is named only when it is 1 or 60, that is seconds or minutes; with another factor the
  // heading stands without one.
  const int unit = parameters.dose_rate_time_unit;
  const std::string lines[] = {
      "File id: " + Abridged(settings.saa_file_id, 20),
      "dEpletion disk nos:",
      disks(programs::kDepletionDiskMark),
      "Dosage disk nos:",
      disks(programs::kDosedDiskMark),
      fmt::format("beta Irradiator: {}", programs::BetaPositionText(block.beta_position)),
      unit == 1 || unit == 60 ? fmt::format("Beta irrad times {}:", programs::TimeUnitText(parameters))
                              : "Beta irrad times:",
      list(records::FormatIntList(settings.auto_dose_list)),
      fmt::format("Preheat at {:3}C for {:3} sec", block.preheat_temperature, block.preheat_time)};

  ui::DrawFrame(console, {48, 11, 32, 13}, "AUTOMATIC PROGRAM GENERATION");
  // The upper frame covers rows 2 to 11, so its bottom border is the top border of this one. The
  // two tee pieces replace the corners and make the frames look joined.
  console.WriteAt("\xC3", 11, 48);
  console.WriteAt("\xB4", 11, 79);
  int row = 13;
  for (const std::string& line : lines) console.WriteAt(line, row++, kBoxTextCol);
}

std::vector<ui::MenuItem> MenuItems(const Station& station) {
  const ui::MenuItem print_mode{'T', "Toggle print mode"};
  const ui::MenuItem utilities{'U', "READER utilities"};
  // An empty item takes the place of the background command when the program measures the
  // background itself.
  const ui::MenuItem background =
      TakesBackgroundItself(station.parameters()) ? ui::MenuItem{} : ui::MenuItem{'M', "Measure OSL BG"};
  // Without an open file Go is offered only if the program names its file. Otherwise the operator
  // has to open one first, and the commands that need a file are left out.
  if (!station.data.is_open() && !ProgramNamesItsFile(station.table)) {
    return {{'P', "Program select/generate"},
            {'A', "Automatic program generate"},
            {'C', "Change OSL parameters"},
            print_mode,
            {'F', "File directory"},
            utilities,
            background,
            {},
            {'O', "Open data file"},
            {},
            {'E', "Exit TAKE DATA"}};
  }
  // This list also serves before the file is open, when the program names it. There is then
  // nothing to destroy, so the text of that item is empty.
  return {{'G', "Go/resume"},
          {'P', "Program edit"},
          {'C', "Change parameters"},
          print_mode,
          {'L', "List file contents"},
          utilities,
          background,
          {},
          {'E', "Exit with EOF"},
          {'D', station.data.is_open() ? "Destroy file" : ""},
          {},
          {},
          {},
          {'B', "Break to COMPUTE"}};
}

}  // namespace

char SaaTakeDataMenu(Station& station) {
  ui::Console& console = station.console;
  console.ClearScreen();
  ui::DrawFrame(console, {4, 2, 40, 20}, "OSL SAA TAKE DATA ");
  console.WriteAt(records::SystemName(station.system_type()), 3, 6);
  ui::DrawFrame(console, {48, 2, 32, 10}, "OSL PARAMETERS");
  ShowSaaOslValues(station);
  DrawGenerationBox(station);
  // Written over the lower part of the command frame, in row 19. The longer menu has fourteen
  // items from row 5, so at one row each it ends in row 18, just above.
  console.WriteAttrAt(fmt::format(" Excitation: {} ", OslDeviceLabel(station.osl_block())), 19, 6,
                      ui::kReverse);
  ShowPrintMode(station, 49);
  ShowFileLine(station);
  // The warning is left out when the program takes the background itself, as the menu then has no
  // command for it either.
  if (!station.osl_background.known && !TakesBackgroundItself(station.parameters())) {
    console.WriteAttrAt(" Get BG before taking OSL data! ", 24, 5, ui::kReverse);
  }
  ShowProgramLine(station, 24);
  return ui::RunMenu(console, {.col = 7, .row = 5, .items = MenuItems(station)});
}

}  // namespace ostrabel::acquisition
