/*
 * Runs the dosimeter menu until E is chosen and builds its report by putting the subtracted curve
 * of each "N" run through the loaded calibration. The report is either complete or just an error
 * code, and PrintReport receives it in both cases. The calibration belongs to the caller and
 * outlasts the menu.
 */
#include "processing/dosimetry/dosimeter_menu.h"

#include <fmt/core.h>

#include "processing/dosimetry/region_doses.h"
#include "processing/reports/printout.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::processing {
namespace {

std::string Title(const Calibration& calibration) { return "Dosimeter calibration from " + calibration.name; }

Report DosimeterReport(const files::DataFileSet& data, const Calibration& calibration) {
  std::string text = fmt::format("{}   {}\r\n\r\n", data.name(), Title(calibration));
  for (int run = 0; run < data.runs().size(); ++run) {
    // The type text alone decides; whether the run or its disk is selected plays no part.
    if (data.runs()[run].run_type_text != "N") continue;
    const auto curve = data.ReadSubtracted(run);
    if (!curve) return curve.code();
    text += fmt::format("Run{:3} disk {:3}:\r\n", run, data.runs()[run].disk);
    for (const RegionDose& region : ComputeRegionDoses(calibration.record, curve->values))
      text += RegionDoseLine("ROI ", region) + "\r\n";
    text += "\r\n";
  }
  // The form feed ends the printed page.
  return text + "\f";
}

}  // namespace

void DosimeterCalibrationMenu(const files::Workspace& workspace, LoadedCalibration& calibration) {
  ui::Console& console = workspace.console;
  const ui::Menu menu{
      6,
      4,
      {{'G', "G(et calibration data from file"}, {'C', "C(ompute and print solutions"}, {'E', "E(xit"}}};
  for (;;) {
    console.ClearScreen();
    if (calibration) console.WriteAt(calibration->name, 11, 1);
    ui::DrawFrame(console, {1, 1, 50, 7}, calibration ? Title(*calibration) : "No dosimeter data loaded!");
    const char key = ui::RunMenu(console, menu);
    if (key == 'E') return;
    // The result can be ignored: the next pass of the loop shows whichever calibration is then in
    // force.
    if (key == 'G') LoadCalibrationFile(workspace, calibration, "click");
    if (key == 'C' && calibration) PrintReport(workspace, DosimeterReport(workspace.data, *calibration));
  }
}

}  // namespace ostrabel::processing
