/*
 * Asks for the form of the data, builds one table of integrals as text and passes it to the
 * caller's delivery function. Outside the regenerative mode the table has a row for each marked
 * run, with the regions set for TL or for OSL. In that mode the marks stand for disks: raw data
 * are summed over the SAR windows, and subtracted data go through ExportSarData. A failed read
 * travels through the same path as a finished table, so the delivery function gets to report it.
 */
#include "processing/reports/roi_integrals.h"

#include <fmt/core.h>

#include <vector>

#include "processing/reports/sar_export.h"
#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::processing {
namespace {

using records::ChannelRange;
using records::CurveRecord;
using records::FormatFixed;
using records::kPointSpacing;
using Regions = std::vector<ChannelRange>;

constexpr std::string_view kTitle = "INTEGRATE";

/// The 110 C peak, by which TL test doses are read, lies between these points,
constexpr int kBelowTestDosePeak = 10;
// TestDoseRegion takes both bounds as exclusive: a region of 12 to 35 is accepted, but one that
// starts at 10 or ends at 40 is not.
constexpr int kAboveTestDosePeak = 40;
/// and this is its region in a profile that has none there.
constexpr ChannelRange kTestDosePeak = {14, 30};

Regions RegionsInUse(const records::RoiTable& table) {
  Regions regions;
  for (const records::Roi& roi : table) {
    if (roi.in_use()) regions.push_back({roi.lower, roi.upper});
  }
  return regions;
}

ChannelRange TestDoseRegion(const records::RoiTable& table) {
  for (const ChannelRange& region : RegionsInUse(table)) {
    if (region.first > kBelowTestDosePeak && region.last < kAboveTestDosePeak) return region;
  }
  return kTestDosePeak;
}

// A window whose last channel is 0 counts as unset and gets no column. Header and rows must be
// given the same list, or the columns would not match.
Regions WindowsInUse(const records::WindowChannels& channels) {
  Regions windows = {channels.luminescence, channels.background, channels.tail};
  std::erase_if(windows, [](const ChannelRange& window) { return window.last == 0; });
  return windows;
}

std::string HeaderLine(const Regions& tl, const Regions& osl) {
  std::string line = R"("" "" "disk" "dose")";
  for (const auto& [first, last] : tl)
    line += fmt::format(R"( "{:3}-{:3}C")", first * kPointSpacing, last * kPointSpacing);
  for (const auto& [first, last] : osl) line += fmt::format(R"( "Ch{:3}-{:3}")", first, last);
  return line + "\r\n";
}

// If a record holds several irradiations, the last in this order with a time wins: alpha before
// beta, beta before gamma. The doses are not added up, and with none given the dose is 0.
std::string RowHead(int run, const CurveRecord& record) {
  double dose = 0;
  for (const records::Irradiation* given : {&record.gamma, &record.beta, &record.alpha}) {
    if (given->time > 0) dose = given->dose();
  }
  return fmt::format("{:10}{:3} {}", run, record.disk, FormatFixed(dose, 0, 2));
}

// An asterisk marks a region that reaches beyond the last point measured. For a curve that ends at
// point 80, a region of 70 to 90 is marked, while one of 70 to 80 gets a blank.
std::string Integrals(const Regions& regions, const records::Curve& values, int last_point) {
  std::string text;
  for (const ChannelRange& region : regions)
    text += FormatFixed(SumOfChannels(values, region), 9, 0) + (last_point < region.last ? '*' : ' ');
  return text;
}

std::string RowEnd(const CurveRecord& record) { return "  " + record.remark + "\r\n"; }

Report IntegralsByRun(const files::Workspace& workspace, const records::RunSelection& marks, CurveForm form) {
  const files::DataFileSet& data = workspace.data;
  const bool osl = workspace.mode.osl_data;
  const records::OslParameterBlock& block = workspace.parameters.osl_block;
  const Regions regions = RegionsInUse(osl ? block.osl_roi_table : block.tl_roi_table);

  std::string text = osl ? HeaderLine({}, regions) : HeaderLine(regions, {});
  for (int run = 0; run < data.runs().size(); ++run) {
    if (!marks[run]) continue;
    const auto record = data.ReadCurve(run);
    const auto values = ReadCurveValues(data, run, form);
    if (!record || !values) return record ? values.code() : record.code();
    text += RowHead(run, *record) + Integrals(regions, *values, record->last_point) + RowEnd(*record);
  }
  return text;
}

/// Where the test doses are read by TL, each glow curve shares its line with the shine after it.
Report RawIntegralsByDisk(const files::Workspace& workspace, const records::RunSelection& marks) {
  const files::DataFileSet& data = workspace.data;
  const records::RunTable& runs = data.runs();
  // The first run decides for the whole file: if it is a glow curve, test doses are taken to be
  // read by TL.
  const bool paired = !runs.empty() && !runs[0].is_osl();
  const Regions peak = {TestDoseRegion(workspace.parameters.osl_block.tl_roi_table)};
  const Regions windows = WindowsInUse(workspace.parameters.sar_block.channels);

  std::string text = HeaderLine(paired ? peak : Regions(), windows);
  for (int aliquot = 0; aliquot < data.aliquots().size(); ++aliquot) {
    for (int run = 0; marks[aliquot] && run < runs.size(); ++run) {
      if (runs[run].disk != data.aliquots()[aliquot].disk()) continue;
      const auto record = data.ReadCurve(run);
      if (!record) return record.code();
      const bool osl = runs[run].is_osl();
      // In a paired file a glow curve opens the line and leaves it open. The shine after it adds
      // only a blank, its window integrals and the remark that ends the line. This relies on the
      // two following each other among the runs of the disk.
      text += paired && osl ? " " : RowHead(run, *record);
      text += Integrals(osl ? windows : peak, record->points, record->last_point);
      if (!paired || osl) text += RowEnd(*record);
    }
  }
  return text;
}

// A failed report is passed on as it is, so that its error code survives.
Report WithTitle(const files::DataFileSet& data, CurveForm form, const Report& table) {
  if (!table) return table;
  return fmt::format("\"{} region of interest INTEGRALS for file {} by run#, * indicates incomplete\"\r\n{}",
                     form == CurveForm::kRaw ? "RAW" : "SUBT.", data.name(), *table);
}

bool HoldsChannels(const ChannelRange& window) { return window.first >= 1 && window.first <= window.last; }

}  // namespace

void IntegrateByRois(const files::Workspace& workspace, const records::RunSelection& marks,
                     ComputationChannels& channels, const Delivery& deliver) {
  const files::DataFileSet& data = workspace.data;
  const CurveForm form = ChooseRawOrSubtracted(workspace.console, kTitle);
  const auto send = [&](const Report& table) { return deliver(WithTitle(data, form, table)); };
  // The file's first record says whether its regions are those of TL or of OSL, whatever runs are chosen.
  if (!data.runs().empty())
    workspace.mode.osl_data = data.runs()[0].is_osl() || workspace.mode.regenerative();
  // The mode set above has to be in place by now, because IntegralsByRun picks its region table
  // and header by it.
  if (!workspace.mode.regenerative()) {
    send(IntegralsByRun(workspace, marks, form));
  } else if (form == CurveForm::kRaw) {
    send(RawIntegralsByDisk(workspace, marks));
  } else {
    // The channels must be set before the windows are checked and before the export sums over
    // them.
    SetComputationChannels(data, workspace.parameters, channels);
    if (!HoldsChannels(channels.luminescence) || !HoldsChannels(channels.background))
      return ui::ShowNotice(workspace.console, kTitle, "A SAR window covers no channel of these curves.");
    // The count is of the marked disks and is shown only if the delivery succeeded.
    if (send(ExportSarData(data, marks, channels)))
      ShowTransferred(workspace.console, marks.count(), "disks");
  }
}

CurveForm ChooseRawOrSubtracted(ui::Console& console, std::string_view title) {
  ui::DrawFrame(console, {1, 1, 26, 6}, title);
  console.WriteAt("Transfer:  ", 3, 3);
  const char key = ui::RunMenu(console, {14, 3, {{'R', "R(aw"}, {'S', "S(ubtracted"}}, 'R'});
  return key == 'S' ? CurveForm::kSubtracted : CurveForm::kRaw;
}

void ShowTransferred(ui::Console& console, std::size_t count, std::string_view what) {
  console.WriteAt(fmt::format("{} {} transferred. hit any key to continue", count, what), 14, 13);
  console.WaitClickOrKey();
}

}  // namespace ostrabel::processing
