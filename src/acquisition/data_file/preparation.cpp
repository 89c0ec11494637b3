#include "acquisition/data_file/preparation.h"

#include <fmt/core.h>

#include <algorithm>

#include "acquisition/batch/continuation.h"
#include "acquisition/data_file/file_commands.h"
#include "acquisition/data_file/file_header.h"
#include "acquisition/data_file/irradiation_date.h"
#include "acquisition/display/display_scale.h"
#include "files/data/open_data_file.h"
#include "files/data/synopsis.h"
#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kHottestRestoredShine = 250;
// The additive method's shines may be held hotter.
constexpr int kHottestRestoredAdditiveShine = 300;

/// Nobody need be at the reader: the program or the normalization has named the file.
bool RunsOnByItself(const Station& station) {
  return station.auto_open_pending ||
         (station.norm_started && station.parameters().irradiator_in_place && !station.mode.additive());
}

void ResetState(Station& station, OpenFile open) {
  files::DataFileSet& data = station.data;
  // What Compute has opened cannot be measured into.
  if (data.is_open() && (!data.measuring() || data.kind() != station.mode.data_kind())) {
    files::TLCloseFile(station.workspace());
  }
  if (open == OpenFile::kLater) station.norm_pending = false;
  station.panel.idle_panel_mode = true;
  station.run_list.Drop();
  // After a break to Compute, the last signal may still be waiting for its background.
  const std::optional<RawRun>& signal = station.curves.last_signal;
  if (!data.is_open() || !signal || signal->next != NextCurve::kOwnBackground) station.curves = {};
  if (data.is_open()) return;
  station.osl_background.last_run.reset();
  station.visited_positions.reset();
}

void SetRunKind(Station& station) {
  const bool osl = station.parameters().osl_data_mode || station.mode.additive();
  const int source = std::clamp(station.osl_block().light_source, 0, records::kInfraredSource);
  const int kind = osl ? records::kFirstOslRunKind + source : records::kTlRunKind;
  records::CurveRecord& record = station.data.current_curve();
  // A shine keeps its light power where a glow curve has its heating rate.
  if (!osl && record.run_kind() != kind) record.ramp_rate = station.parameters().ramp_rate;
  record.set_run_kind(kind);
  station.data.current_aliquot().set_run_kind(kind);
}

/// False when the mode does not fit the reader any more.
bool OfferParameters(Station& station) {
  const bool was_automated = station.parameters().automated_system();
  EditParameters(station);
  if (station.parameters().automated_system() != was_automated) return false;
  ui::ShowErrorText(station.console, station.setup.store.LoadPickLists());
  return true;
}

void OpenForMeasuring(Station& station) {
  if (station.data.is_open()) return;
  files::OpenDataFileForMeasuring(station.workspace(), {.batch_size = station.table.size(),
                                                        .add_without_asking = RunsOnByItself(station),
                                                        .name = station.data_file_name});
  if (station.data.is_open() && !station.data.adding_to_file()) station.grains.Clear();
}

template <typename Record>
Record Required(const platform::IoResult<Record>& record) {
  Require(record.code());
  return *record;
}

void RestoreShineSettings(Station& station, int light_source, int temperature, double power_percent,
                          int hottest = kHottestRestoredShine) {
  records::OslParameterBlock& block = station.osl_block();
  block.light_source = light_source;
  block.time_bases.sample_temperature = std::min(temperature, hottest);
  block.power = records::Round(10 * std::clamp(power_percent, 0.0, 100.0));
  station.osl_background.known = true;
}

/// Further shines should be measured as those in the file were.
void RestoreFileState(Station& station) {
  const files::DataFileSet& data = station.data;
  const int last = data.runs().last_run_index();
  if (last < 0) return;
  if (station.mode.additive()) {
    const records::AliquotRecord record = Required(data.ReadAliquot(last));
    RestoreShineSettings(station, record.light_source, record.time_bases.sample_temperature,
                         record.power * 100.0 / 255, kHottestRestoredAdditiveShine);
    return;
  }
  const records::RunEntry& last_run = data.runs()[last];
  station.parameters().osl_data_mode =
      last_run.is_osl() || last_run.categories.Has(records::RunCategory::kRegenerative);
  const auto first_shine = std::ranges::find_if(
      data.runs(), [](const records::RunEntry& run) { return records::IsOslCode(run.selection.kind * 100); });
  if (!station.parameters().osl_data_mode || first_shine == data.runs().end()) return;
  const records::CurveRecord record = Required(data.ReadCurve(first_shine - data.runs().begin()));
  RestoreShineSettings(station, record.run_kind() - records::kFirstOslRunKind,
                       record.time_bases.sample_temperature, record.ramp_rate);
}

void RestoreModularShine(Station& station) {
  if (station.data.runs().empty()) return;
  const records::CurveRecord record = Required(station.data.ReadCurve(station.data.runs().last_run_index()));
  if (!IsOslRecord(record)) return;
  records::OslParameterBlock& block = station.osl_block();
  block.time_bases = record.time_bases;
  RestoreShineSettings(station, block.light_source, record.time_bases.sample_temperature, record.ramp_rate);
  station.osl_background.rates[0] = record.time_bases.background_rate();
}

void PrepareModularFile(Station& station) {
  const bool was_open = station.data.is_open();
  OpenForMeasuring(station);
  if (!station.data.is_open()) return;
  if (!was_open) PrintFileHeader(station);
  station.parameters().osl_data_mode ? RestoreModularShine(station) : void(RestoreLastBackground(station));
  ListFileContents(station);
  SetIrradiationDate(station);
}

bool ProgramFitsFile(const Station& station) {
  const programs::BatchTable& table = station.table;
  const records::RunTable& runs = station.data.runs();
  if (!HasCarousel(station.system_type())) return true;
  int next = table.program_run_index;
  // A regenerative program goes on where the file ends, and does not begin again.
  if (station.mode.regenerative()) next = ContinuationSlot(table.records(), next, runs).value_or(next);
  return runs.size() + table.size() - next <= records::kMaxRuns;
}

void RefuseFile(Station& station) {
  ui::Console& console = station.console;
  ui::DrawFrame(console, {10, 10, 40, 5}, "Warning!");
  console.WriteAt("Batch program will not fit as", 11, 12);
  console.WriteAt("addition to this file.", 12, 12);
  console.WriteAt("Hit a key or click for re-try", 13, 12);
  EndFileWithEof(station);
  console.WaitClickOrKey();
}

/// A regenerative glow file goes on as it stands: no background, header, synopsis or disk numbers of its own.
bool GoesOnAsItStands(const Station& station) {
  return station.mode.regenerative() && !station.parameters().osl_data_mode;
}

/// False when the operator opened no file after all.
bool PrepareSerialFile(Station& station, OpenFile open) {
  for (;;) {
    if (open == OpenFile::kNow) OpenForMeasuring(station);
    if (!station.data.is_open()) return open == OpenFile::kLater;
    if (station.parameters().osl_data_mode || station.mode.regenerative()) RestoreFileState(station);
    if (!GoesOnAsItStands(station)) {
      if (!station.mode.additive()) RestoreLastBackground(station);
      if (open == OpenFile::kNow) PrintFileHeader(station);
      station.norm_pending = false;
    }
    // Even so the program must fit: a night that fills the file stops in the middle of an aliquot's cycles.
    if (station.auto_open_pending || ProgramFitsFile(station)) return true;
    RefuseFile(station);
    if (station.abort_take) return false;
  }
}

void ConfirmFile(Station& station, OpenFile open) {
  files::DataFileSet& data = station.data;
  const bool has_runs = data.runs().size() > 1;
  if (has_runs) ListFileContents(station);
  station.console.ClearScreen();
  if (open == OpenFile::kLater) return SetIrradiationDate(station);

  CheckIrradiationDate(station);
  const bool follows_on = has_runs && station.table.program_run_index == 0;
  station.disk_offset = follows_on ? data.runs()[data.runs().last_run_index()].disk + 1 : 0;
  ConfirmDiskOffset(station);
  if (follows_on || station.disk_offset != 0) data.current_curve().disk = station.disk_offset;
}

}  // namespace

bool CheckProgramFits(Station& station, OpenFile open) {
  ResetState(station, open);
  if (!RunsOnByItself(station) && !OfferParameters(station)) return false;
  station.parameters().display_scale = NormaliseDisplayScale(station.parameters().display_scale);

  if (!station.parameters().automated_system()) {
    PrepareModularFile(station);
  } else if (PrepareSerialFile(station, open) && !RunsOnByItself(station) && !GoesOnAsItStands(station)) {
    ConfirmFile(station, open);
  }
  // Adding to a file has loaded its last run, which may be of the other kind.
  SetRunKind(station);
  StartRunList(station);
  return !station.abort_take;
}

bool RestoreLastBackground(Station& station) {
  const files::DataFileSet& data = station.data;
  station.curves.glow_background.reset();
  // With a record in the companion for every run, no run of the file is a background.
  if (!data.is_open() || data.runs().last_run_index() < 1 ||
      data.runs().SubtractedCount() >= data.runs().size()) {
    return false;
  }
  int run = data.runs().last_run_index();
  while (run >= 0 && !data.runs()[run].is_glow_background()) --run;
  if (run < 0) return false;

  PrintLine(station, fmt::format("Last BG record:{:4}", run));
  RawRun background{run, {}};
  for (int counter = 0; counter < data.counters(); ++counter) {
    // A file that was begun with one detector has no earlier curves of the others.
    const auto record = counter == 0 ? Required(data.ReadCurve(run)) : data.ReadCurve(run, counter);
    background.by_counter.push_back(record ? *record : records::CurveRecord{});
  }
  station.curves.glow_background = std::move(background);
  return true;
}

void ConfirmDiskOffset(Station& station) {
  ui::Console& console = station.console;
  const ui::Overlay overlay(console);
  for (;;) {
    ui::DrawFrame(console, {6, 17, 50, 7}, " NDISK OK? ");
    const std::string question = fmt::format("NDISK in FILE will start at {}. OK?", station.disk_offset);
    if (ui::NoYesBox(console, 8, 19, question, true, ' ') != 'N') return;
    ui::ClearRect(console, {7, 20, 48, 1});
    console.GotoXY(9, 20);
    console.Write("What NDISK to start with ?= ");
    station.disk_offset = ui::ReadInteger(console, ui::Entry::kLine).value_or(station.disk_offset);
  }
}

}  // namespace ostrabel::acquisition
