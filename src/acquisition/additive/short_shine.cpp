/*
 * Carries one shine through from the reader's settings to the stored net signal. MeasureShortShine
 * builds the record, Shine starts the reader and collects the points, and the sums go to the file
 * as one record for each counter. If the background is known and the run is a measurement,
 * SubtractSaaSignal then writes the net signals beside them. The observer hears the running sum of
 * counter 0 during the shine and the final value once the run is stored.
 */
#include "acquisition/additive/short_shine.h"

#include <fmt/core.h>

#include <vector>

#include "acquisition/additive/aliquot_run.h"
#include "acquisition/additive/run_boxes.h"
#include "acquisition/curves/curve_intake.h"
#include "acquisition/curves/run_integrals.h"
#include "acquisition/dialogs/run_dialogs.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/osl/osl_settings.h"
#include "programs/description/run_line.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;
using records::AliquotRecord;
using records::BatchRecord;

// Both the printed settings and the measurement build their record here, from the current aliquot,
// the run and the OSL settings, so the two agree as long as none of these changes in between.
AliquotRecord PrepareSaaRecord(const Station& station, const BatchRecord& run) {
  return BuildAliquotRecord(station.data.current_aliquot(), run, DiskAt(station, run.position),
                            station.osl_block());
}

// Sends the time channels, the temperature and the light path first, and the shine command last,
// once the warm-up time is over and the temperature is steady. False means that a wait was broken
// off; the shine command has then not been sent, though the plate may already be heating.
bool StartShine(Station& station, const AliquotRecord& record, const reader::Watch& watch) {
  reader::ReaderLink& link = station.link();
  const records::OslAttachments& attachments = station.osl_block().attachments;
  const bool infrared = record.light_source == records::kInfraredSource;
  const int temperature = record.time_bases.sample_temperature;
  if (station.system_type() == records::SystemType::kQX80) link.SendCommand(command::kStandardChannelTimes);
  link.SendCommand(command::Channels(record.time_bases.points, command::Spacing::kWide));
  link.SendCommand(command::HoldTemperature(temperature));
  // A light source other than infrared goes through the filter wheel, if there is one, and the
  // wheel must come to rest before anything else is sent. For infrared the beam is only switched
  // to the LEDs, with no wait of its own.
  if (!infrared && attachments.filter_wheel) {
    link.SendCommand(command::kBeamToFilterWheel);
    link.SendCommand(command::Filter(record.light_source));
    if (!WaitBusyCycle(link, watch)) return false;
  }
  if (infrared && attachments.beam_switch_leds) link.SendCommand(command::kBeamToLeds);
  if (!WaitSeconds(link, WarmUpSeconds(temperature), watch) || !WaitForSteadyTemperature(link, watch))
    return false;
  link.SendCommand(command::Shine(command::PowerLevel(record.power),
                                  infrared ? command::Light::kInfrared : command::Light::kOther,
                                  command::Spacing::kWide));
  return true;
}

// Each sum takes at least nine columns, a blank included, so the figures of a one-counter and a
// many-counter reader line up: 12345 becomes three blanks, the number and one blank.
std::string SumsText(const PointCollector& collector) {
  std::string text;
  for (int counter = 0; counter < collector.form().counters; ++counter) {
    text += fmt::format("{:8.0f} ", collector.Sum(counter));
  }
  return text;
}

// Does nothing when no point is missing. Otherwise the points are read again into the same
// collector, so the sums taken from it afterwards are the corrected ones.
void SaaReadMissingPoints(Station& station, PointCollector& collector) {
  if (collector.MissingPoints().empty()) return;
  ShowStatusText(station, "Reading points");
  // One line: the sums as the gaps were bridged, and then as the reader sent the points again.
  BeginCondensedLine(station, fmt::format("Missing pts: (interpolation), read in ({})", SumsText(collector)));
  ReadMissingPoints(station, collector, {});
  // The line begun above is completed here with the new sums, and the normal command then ends the
  // condensed print for the lines that follow.
  if (!station.printing()) return;
  ui::PrinterChannel& printer = station.console.printer();
  printer.PrintLine(" " + SumsText(collector));
  printer.SendCommand(station.default_printer().normal_command);
}

/// The sum of each counter. The commands are sent again for as long as the reader does not start.
std::optional<Counts> Shine(Station& station, const AliquotRecord& record,
                            const std::function<void(double)>& show_sum) {
  const reader::Watch watch = RunBoxWatch(station);
  for (;;) {
    if (!StartShine(station, record, watch)) return std::nullopt;
    // Each attempt gets a new collector, so nothing carries over from one that did not start.
    PointCollector collector({.osl = true, .counters = station.counters()});
    const CurveEnd end = CollectCurve(station, collector, watch.interrupted, [&](int point) {
      if (point == 0) ShowBottomMessage(station, "Taking OSL data...");
      show_sum(collector.Sum(0));
    });
    if (end == CurveEnd::kNotStarted) continue;
    // An interrupted curve is stopped by command. It gives no sums, and neither does any other end
    // but a complete one, so a partial shine is never stored.
    if (end == CurveEnd::kInterrupted) StopMeasurement(station, true);
    ShowBottomMessage(station, "");
    if (end != CurveEnd::kComplete) return std::nullopt;

    // This must come before the sums are copied, since it can still change them.
    SaaReadMissingPoints(station, collector);
    Counts sums{};
    for (int counter = 0; counter < station.counters(); ++counter) sums[counter] = collector.Sum(counter);
    return sums;
  }
}

/// Returns the net signal of counter 0.
double SubtractSaaSignal(Station& station, const std::vector<AliquotRecord>& by_counter) {
  files::DataFileSet& data = station.data;
  // The run to subtract from is the last one in the file, so this has to follow directly on the
  // AppendRun that stored it.
  const int run = data.runs().last_run_index();
  MarkRunSubtracted(station);
  std::vector<records::AliquotSubRecord> net(by_counter.size());
  platform::IoCode status = platform::IoCode::kOk;
  for (int counter = 0; counter < std::ssize(by_counter); ++counter) {
    net[counter].values[0] =
        NetSignal(by_counter[counter], station.osl_background.rates[counter], station.parameters());
    // A failed write does not stop the loop: the other counters are still written and the first
    // failure is kept. The net signal is returned in either case, and the caller learns of the
    // failure from io_failed.
    KeepFirstFailure(status, data.WriteSubtracted(run, net[counter], counter));
  }
  KeepFirstFailure(status, data.Sync());
  if (!Failed(status)) {
    // The background is one total for the whole shine, and has no points of its own.
    PrintLine(station);
    PrintLine(station,
              fmt::format(" Curve no.{:3} SUBTRACTED{:4} points", data.runs()[run].subtracted_record_no, 0));
    PrintRunIntegrals(station, net.front().signal());
  }
  return net.front().signal();
}

}  // namespace

// Needs no reader: the record is built from the settings as they are now. An empty power text is
// printed as 0, and time bases without points are left out of the channel line.
void PrintOslRunSettings(Station& station, const BatchRecord& run) {
  if (!station.printing()) return;
  const AliquotRecord record = PrepareSaaRecord(station, run);
  programs::PrintRunLine(station.console, station.default_printer(),
                         programs::RunLine(record, run.position, programs::RunLetterOf(run)));
  const std::string power = PowerText(station.osl_block());
  PrintLine(station, fmt::format("Output power:{}%max at{:4}C", power.empty() ? "0" : power,
                                 record.time_bases.sample_temperature));
  std::string channels = "Channels  ";
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    const int count = record.time_bases.points[base];
    if (count != 0) channels += fmt::format("{}{:3}", kPrintedTimeBases[base], count);
  }
  PrintLine(station, channels);
}

// Returns false if the shine gave no sums or the run did not get into the list. A run that is in
// the list counts as stored even if writing it failed, but abort_run is then set, so the caller
// has to look at both.
bool MeasureShortShine(Station& station, const BatchRecord& run, int cycle, const ReadingObserver& observer) {
  files::DataFileSet& data = station.data;
  const AliquotRecord record = PrepareSaaRecord(station, run);
  station.run_description = DescribeAliquotRun(record, run.irradiation_type);
  const auto show = [&](double signal) {
    observer({cycle, run.position, record.irradiation.dose(), signal});
  };
  const std::optional<Counts> sums = Shine(station, record, show);
  if (!sums) return false;

  ShowStatusText(station, "Writing data");
  // Starts with one copy of the record for each counter. The copies then differ only in their
  // signal and in the background, which is kept in tenths.
  std::vector<AliquotRecord> by_counter(station.counters(), record);
  for (int counter = 0; counter < station.counters(); ++counter) {
    by_counter[counter].values[0] = (*sums)[counter];
    by_counter[counter].time_bases.background_tenths =
        BackgroundTenths(station.osl_background.rates[counter]);
  }
  // Taken before the append, the size is the index that the new run will get: with four runs
  // stored, 0 to 3, the new one is 4. Holds then tells whether it arrived.
  const int index = data.runs().size();
  data.current_aliquot() = record;
  if (Failed(data.AppendRun(by_counter))) station.abort_run = true;
  if (!data.runs().Holds(index)) return false;
  data.runs()[index].norm_factor = records::SubtractedRecord::kNotNormalized;
  PrintRunIntegrals(station, sums->front());

  // Replaces the running sum in the table with the final value. A run that is no measurement, or
  // one without a known background, keeps its raw sum.
  show(record.measurement && station.osl_background.known ? SubtractSaaSignal(station, by_counter)
                                                          : sums->front());
  if (data.io_failed()) station.abort_run = true;
  return true;
}

}  // namespace ostrabel::acquisition
