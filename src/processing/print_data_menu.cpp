/*
 * Shows a menu again and again and hands each key to a report, a transfer or a calibration screen,
 * until E returns. Additive mode changes the course in several places: the items that need curves
 * are blanked, and record numbers refer to aliquots instead of runs. The helpers take the open
 * file and the mode from the workspace, and what they produce for paper goes through PrintReport.
 */
#include "processing/print_data_menu.h"

#include <fmt/core.h>

#include "files/data/synopsis.h"
#include "processing/dosimetry/dosimeter_menu.h"
#include "processing/file_errors.h"
#include "processing/reports/curve_reports.h"
#include "processing/reports/file_synopsis.h"
#include "processing/reports/roi_integrals.h"
#include "processing/reports/second_glow.h"
#include "processing/transfer/ascii_transfer.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::processing {
namespace {

constexpr std::string_view kTitle = " PRINT DATA ";
/// The items that need curves, which additive data do not have.
constexpr std::string_view kCurveKeys = "INC";

char ShowPrintDataMenu(ui::Console& console, bool additive) {
  console.ClearScreen();
  ui::DrawFrame(console, {7, 5, 40, 15}, kTitle);
  ui::Menu menu{12,
                7,
                {{'R', "R(aw data"},
                 {'S', "S(ubtracted data"},
                 {'I', "I(ntegrate all curves by ROIs"},
                 {'N', "N(ormalization data"},
                 {'P', "P(age Printer"},
                 {'D', "D(isplay file synopsis"},
                 {'F', "F(ile synopsis print"},
                 {'T', "T(ransfer to ASCII file"},
                 {'C', "C(alibrate Dosimeters"},
                 {'E', "E(xit"}}};
  for (ui::MenuItem& item : menu.items) {
    // Overwritten with an empty item, not erased, since erasing would upset the loop that is still
    // going over the items.
    if (additive && records::Contains(kCurveKeys, item.key)) item = {};
  }
  return ui::RunMenu(console, menu);
}

// Asks again until the number lies in 0..count-1, so with 12 records 0 to 11 are taken. The count
// must be above 0, or no answer could end the loop.
int AskRecord(ui::Console& console, CurveForm form, int count) {
  for (;;) {
    ui::ClearRect(console, {13, 17, 32, 1});
    console.GotoXY(13, 17);
    console.Write(fmt::format("{} enter rec#: ", form == CurveForm::kRaw ? "RAW:" : "SUBT:"));
    const std::optional<int> record = ui::ReadInteger(console, ui::Entry::kLine);
    if (record && *record >= 0 && *record < count) return *record;
  }
}

void PrintRunCurve(const files::Workspace& workspace, CurveForm form) {
  ui::Console& console = workspace.console;
  const files::DataFileSet& data = workspace.data;
  const bool additive = workspace.mode.additive();
  const int count = additive ? data.aliquots().size() : data.runs().size();
  // Has to come before AskRecord, which could accept no number for an empty file.
  if (count == 0) return ui::ShowNotice(console, kTitle, "File has no records.");
  const int record = AskRecord(console, form, count);
  // The test for additive data comes first because the record is then an aliquot number and must
  // not be looked up among the runs. A background run is turned down only for the subtracted form;
  // its raw curve can be printed.
  if (!additive && form == CurveForm::kSubtracted && data.runs()[record].is_background()) {
    console.WriteAt("Bad run#, was BG", 18, 13);
    return console.WaitKey();
  }
  // Both report functions take the same arguments, so the condition picks the function and the
  // call follows.
  PrintReport(workspace, (additive ? AliquotCurveReport : RunCurveReport)(data, record, form));
}

/// What the picker would list.
records::RunSelection AllCurves(const files::Workspace& workspace) {
  // The marks are numbered by aliquot for regenerative data and by run for the rest.
  if (workspace.mode.regenerative()) return workspace.data.aliquots().ValidEntries();
  records::RunSelection marks;
  for (int run = 0; run < workspace.data.runs().size(); ++run)
    marks[run] = workspace.data.runs()[run].is_analysed();
  return marks;
}

void PrintIntegrals(const files::Workspace& workspace, ComputationChannels& channels) {
  IntegrateByRois(workspace, AllCurves(workspace), channels, [&](Report report) {
    // The indent goes before the first line only. A report that failed has no text to indent and
    // is passed on as it is, so that PrintReport gets to see the failure.
    if (report) report->insert(0, "   ");
    return PrintReport(workspace, report, Lettering::kCondensedPage);
  });
}

void DisplaySynopsis(const files::Workspace& workspace) {
  if (workspace.mode.single_aliquot()) {
    // The aliquot table is rebuilt before the synopsis of single-aliquot data; if that fails, the
    // error is shown in place of the synopsis.
    const platform::IoCode code = workspace.data.RebuildAliquotTable();
    if (Failed(code)) return ShowReadError(workspace.console, code);
  }
  files::ShowSynopsisOfFile(workspace);
}

}  // namespace

void PrintDataMenu(const files::Workspace& workspace, ComputationChannels& channels,
                   LoadedCalibration& calibration) {
  // Read once for the whole loop, while PrintRunCurve looks at the mode again on each call.
  const bool additive = workspace.mode.additive();
  for (;;) {
    switch (ShowPrintDataMenu(workspace.console, additive)) {
      case 'R':
        PrintRunCurve(workspace, CurveForm::kRaw);
        break;
      case 'S':
        PrintRunCurve(workspace, CurveForm::kSubtracted);
        break;
      case 'I':
        PrintIntegrals(workspace, channels);
        break;
      case 'N':
        SecondGlowNormalize(workspace);
        break;
      case 'P':
        // The whole report is one form feed, which moves the printer on to a new page.
        PrintReport(workspace, std::string("\f"));
        break;
      case 'D':
        DisplaySynopsis(workspace);
        break;
      case 'F':
        additive ? PrintAliquotSynopsis(workspace) : PrintFileSynopsis(workspace);
        break;
      case 'T':
        TransferToAscii(workspace, channels);
        break;
      case 'C':
        DosimeterCalibrationMenu(workspace, calibration);
        break;
      case 'E':
        return;
    }
  }
}

}  // namespace ostrabel::processing
