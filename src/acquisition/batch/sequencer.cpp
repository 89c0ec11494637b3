/*
 * Runs the program step by step: control records are taken first, then the step is checked, and
 * then its sample is brought up, irradiated, measured and stored. What a step has already
 * undergone is kept in the station's step_progress, so that one broken off can go on later without
 * a second dose or preheat. The program index moves on only once the signal has been taken, and
 * from then on the step is not repeated. Most ways of stopping set abort_run, which the loop tests
 * before each step.
 */
#include "acquisition/batch/sequencer.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "acquisition/batch/continuation.h"
#include "acquisition/batch/start_measurement.h"
#include "acquisition/batch/step_header.h"
#include "acquisition/curves/curve_intake.h"
#include "acquisition/curves/finished_curve.h"
#include "acquisition/curves/run_integrals.h"
#include "acquisition/dialogs/run_dialogs.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/display/take_data_plot.h"
#include "acquisition/operations/irradiation.h"
#include "acquisition/operations/moves.h"
#include "acquisition/operations/preheat.h"
#include "acquisition/operations/watches.h"
#include "acquisition/program/control_records.h"
#include "programs/description/run_line.h"

namespace ostrabel::acquisition {
namespace {

using records::BatchRecord;
using records::CurveRecord;

/// One record for each counter.
using Curves = std::vector<CurveRecord>;

/// Why the step cannot be run; empty when it can.
std::string ProblemOf(const BatchRecord& step, const records::SystemParameters& parameters) {
  if (!IsValidPosition(parameters.system_type, step.position)) {
    return fmt::format("this reader has no position {}", step.position);
  }
  // Measure later takes the raw counts per point from the same call, so a ramp without a value has
  // to be refused here, before the sample is touched.
  if (IsRampedOslRun(step) && !RawPerPoint(PowerRampOf(step))) return "its power ramp cannot be run";
  if (ExposureOf(step) && parameters.irradiator_in_place &&
      parameters.irradiator_type == records::IrradiatorType::kExternal) {
    return "this reader has no irradiator";
  }
  return "";
}

// Does more than draw: it fills the header of the current curve, from which the stored records are
// copied later.
void HeadPlot(Station& station, const BatchRecord& step, std::optional<int> grain) {
  CurveRecord& record = station.data.current_curve();
  const records::PackedDate date = record.irradiation_date;
  FillCurveHeader(record, step, station.mode.single_aliquot());
  // A run without a dose may have no date, but the next program is dated from this record.
  if (record.irradiation_date.is_none()) record.irradiation_date = date;
  const int disk = DiskNumberOf(station, step);
  record.disk = grain ? records::GrainDiskNumber(disk, *grain) : disk;
  station.run_description = DescribeTreatment(record, step.irradiation_type);
  DrawTakeDataFrame(station, record.run_number, grain);
}

/// One step of the program. Whatever returns false here has ended it unfinished.
class Step {
 public:
  explicit Step(Station& station)
      : station_(station), step_(station.step), osl_(IsOslRun(step_)), watch_(AcquisitionWatch(station)) {}

  // False ends the loop in MeasureRun. It does not always mean that the step is undone: after the
  // index has moved on, false only reports an abort or a reader that did not come to rest.
  bool Run() {
    StepProgress& progress = station_.step_progress;
    const int slot = station_.table.program_run_index;
    // Progress is kept only if both the slot and the step are the same as before. A changed step,
    // or another place in the program, starts from nothing.
    if (!progress.IsOf(slot, step_)) progress = {.slot = slot, .step = step_};
    const bool by_grains = osl_ && station_.scanning();
    // A scan is headed with grain 0 at once; MeasureGrains announces the later ones itself.
    Announce(by_grains ? std::optional(0) : std::nullopt);
    if (!BringSampleToPlate()) {
      StopMeasurement(station_, osl_);
      return false;
    }
    // Chosen once the sample is in place and before the shine is prepared, as the rates go into
    // the settings of the OSL block.
    if (osl_) ChooseBackgroundRates();
    if (osl_ && !PrepareShine(station_)) return false;
    // A treatment run heats to no temperature, so its preheat is given before the glow, and only once.
    const bool treatment_preheat =
        records::IsTreatmentRun(step_) && step_.preheat_temperature > 0 && !progress.preheated;
    if (treatment_preheat && !PreheatForStep(station_)) return false;
    if (!(by_grains ? MeasureGrains() : MeasureDisk())) return false;
    station_.run_list.ListNewRuns(station_.data.runs());

    // The sample has given its signal: from here on, no abort may lead to the step being run again.
    ++station_.table.program_run_index;
    // The same step may come up at this slot again, and must then get its full dose.
    progress = {};
    station_.visited_positions.set(step_.position);
    return !station_.abort_run && WaitUntilIdle();
  }

 private:
  void Announce(std::optional<int> grain) {
    HeadPlot(station_, step_, grain);
    if (!station_.printing()) return;
    const CurveRecord& record = station_.data.current_curve();
    programs::PrintRunLine(station_.console, station_.default_printer(),
                           programs::RunLine(record, step_.position, programs::RunLetterOf(step_)));
    if (osl_) PrintOslTimeBases(station_, step_);
  }

  bool BringSampleToPlate() {
    if (const auto exposure = ExposureOf(step_); exposure && station_.parameters().irradiator_in_place) {
      return IrradiateRest(*exposure);
    }
    // The background of a glow curve finds its sample already on the plate, so no move is sent and
    // only the arrival is waited for.
    if (!step_.measurement && station_.status().position == step_.position) {
      return WaitForArrival(station_.link(), step_.position, watch_);
    }
    return AdvanceAndWait(station_, step_.position, watch_);
  }

  /// A step that was broken off has given part of its dose, or all of it. The reader finishes a chunk that
  /// it has been given, and only then is the sample moved on.
  bool IrradiateRest(Exposure exposure) {
    // Of a 100 s dose broken off after 60 s, the progress holds 60 and exposure.seconds becomes
    // 40. The chunk under way is waited out first. The callback adds to the same progress, so a
    // second break is accounted for too.
    StepProgress& progress = station_.step_progress;
    exposure.seconds -= progress.seconds_irradiated;
    if (progress.seconds_irradiated > 0 && !WaitForDoseEnd(station_, watch_)) return false;
    if (exposure.seconds > 0) {
      return IrradiateSample(station_, exposure, watch_, [&progress](const ExposureChunk& chunk) {
        progress.seconds_irradiated += chunk.seconds;
      });
    }
    // Nothing is left to give, so the sample only has to be moved on to be measured.
    ShowBottomMessage(station_, fmt::format("Disk {} has had its dose", DiskNumberOf(station_, step_)));
    const bool arrived = AdvanceAndWait(station_, step_.position, watch_);
    ShowBottomMessage(station_, "");
    return arrived;
  }

  /// A background run of the program outranks the rate that the step was written with.
  void ChooseBackgroundRates() {
    if (IsRampedOslRun(step_)) return;
    OslBackground& background = station_.osl_background;
    if (background.last_run && background.last_run->run_kind == step_.run_kind) {
      background.rates = background.last_run->rates;
    } else {
      background.rates[0] = step_.time_bases.background_rate();
    }
    station_.osl_block().time_bases.set_background_rate(background.rates[0]);
  }

  bool MeasureDisk() {
    const std::optional<Curves> curves = Measure(std::nullopt);
    if (!curves) return false;
    // Storing can fail after the run has been entered. With 5 runs before and 6 after, this
    // returns true, so that Run moves the index on and the sample is not measured twice; abort_run
    // still ends the program. With 5 after, the step remains to be done.
    const int runs_before = station_.data.runs().size();
    if (!StoreCurve(station_, *curves, Following())) {
      station_.abort_run = true;
      return station_.data.runs().size() > runs_before;
    }
    const bool subtracted = SubtractNewCurve(station_);
    // The local curves are const and so still raw, whatever the subtraction did to the station's
    // data.
    PrintRunIntegrals(station_, curves->front(), CurveStage::kRaw);
    if (station_.mode.regenerative() && !osl_ && step_.measurement && !subtracted)
      SubtractedIntegral(station_);
    return true;
  }

  /// All grains of the disk are one run.
  bool MeasureGrains() {
    GrainMaps& maps = station_.grains;
    // Fixed before the loop, because noting the last grain completes the map. While the map is
    // incomplete all grains are selected, so a mapping pass measures the whole disk.
    const bool mapping = step_.normalization && !maps.complete(step_.position);
    bool first = true;
    for (int grain = 0; grain < kGrainsPerDisk; ++grain) {
      if (!maps.GrainSelected(step_.position, grain)) continue;
      if (grain > 0) Announce(grain);
      // PrepareShine in Run has made the first selected grain ready, whichever it is; each later
      // one needs its own preparation. An abort is noticed here, between grains, before the next
      // is exposed.
      if (!std::exchange(first, false) && (station_.abort_run || !PrepareNextGrain(station_))) return false;
      const std::optional<Curves> curves = Measure(grain);
      if (!curves) return false;
      if (Failed(station_.data.AppendGrain(*curves))) {
        station_.abort_run = true;
        return false;
      }
      if (mapping) {
        const bool bright = IsBrightGrain(curves->front().points, station_.parameters());
        maps.Note(step_.position, grain, bright);
        ShowBottomMessage(station_, bright ? "Bright grain" : "Dim grain");
      }
      PrintRunIntegrals(station_, curves->front(), CurveStage::kRaw);
    }
    // Entered once, after the last grain, so a scan that was broken off leaves no run entry.
    station_.data.EnterRun(station_.data.current_curve());
    return true;
  }

  // Returns nothing unless the curve is complete; the caller then leaves the program index where
  // it is.
  std::optional<Curves> Measure(std::optional<int> grain) {
    PointCollector collector(
        {.osl = osl_,
         .counters = station_.counters(),
         .raw_per_point = IsRampedOslRun(step_) ? RawPerPoint(PowerRampOf(step_)) : std::nullopt});
    const CurveEnd end = Collect(collector, grain);
    if (end == CurveEnd::kInterrupted) StopMeasurement(station_, osl_);
    // The shine is measured again at the operator's Go, once the light is mended.
    if (end == CurveEnd::kLampFailure) station_.step_progress.measurement_began = false;
    if (station_.system_type() == records::SystemType::kQX80) station_.link().SwitchShortData(false);
    if (end != CurveEnd::kComplete) return std::nullopt;

    Reread(collector);
    ShowStatusText(station_, "Writing data");
    return RecordsOf(collector);
  }

  // Goes round again only when collecting reports that nothing started; a restart that fails
  // counts as an interruption.
  CurveEnd Collect(PointCollector& collector, std::optional<int> grain) {
    if (!osl_) StartGlow(station_);
    for (bool started = !osl_ || StartShine(station_, grain); started; started = RestartShine(station_)) {
      // Set before the first point is awaited, so that a break at any later moment counts as lost
      // signal.
      station_.step_progress.measurement_began = true;
      const CurveEnd end =
          CollectCurve(station_, collector, watch_.interrupted, LivePlotter(station_, collector));
      if (end != CurveEnd::kNotStarted) return end;
    }
    return CurveEnd::kInterrupted;
  }

  void Reread(PointCollector& collector) {
    if (collector.MissingPoints().empty()) return;
    ShowStatusText(station_, "Reading Curve");
    const RereadRules rules =
        IsRampedOslRun(step_)
            ? RereadRules{.attempts = std::nullopt}
            : RereadRules{.lowest_request = 2, .position = step_.position, .zero_when_unanswered = true};
    ReadAndPrintMissingPoints(station_, collector, rules);
  }

  Curves RecordsOf(const PointCollector& collector) {
    CurveRecord& current = station_.data.current_curve();
    // Set before the copies are made, so that the record of each counter gets it.
    current.last_point = collector.last_point();
    Curves curves(collector.form().counters, current);
    for (int counter = 0; counter < std::ssize(curves); ++counter) {
      curves[counter].points = collector.curve(counter);
      // The current record may carry an older date, kept by HeadPlot for a step without one. The
      // stored curves get the step's own, even if that is none.
      curves[counter].irradiation_date = step_.irradiation_date;
      if (osl_ && !IsRampedOslRun(step_)) {
        curves[counter].time_bases.set_curve_background_rate(station_.osl_background.rates[counter]);
      }
    }
    return curves;
  }

  [[nodiscard]] NextCurve Following() const {
    const programs::BatchTable& table = station_.table;
    // The index has not yet moved on when the curve is stored, so the next record is one further.
    // Holds is tested first, as the step may be the last. A control record in between means that
    // no background of its own follows.
    const int slot = table.program_run_index + 1;
    const bool is_own_background =
        table.Holds(slot) && IsRunRecord(table[slot]) && !table[slot].measurement && !IsOslRun(table[slot]) &&
        !records::IsTreatmentRun(table[slot]) && table[slot].position == step_.position;
    return is_own_background ? NextCurve::kOwnBackground : NextCurve::kOther;
  }

  bool WaitUntilIdle() {
    const auto idle = [this] { return station_.status().state == reader::ReaderState::kIdle; };
    if (WaitUntil(station_.link(), idle, watch_) == reader::WaitEnd::kReached) return true;
    StopMeasurement(station_, osl_);
    return false;
  }

  // The order of these members matters: osl_ is initialized from step_, which refers to the
  // station's step and is not a copy.
  Station& station_;
  const BatchRecord& step_;
  const bool osl_;
  const reader::Watch watch_;
};

/// A regenerative series is worthless with a run left out or made twice, so the file decides where it goes
/// on.
bool FindPlaceInProgram(Station& station) {
  programs::BatchTable& table = station.table;
  // Other modes, and a file without runs, go on from wherever the table stands.
  if (!station.mode.regenerative() || station.data.runs().empty()) return true;
  const std::optional<int> slot =
      ContinuationSlot(table.records(), table.program_run_index, station.data.runs());
  if (!slot) {
    StopRunWithMessage(station,
                       fmt::format("The runs in {} are not those of this program.", station.data.name()));
    return false;
  }
  table.program_run_index = *slot;
  // A second Go on a finished series would measure nothing, and the operator must know why.
  const auto rest = table.records().subspan(std::min<std::size_t>(*slot, table.records().size()));
  if (std::ranges::none_of(rest, records::IsRunRecord)) {
    StopRunWithMessage(station, fmt::format("The runs of this program are all in {}.", station.data.name()));
    return false;
  }
  return true;
}

// Whether to measure the step, go on to the next one, or leave the loop with abort_run set.
enum class Resumption { kRun, kSkip, kStop };

/// A sample whose glow or shine was broken off has lost signal, and is measured again only at the operator's
/// word. A regenerative series cannot do without the run, so there it is that or nothing.
Resumption AskAboutBrokenMeasurement(Station& station) {
  const BatchRecord& step = station.step;
  if (!station.step_progress.IsOf(station.table.program_run_index, step) ||
      !station.step_progress.measurement_began) {
    return Resumption::kRun;
  }
  const bool can_skip = !station.mode.regenerative();
  // The ending completes the word after the N: "N(ext run" where the run may be left out, "N(o"
  // where it may not.
  ShowBottomMessage(station, fmt::format("Disk {} was measured in part. Again? Y(es, N({}",
                                         DiskNumberOf(station, step), can_skip ? "ext run" : "o"));
  station.console.Bell();
  char key = ui::kNoKey;
  while (key != 'Y' && key != 'N') key = station.console.GetKey();
  ShowBottomMessage(station, "");
  if (key == 'Y') return Resumption::kRun;
  if (can_skip) return Resumption::kSkip;
  station.abort_run = true;
  return Resumption::kStop;
}

// Also returns false for an abort_run that was set before the call, as for a full file.
bool MayRunStep(Station& station) {
  const BatchRecord& step = station.step;
  if (const std::string problem = ProblemOf(step, station.parameters()); !problem.empty()) {
    StopRunWithMessage(station, fmt::format("Program run {}: {}.", station.table.program_run_index, problem));
  } else if (station.mode.regenerative() && NeedsExternalDose(step) &&
             station.visited_positions[step.position]) {
    station.stopped_for_external_dose = station.abort_run = true;
  }
  return !station.abort_run;
}

}  // namespace

void MeasureRun(Station& station) {
  station.panel.idle_panel_mode = false;
  // Cleared on every entry, so that the caller finds only what this call has set.
  station.lamp_failure = station.osl_background.measured = station.auto_open_pending = false;
  if (!FindPlaceInProgram(station)) return;
  for (;;) {
    // Running off the end of the program is its normal finish, and is reported through abort_run
    // as well.
    if (!station.table.Holds(station.table.program_run_index)) station.abort_run = true;
    if (station.abort_run || station.pause_requested) return;
    // Control records can move the program index, so the step is judged only after they have been
    // taken.
    if (TakeControlRecords(station, true) != NextStep::kRun) return;
    // Only now, since a full file may be followed by a record that opens the next.
    if (station.data.runs().full()) station.abort_run = true;
    if (!MayRunStep(station)) return;
    const Resumption resumption = AskAboutBrokenMeasurement(station);
    if (resumption == Resumption::kStop) return;
    if (resumption == Resumption::kSkip) {
      ++station.table.program_run_index;
      station.step_progress = {};
      continue;
    }
    if (!Step(station).Run()) return;
  }
}

// The index may lie at or past the end, hence the clamp. With no run left, the frame is drawn with
// the present run number and the current header stays as it is.
void ShowNextStep(Station& station) {
  const auto program = station.table.records();
  const auto rest = program.subspan(std::min<std::size_t>(station.table.program_run_index, program.size()));
  if (const auto next = std::ranges::find_if(rest, records::IsRunRecord); next != rest.end()) {
    HeadPlot(station, *next, std::nullopt);
  } else {
    DrawTakeDataFrame(station, station.data.current_curve().run_number);
  }
}

}  // namespace ostrabel::acquisition
