/*
 * Puts the questions and reports of normalization on the text screen: how well another file covers
 * the disks, which disks take part, the limits of integration, the spread of the factors and
 * whether to save. No factors are computed here. The functions return the operator's answer,
 * except that ReviewNormInfo flips the deselected flags in the caller's NormMaps. A review can
 * leave no disk selected, while EnterNormLimits needs at least one, so the selection has to be
 * tested between the two.
 */
#include "processing/normalization/norm_dialogs.h"

#include <fmt/core.h>

#include <algorithm>

#include "processing/normalization/disk_grid.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"

namespace ostrabel::processing {
namespace {

using records::ChannelRange;

constexpr ui::Attribute kRed = 4;

std::string SourceLine(const std::string& name) { return "Normalization data from file " + name; }

// The checks go from the least known to the most: a disk without a regular run gets one plain
// line, one without a source run gets its number and a red note, and only then is the kind of
// source named.
void DrawNormInfo(ui::Console& console, const DiskNorm& norm, int disk, GridCell cell) {
  if (!norm.regular_run) return console.WriteAt(fmt::format(" no disk {}", disk), cell.row, cell.col);
  const ui::Attribute attribute = norm.selected() ? ui::kReverse : ui::kNormal;
  console.WriteAttrAt(fmt::format("{:3}: ", disk), cell.row, cell.col, attribute);
  if (!norm.source_run) return console.WriteAttrAt("no norm data", cell.row, cell.col + 5, kRed);
  // The offset of 5 is the width of the number, padded to three digits, with its colon and space.
  console.WriteAttrAt(norm.norm_record ? "norm record" : "regular curve", cell.row, cell.col + 5, attribute);
}

/// The limits are typed in degrees C for TL, and in channels for OSL.
struct LimitScale {
  int unit;  ///< In one point.
  int first_point;
  int last_point;
  const char* suffix;
};

/// Escape keeps the limit.
void EditLimit(ui::Console& console, int row, const LimitScale& scale, int& limit) {
  // Text that is not a number beeps and opens the editor again with the old limit in it.
  while (const auto text = ui::EditLine(console, row, 31, 10, records::IntToStr(limit))) {
    if (const std::optional<int> typed = records::StrToLong(*text)) {
      // The division rounds down to a whole point before the range is applied. With a unit of 2
      // and points 1 to 200, typing 155 gives point 77 and so 154, and typing 900 gives 400. If
      // the last point lies below the first, the first wins.
      limit = std::max(scale.first_point, std::min(*typed / scale.unit, scale.last_point)) * scale.unit;
      return;
    }
    console.Beep();
  }
}

}  // namespace

void ShowNoData(ui::Console& console) {
  console.ClearScreen();
  console.WriteAt("No data to display... Press any key.", 10, 20);
  console.WaitClickOrKey();
}

bool ReportNormCoverage(ui::Console& console, const NormCoverage& coverage, const std::string& other_name) {
  console.ClearScreen();
  ui::DrawFrame(console, {16, 6, 54, 12}, SourceLine(other_name));
  if (coverage.all_norm_records()) {
    console.WriteAt("File has norm records for required disks ", 8, 18);
  } else {
    console.WriteAt("File hasn't norm records for required disks ", 8, 18);
    console.WriteAt(coverage.all_curves() ? "File has curves for required disks "
                                          : "Normalization is not possible with this file",
                    9, 18);
  }
  if (!coverage.all_curves()) {
    const std::string missing =
        fmt::format(" {} disk{} missing ", coverage.missing, coverage.missing > 1 ? "s" : "");
    // Places the note by its length so that it ends in column 66: " 3 disks missing " has 17
    // characters and starts in column 50.
    console.WriteAttrAt(missing, 10, 67 - static_cast<int>(missing.size()), ui::kReverse);
  }
  // Any answer other than R counts as accepting.
  return ui::ChooseItem(console, {19, 12, {{'R', "R(eview norm info"}, {}, {'A', "A(ccept and exit"}}}) ==
         'R';
}

void ReviewNormInfo(ui::Console& console, NormMaps& maps, const std::string& own_name,
                    const std::string& other_name) {
  // Taken once, to find out whether there is anything to show and where the grid starts. Toggling
  // disks later does not change this list.
  const std::vector<int> selected = maps.SelectedDisks();
  if (selected.empty()) return ShowNoData(console);
  // The callbacks hold the maps by reference, so a toggled disk shows its new state when
  // RunDiskGrid redraws the page after the event.
  const DiskGrid grid = {
      .heading = records::PadLeft("normalization data from file " + other_name, platform::kColumns),
      .title = "Normalization info for file " + own_name,
      .hints = {"Highlighted numbers are selected for normalization",
                "Use cursor keys and <space> or click to toggle selection"},
      .draw = [&](int disk, GridCell cell, bool) { DrawNormInfo(console, maps.disks[disk], disk, cell); },
      .action = [&](int disk, GridCell) { maps.disks[disk].deselected = !maps.disks[disk].deselected; }};
  RunDiskGrid(console, grid, selected.front());
}

ChannelRange EnterNormLimits(ui::Console& console, const files::DataFileSet& source, const NormMaps& maps,
                             const records::SystemParameters& parameters) {
  // The first selected disk decides for all of them whether limits are in channels or degrees. An
  // empty selection would make front() undefined, and a disk without a source run would make
  // value() throw.
  const bool osl = source.runs()[maps.disks[maps.SelectedDisks().front()].source_run.value()].is_osl();
  LimitScale scale = {osl ? 1 : records::kPointSpacing, records::SubtractedRecord::FirstPoint(osl),
                      records::kLastPoint, osl ? " Ch" : "C"};
  // The shortest source curve sets the upper end, so that the limits stay within the points of
  // each one. Deselected disks with a source count too.
  for (const DiskNorm& disk : maps.disks) {
    if (disk.source_run)
      scale.last_point = std::min(scale.last_point, source.runs()[*disk.source_run].subtracted_length);
  }
  const int maximum = scale.last_point * scale.unit;
  int lower = osl ? 1 : parameters.tl_integral_low;
  // The stored TL limit may lie beyond the shortest curve. With a last point of 200 and a unit of
  // 2 the maximum is 400, and a stored 450 is cut to that.
  int upper = osl ? maximum : std::min(parameters.tl_integral_high, maximum);

  // The menu is built anew in each round so that its labels show the limits as last edited.
  for (char key = ui::kNoKey; key != 'E';) {
    console.ClearScreen();
    ui::DrawFrame(console, {15, 7, 51, 16}, "Normalization");
    console.WriteAt(SourceLine(source.name()), 8, 17);
    console.WriteAt("Enter limits for integrating", 9, 17);
    console.WriteAt("normalization curves", 10, 17);
    key = ui::RunMenu(console, {17,
                                12,
                                {{'L', fmt::format("L(ower limit  {:4}{}", lower, scale.suffix)},
                                 {'U', fmt::format("U(pper limit  {:4}{}", upper, scale.suffix)},
                                 {},
                                 {'E', "E(xit"}}});
    // The editor is given fixed rows for the two limits, which have to be changed along with the
    // menu's position.
    if (key == 'L') EditLimit(console, 12, scale, lower);
    if (key == 'U') EditLimit(console, 13, scale, upper);
  }
  // The limits may be entered in either order and are sorted only here, on the way back to points:
  // 300 and 150 with a unit of 2 return 75 to 150.
  return {std::min(lower, upper) / scale.unit, std::max(lower, upper) / scale.unit};
}

void ShowFactorStatistics(ui::Console& console, const FactorStatistics& statistics) {
  const ui::Overlay overlay(console);
  ui::DrawFrame(console, {19, 3, 60, 19}, "Statistical data");
  console.text().SetWindow({22, 6, 56, 15});
  console.WriteAt("Statistics for logarithms of normalization factors", 2, 2);
  console.GotoXY(2, 4);
  console.WriteLine(fmt::format("number of factors {}", statistics.count));
  console.WriteLine(" average value  " + records::FormatFixed(statistics.mean, 0, 3));
  console.WriteLine(" standard dev.  " + records::FormatFixed(statistics.deviation, 0, 3));
  console.WriteLine(" number of factors ");
  // The first outside count includes the factors beyond 2 and 3 deviations, so subtracting it
  // alone gives those within. For 20 factors with outside counts of 5, 1 and 0, the lines read 15,
  // 5, 1 and 0.
  console.WriteLine(fmt::format("  within  +/- 1sd (68%)  {}", statistics.count - statistics.outside[0]));
  console.WriteLine(fmt::format("  outside +/- 1sd (32%)  {}", statistics.outside[0]));
  console.WriteLine(fmt::format("  outside +/- 2sd ( 5%)  {}", statistics.outside[1]));
  console.WriteLine(fmt::format("  outside +/- 3sd (.3%)  {}", statistics.outside[2]));
  console.WriteLine(statistics.outliers.empty() ? "" : " list of outliers (disk numbers)");
  for (const int disk : statistics.outliers) console.Write(fmt::format(" {}", disk));
  console.WriteLine();
  console.Write(" Press any key to leave...");
  console.WaitClickOrKey();
}

// Only N means saving; any other answer leaves the curves as they are.
bool AskToSaveFactors(ui::Console& console) {
  ui::DrawFrame(console, {21, 10, 40, 10}, "Saving data");
  console.WriteAt("Normalization factors have changed", 12, 23);
  const ui::Menu menu = {
      25, 14, {{'N', "N(ormalize and save curves"}, {}, {'E', "E(xit w/o changing curves"}}};
  return ui::ChooseItem(console, menu) == 'N';
}

}  // namespace ostrabel::processing
