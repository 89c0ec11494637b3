// The menu that takes a background off the short shines of the single-aliquot additive method.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "processing/subtraction/shine_screen.h"
#include "processing/subtraction/subtract_curves.h"
#include "records/numbers.h"
#include "ui/messages.h"

namespace ostrabel::processing {
namespace {

using files::AliquotGroup;
using records::FormatFixed;

struct SaaParms {
  /// Its shine time and background rate serve the whole file.
  std::optional<records::AliquotRecord> first_measurement;
  /// Every disk ends with a background shine.
  bool has_measured_bgd = true;
  /// The rate of that shine, for the disks where it took any time.
  std::map<int, double> disk_bgd;
};

platform::IoResult<SaaParms> LoadSaaParms(const files::DataFileSet& data) {
  SaaParms parms;
  for (const files::AliquotEntry& entry : data.aliquots().entries) {
    const std::vector<files::AliquotRun>& runs = entry.group.runs;
    const auto measurement = std::ranges::find_if(runs, &files::AliquotRun::measurement);
    if (!parms.first_measurement && measurement != runs.end()) {
      const auto record = data.ReadAliquot(measurement->record_number);
      if (!record) return record.code();
      parms.first_measurement = *record;
    }
    const auto last = data.ReadAliquot(runs.back().record_number);
    if (!last) return last.code();
    if (last->measurement) parms.has_measured_bgd = false;
    // The background shine's counts are of all its points, kept on a curve or not.
    if (const double seconds = last->time_bases.RecordedSeconds(); seconds > 0)
      parms.disk_bgd[entry.disk()] = last->signal() / seconds;
  }
  return parms;
}

ShineScreen ScreenOf(const files::DataFileSet& data, const SaaParms& parms) {
  const records::AliquotRecord& shown = *parms.first_measurement;
  const std::string name = data.name();
  return {
      .menu_title = " SAA OSL BG SUBTRACTION ",
      .stored_item = "Re-subtract from device BG info",
      .measured_item = parms.has_measured_bgd ? "Subtract measured disk BGD" : "",
      .parms_title = "SAA OSL PARMS FOR " + name.substr(0, name.find('.')),
      .count_line = fmt::format("{:3} disks in file", data.aliquots().size()),
      .background_line = "device BG = " + FormatFixed(shown.time_bases.background_rate(), 6, 1) + " cts/sec",
      .time_bases = shown.time_bases,
      .light_source = shown.light_source,
      .power = shown.power * 100.0 / 255};
}

/// Nothing when the operator abandons the dialog.
DiskRate AskRate(ui::Console& console, char key, const SaaParms& parms) {
  if (key == 'S') {
    return [&rates = parms.disk_bgd](const AliquotGroup& group) {
      return rates.contains(group.disk) ? std::optional(rates.at(group.disk)) : std::nullopt;
    };
  }
  const std::optional<double> rate =
      key == 'R' ? parms.first_measurement->time_bases.background_rate() : EnterManualBg(console);
  if (!rate) return {};
  return [rate](const AliquotGroup&) { return rate; };
}

}  // namespace

void SaaSubtractMenu(const files::Workspace& workspace) {
  ui::Console& console = workspace.console;
  files::DataFileSet& data = workspace.data;
  const auto parms = LoadSaaParms(data);
  if (!parms) return ShowReadError(console, parms.code());
  if (!parms->first_measurement)
    return ui::ShowNotice(console, "Nothing to subtract", "This file holds no measurement.");
  if (const int left_out = data.aliquots().disks_left_out; left_out > 0)
    ui::ShowNotice(console, "Not subtracted", fmt::format("{} disk(s) left out of the disk list.", left_out));

  const auto has_disk = [&](int disk) {
    return std::ranges::count(data.aliquots().entries, disk, &files::AliquotEntry::disk) > 0;
  };
  for (;;) {
    const char key = ChooseShineSubtraction(console, ScreenOf(data, *parms), workspace.parameters);
    if (key == 'E') return;
    const DiskRate rate_of = AskRate(console, key, *parms);
    if (!rate_of) continue;
    const std::optional<PassScope> scope = key == 'M' ? AskPassScope(console, "disk", has_disk) : PassScope{};
    if (!scope) continue;

    const PassResult result =
        SaaSubtractPass(data, scope->single, parms->first_measurement->time_bases.TotalSeconds(), rate_of,
                        [&, count = 0](const SubtractedRun&) mutable { ShowPassDot(console, count++); });
    if (!result.done.empty()) console.WriteAt(FormatFixed(result.done.back().background, 8, 1), 17, 1);
    // A read error ends a manual pass alone; the Compute menu still ends once this one does.
    if (!ShowPass(console, result, "disk") && (key != 'M' || result.failure->writing)) return;
    if (key == 'S') {
      console.WriteAt("BGD subtraction completed. ", 15, 2);
      console.machine().Delay(std::chrono::seconds(1));
    }
  }
}

}  // namespace ostrabel::processing
