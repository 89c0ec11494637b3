#include "acquisition/program/control_records.h"

#include <fmt/core.h>

#include <chrono>

#include "acquisition/data_file/file_commands.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/operations/irradiation.h"
#include "acquisition/operations/watches.h"
#include "programs/batch/data_file_record.h"
#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

constexpr std::chrono::seconds kBetweenCalls{10};
constexpr int kBeepsPerCall = 4;
constexpr std::string_view kDiskRemark = "disk#";

/// The pause stands higher on the screen than the messages of the bottom line.
graphics::Point PausePlace(const graphics::PlotLayout& layout) {
  return {layout.plot_left, layout.max_y - layout.TextHeights(1.5)};
}

void ShowPauseMessage(Station& station, std::string_view message) {
  if (station.graphics.TextModeActive()) return station.console.WriteAt(message, 25, 20);
  graphics::Plot& plot = station.graphics.plot();
  plot.FullViewport().Text(PausePlace(plot.layout()), message, plot.colours().text);
}

void ClearPauseMessage(Station& station, std::string_view message) {
  if (station.graphics.TextModeActive())
    return station.console.WriteAt(std::string(message.size(), ' '), 25, 20);
  graphics::Plot& plot = station.graphics.plot();
  // Clearing the bottom line alone would leave the top of the letters standing, and a clearing no wider
  // than the message keeps the axis labels beside it, whose last row it shares.
  const graphics::Point place = PausePlace(plot.layout());
  plot.Clear(place, {place.x + plot.FullViewport().TextWidth(message) - 1, plot.layout().bottom_line_y()});
  plot.ClearBottomLine();
}

/// False when the operator aborts.
bool OperatorPause(Station& station, std::string_view request, bool loads_disks) {
  ui::Console& console = station.console;
  // Nobody changes the disks under an open source: a dose that the reader is finishing goes to the old disk.
  if (loads_disks && !WaitForDoseEnd(station, AcquisitionWatch(station))) return false;
  const std::string message = fmt::format("{} and press any key ('A' - Aborts)", request);
  ShowPauseMessage(station, message);
  console.FlushKeys();
  for (platform::Instant next_call = console.clock().Now(); !console.KeyWaiting();) {
    if (console.clock().Now() < next_call) {
      console.machine().Wait(platform::WakeOn::kInput, next_call);
      continue;
    }
    next_call = console.clock().Now() + kBetweenCalls;
    for (int beep = 0; beep < kBeepsPerCall; ++beep) console.Beep();
  }
  const bool aborted = console.GetKey() == 'A';
  console.FlushKeys();
  ClearPauseMessage(station, message);
  if (loads_disks && !aborted) {
    // Nothing has been done to fresh disks, whatever a step broken off had given the disk of its place.
    station.step_progress = {};
    if (station.instruments.fresh_disks_loaded) station.instruments.fresh_disks_loaded();
  }
  console.SetLastKey('!');
  // What the reader reported while the platter was changed is out of date.
  station.link().FlushPort();
  return !aborted;
}

/// False when the run cannot go on.
bool TakeFileRecord(Station& station, int slot) {
  std::string& directory = station.parameters().data_directory;
  const auto target = programs::DataFileAt(station.table.records(), slot, directory);
  if (!target) {
    StopRunWithMessage(station, fmt::format("Program run {} does not name a legal data file.", slot));
    return false;
  }
  EndFileWithEof(station);
  if (station.abort_take) return false;
  directory = target->directory;
  station.data_file_name = target->name + std::string(DataExtension(station.mode.data_kind()));
  station.auto_open_pending = true;
  return true;
}

}  // namespace

NextStep TakeControlRecords(Station& station, bool form_feed) {
  programs::BatchTable& table = station.table;
  for (int& slot = table.program_run_index; table.Holds(slot);) {
    station.step = table[slot];
    if (IsRunRecord(station.step)) return NextStep::kRun;
    const bool names_file = IsDataFileRecord(station.step);
    if (!(names_file ? TakeFileRecord(station, slot)
                     : OperatorPause(station, station.step.remark.substr(1), IsLoadPause(station.step))))
      break;
    // Each data file starts on a page of its own; a pause keeps to the page.
    if (form_feed && names_file && slot > 0) PrintFormFeed(station);
    ++slot;
    // A file that no run goes into is not opened.
    if (names_file && !(table.Holds(slot) && IsDataFileRecord(table[slot]))) return NextStep::kNewFile;
    // The new platter has other grains.
    station.grains.Clear();
  }
  station.abort_run = true;
  return NextStep::kStop;
}

bool ProgramNamesItsFile(const programs::BatchTable& table) {
  return table.program_loaded && !table.empty() && IsDataFileRecord(table[0]);
}

int DiskNumberOf(const Station& station, const records::BatchRecord& run) {
  int disk = station.disk_offset + run.position;
  if (station.script_run_active && run.remark.starts_with(kDiskRemark)) {
    disk = records::StrToLong(std::string_view(run.remark).substr(kDiskRemark.size())).value_or(disk);
  }
  // The QX55 counts its positions from 1.
  return station.system_type() == records::SystemType::kQX55 ? disk - 1 : disk;
}

}  // namespace ostrabel::acquisition
