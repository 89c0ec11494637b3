// The menu of the QX40, which can also be driven without a data file.
#include <fmt/core.h>

#include "acquisition/data_file/file_commands.h"
#include "acquisition/display/menu_lines.h"
#include "acquisition/manual/manual_menu.h"
#include "acquisition/manual/manual_modes.h"
#include "acquisition/manual/qx40_screen.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kSettingsCol = 51;

std::vector<ui::MenuItem> ItemsWithFile() {
  // S has to stay first, because Space chooses the first item and the label promises it.
  return {{'S', "S(ame disk   <sp>"},
          {'D', "D(isk# change"},
          {'C', "C(hange parameters"},
          {'E', "E(xit with endfile"},
          {'P', "P(urge file (destroy)"},
          {'R', "R(emove last curve"},
          {'N', "N(ew file"},
          {'L', "L(ist file contents"},
          {'F', "F(ile directory"},
          {'A', "A(lter record"},
          {'T', "T(oggle print mode"},
          {'B', "B(reak to COMPUTE"},
          {'I', "I(nput calibration data"}};
}

std::vector<ui::MenuItem> ItemsWithoutFile() {
  // Here Space starts G, the control screen, as that item comes first. E is offered last, so
  // leaving takes a deliberate key.
  return {{'G', "G(o to QX40 control"},
          {'C', "C(hange parameters"},
          {'N', "N(ew file to open"},
          {'F', "F(ile directory"},
          {'T', "T(oggle print mode"},
          {'I', "I(nput calibration data"},
          {'E', "Exit"}};
}

void ShowSettings(Station& station, const processing::LoadedCalibration& calibration) {
  ui::Console& console = station.console;
  const records::SystemParameters& parameters = station.parameters();
  // Rounded in the same way as for the ramp command, so the menu shows the rate that the reader
  // will be sent: 2.6 appears as 3.
  const int rate = records::Round(station.data.current_curve().ramp_rate);
  ShowPrintMode(station, kSettingsCol);
  console.WriteAt(fmt::format("Ramp endpoint{:4}C", parameters.ramp_max_temperature), 4, kSettingsCol);
  console.WriteAt(fmt::format("Ramp rate{:3}C/sec", rate), 5, kSettingsCol);
  console.WriteAt(fmt::format("Cool temp{:4}C", parameters.cool_temperature), 6, kSettingsCol);
  if (RepeatsRamps(station)) console.WriteAt("AUTO BG", 7, kSettingsCol);
  // Without a loaded calibration there is no name to read, and rows 9 and 10 are not written.
  if (calibration) {
    console.WriteAt("Dosimetry data from:", 9, kSettingsCol);
    console.WriteAt(calibration->name, 10, kSettingsCol + 3);
  }
  ShowBackgroundAdvice(station, " Make this curve a BG for proper subtraction! ");
}

void ControlWithoutFile(Station& station, const processing::LoadedCalibration& calibration) {
  station.run_description = " ";
  // TakeCurve gives up when this flag is set, so an error left from an earlier file would end the
  // run even though no file is in use now.
  station.data.set_io_failed(false);
  // With the run list full the screen is not opened, but the check on the curve maximum below is
  // made in either case.
  if (!station.data.runs().full()) QX40AcquisitionScreen(station, calibration);
  CheckCurveMaximum(station);
}

}  // namespace

ModeEnd TakeQX40TL(Station& station, processing::LoadedCalibration& calibration) {
  station.short_form_printing = false;
  const std::vector<OwnCommand> commands = {
      {'G', [&] { ControlWithoutFile(station, calibration); }},
      {'I', [&] { processing::LoadCalibrationFile(station.workspace(), calibration, "Click"); }},
      {'T', [&] { TogglePrintMode(station); }},
      {ui::kBackOutKey, [&] { station.instruments.reader_console.RunReaderConsole(); }},
  };
  // Opening is put off, so the mode starts with the items for use without a file, and G can run
  // the reader from there.
  return RunManualMode(station, {.title = "TakeQX40TL",
                                 .routine = "TakeQX40TL",
                                 .open_at_start = OpenFile::kLater,
                                 .items = ItemsWithFile(),
                                 .items_without_file = ItemsWithoutFile(),
                                 .commands = commands,
                                 .show_settings = [&] { ShowSettings(station, calibration); },
                                 .measure = [&] { QX40AcquisitionScreen(station, calibration); }});
}

}  // namespace ostrabel::acquisition
