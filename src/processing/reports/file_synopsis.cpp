/*
 * Builds the synopsis of the open file as one text and hands it to PrintReport in condensed
 * lettering. A curve file gets its lines from SynopsisLines, run by run. An additive file gets one
 * description of the measurement, taken from a single representative record, and then two lists
 * that part the dosed disks from the correction disks.
 */
#include "processing/reports/file_synopsis.h"

#include <fmt/core.h>

#include <algorithm>

#include "files/data/synopsis_lines.h"
#include "processing/reports/printout.h"
#include "records/numbers.h"
#include "records/osl_parameter_block.h"
#include "ui/messages.h"

namespace ostrabel::processing {
namespace {

using files::AliquotEntry;
using records::FormatFixed;

// The power setting that counts as 100 percent: a setting of 128 is printed as 50.2%max.
constexpr double kFullPower = 255;

std::string Heading(const files::DataFileSet& data) {
  return "\r\n\r\n\r\n\r\n\r\n" + files::SynopsisTitle(data.path());
}

std::string MeasurementText(const records::AliquotRecord& record) {
  const std::string light = record.light_source == records::kInfraredSource
                                ? fmt::format(" {} {}%max", record.light_source_text,
                                              FormatFixed(record.power * 100 / kFullPower, 0, 1))
                                : fmt::format("OSL {}nm", record.light_source_text);
  return fmt::format("{}sec {} shine at {}C and pre-heated at {}C for {}sec \r\n",
                     FormatFixed(record.time_bases.TotalSeconds(), 0, 2), light,
                     record.time_bases.sample_temperature, record.preheat_temperature, record.preheat_time) +
         fmt::format("irradiated on {} with {}{} {} source\r\n\r\n",
                     FormatPackedDate(record.irradiation_date), FormatFixed(record.irradiation.rate, 0, 4),
                     record.irradiation.unit, record.irradiation.isotope);
}

// The first column is the index in the whole table, not a count within the list. If entry 1 of
// three is a correction disk, the dosed list shows 0 and 2.
std::string DiskList(const files::AliquotTable& table, bool zero_dose) {
  std::string text = "rec# dsk#  turns  remark\r\n";
  for (int index = 0; index < table.size(); ++index) {
    const AliquotEntry& entry = table[index];
    if (entry.zero_dose != zero_dose) continue;
    text += fmt::format("{:3}{:5}{:7}   {}\r\n", index, entry.disk(), entry.group.run_count,
                        entry.valid ? "valid" : "not valid");
  }
  return text;
}

Report AliquotSynopsis(const files::DataFileSet& data) {
  const files::AliquotTable& table = data.aliquots();
  // Without this return, back() below would be called on an empty table.
  if (table.entries.empty()) return Heading(data) + "File has no records.\r\n";

  // One run stands for all: the first that was dosed, if there is one.
  const auto dosed_disk = std::ranges::find(table.entries, false, &AliquotEntry::zero_dose);
  // When there are correction disks only, the last entry of the table stands in.
  const AliquotEntry& disk = dosed_disk == table.entries.end() ? table.entries.back() : *dosed_disk;
  const std::vector<files::AliquotRun>& runs = disk.group.runs;
  const auto dosed_run =
      std::ranges::find_if(runs, [](const files::AliquotRun& run) { return run.dose != 0; });
  // An undosed run is used only if the disk has no other. The disk must have at least one run,
  // since front() is taken then.
  const auto record = data.ReadAliquot((dosed_run == runs.end() ? runs.front() : *dosed_run).record_number);
  if (!record) return record.code();

  return Heading(data) + MeasurementText(*record) + "Dosed disks " +
         (disk.zero_dose ? "" : "(with doses: " + disk.dose_text + ")") + "\r\n" + DiskList(table, false) +
         "\r\nCorrection disks\r\n" + DiskList(table, true);
}

}  // namespace

// A record that cannot be read ends the list but not the printout: after the notice, the lines
// gathered so far are still printed. PrintAliquotSynopsis differs, as there a failed read replaces
// the whole text and PrintReport tells the operator.
void PrintFileSynopsis(const files::Workspace& workspace) {
  const files::DataFileSet& data = workspace.data;
  std::string text = Heading(data);
  for (int run = 0; run < data.runs().size(); ++run) {
    const auto record = data.ReadCurve(run);
    if (!record) {
      ui::ShowNotice(workspace.console, "SYNOPSIS",
                     fmt::format("ERROR IN READING RECORD {:3} hit key or Click", run));
      break;
    }
    text += files::SynopsisLines(run, *record, data.runs()[run], files::SynopsisSpacing::kWide);
  }
  PrintReport(workspace, text + "\f", Lettering::kCondensed);
}

void PrintAliquotSynopsis(const files::Workspace& workspace) {
  PrintReport(workspace, AliquotSynopsis(workspace.data), Lettering::kCondensed);
}

}  // namespace ostrabel::processing
