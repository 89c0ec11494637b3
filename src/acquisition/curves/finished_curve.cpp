/*
 * Stores finished runs and takes their backgrounds off. StoreCurve appends the run, sorts it into
 * signal, shine background or glow background, and leaves in station.curves whether a subtraction
 * is now due. SubtractNewCurve, called after it, uses up that mark and computes, writes and
 * reports a net curve for each counter. SubtractedIntegral is a separate path that levels the last
 * signal by itself, without a background run. The rates for shines are kept in
 * station.osl_background and stay in force until a later measurement replaces them.
 */
#include "acquisition/curves/finished_curve.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "acquisition/curves/net_curve.h"
#include "acquisition/curves/run_integrals.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/display/take_data_plot.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

using records::CurveRecord;

// Judged by the first counter's record, so a run must have at least one.
bool IsShine(const RawRun& run) { return run.by_counter.front().run_kind() >= records::kFirstOslRunKind; }

// With no file open, the runs live in the table alone. A full table takes no more entries, yet the
// run number goes on and the result is still true; only a failed write gives false.
bool Append(files::DataFileSet& data, std::span<const CurveRecord> by_counter) {
  if (data.is_open()) return !Failed(data.AppendRun(by_counter));
  if (!data.runs().full()) data.runs().Append(by_counter.front());
  ++data.current_curve().run_number;
  return true;
}

/// Takes the background rates from a shine. Those of a ramped shine are not steady. A rate is used as its
/// record keeps it, so that the file subtracted again gives the net curves of the night; a rate above what
/// the record holds is limited, which the printout and the title of each shine subtracted with it tell.
void MeasureRates(Station& station, RawRun& run) {
  if (!IsOslRecord(run.by_counter.front())) return;
  OslBackground& background = station.osl_background;
  // Forgets the limit of an earlier background, which would otherwise be quoted for the new rates.
  background.limited_from.reset();
  for (std::size_t counter = 0; counter < run.by_counter.size(); ++counter) {
    CurveRecord& record = run.by_counter[counter];
    const std::optional<double> measured =
        StoreMeasuredBackground(record.time_bases, record.points, station.use_last_channel);
    // A counter without a measured rate keeps the one it had.
    if (!measured) continue;
    // Read back from the record after the measurement was stored there, which brings in its
    // rounding and its limit.
    const double kept = record.time_bases.background_rate();
    background.rates[counter] = kept;
    // Compared in rounded tenths, as the record counts them: 12.34 becomes 123. A rate that merely
    // lost its second decimal is therefore not reported as limited.
    if (records::Round(*measured * 10) <= records::OslTimeBaseGroup::kMaxBackgroundTenths) continue;
    if (counter == 0) background.limited_from = measured;
    PrintLine(station, LimitedBackgroundText(*measured, kept));
  }
}

void KeepSignal(Station& station, RawRun run) {
  CurveMemory& memory = station.curves;
  if (IsShine(run)) {
    if (station.use_last_channel) MeasureRates(station, run);
    const OslBackground& background = station.osl_background;
    // A shine at a sample temperature other than 0 is marked for subtraction even when no rate is
    // known.
    memory.subtraction_due =
        background.known || background.measured || run.by_counter.front().time_bases.sample_temperature != 0;
  } else {
    // A signal that expects its own background waits for it, even though an older background is at
    // hand.
    memory.subtraction_due = memory.glow_background && run.next != NextCurve::kOwnBackground;
  }
  // These belong to the previous signal and would not match the one stored next.
  memory.net_curves.clear();
  memory.last_signal = std::move(run);
}

// Ramped shines leave the rates in force untouched. For others the rates are measured first,
// because last_run takes a copy of them.
void KeepOslBackground(Station& station, RawRun run) {
  if (!IsOslRecord(run.by_counter.front())) return;
  MeasureRates(station, run);
  OslBackground& background = station.osl_background;
  background.known = background.measured = true;
  background.last_run = {run.by_counter.front().run_kind(), background.rates};
}

/// On the modular system a signal that is not waiting for its own background was subtracted at once, if
/// there was a background to take; its net curve stands.
void KeepGlowBackground(CurveMemory& memory, RawRun run, bool only_a_waiting_signal) {
  const bool is_first = !memory.glow_background;
  // A shine is not subtracted with a glow background, so after one the new background is merely
  // kept.
  if (const std::optional<RawRun>& signal = memory.last_signal; signal && !IsShine(*signal)) {
    const NextCurve expected = signal->next;
    // With the signal in run 4 and this background in run 5, kUnknown is enough for a match,
    // except on the modular system, where only kOwnBackground is.
    const bool is_its_own = signal->run + 1 == run.run && expected != NextCurve::kOther &&
                            (!only_a_waiting_signal || expected == NextCurve::kOwnBackground);
    // The first background serves the last signal even if other runs lie between them.
    memory.subtraction_due = is_first || is_its_own;
    // At index 0 no run came before the signal, so none can have been left unsubtracted.
    if (is_first && signal->run > 0) memory.unsubtracted_before_bg = true;
  }
  memory.glow_background = std::move(run);
}

// Needs a last signal and, for a glow curve, a stored glow background. subtraction_due is set only
// where both will be present by the time it is used.
NetCurve NetOfLastSignal(const Station& station, int counter) {
  const RawRun& signal = *station.curves.last_signal;
  const CurveRecord& record = signal.by_counter[counter];
  if (IsShine(signal)) {
    const OslBackground& background = station.osl_background;
    return NetShine(record,
                    background.measured ? background.rates[counter] : record.time_bases.background_rate(),
                    station.parameters());
  }
  const RawRun& background = *station.curves.glow_background;
  // The checked access throws if the background was stored with fewer counters than the signal.
  const CurveRecord& subtrahend = background.by_counter.at(counter);
  // The third argument is the points of whichever run came later: with the signal in run 4 and the
  // background in run 5, the background's.
  return NetGlowCurve(record, subtrahend, background.run > signal.run ? subtrahend.points : record.points,
                      station.parameters());
}

/// A failure is remembered by the data file set.
void WriteNetCurve(Station& station, int counter, const NetCurve& net) {
  const RawRun& signal = *station.curves.last_signal;
  // Makes room for every counter, so the index is valid in whatever order they are written. The
  // net curve is kept in memory even when no file is open.
  station.curves.net_curves.resize(signal.by_counter.size());
  station.curves.net_curves[counter] = net.points;
  if (!station.data.is_open()) return;
  const auto written =
      station.data.WriteSubtracted(signal.run, ToSubtractedRecord(net, IsShine(signal)), counter);
  // After a failed write the sync is not tried; either failure ends the program run.
  if (Failed(written) || Failed(station.data.Sync())) station.abort_run = true;
}

void ReportNetCurve(Station& station, int counter, const NetCurve& net) {
  const RawRun& signal = *station.curves.last_signal;
  PrintLine(station);
  // Curves are numbered from 0, so a count of 3 is printed as number 2.
  PrintLine(station, fmt::format("Curve no.{:3} SUBTRACTED{:4} points",
                                 station.data.runs().SubtractedCount() - 1, net.last_point));
  if (!station.mode.regenerative()) {
    // Works on a copy that keeps the signal's header; the remembered signal must stay
    // unsubtracted.
    CurveRecord record = signal.by_counter[counter];
    record.points = ToSubtractedRecord(net, IsShine(signal)).values;
    PrintRunIntegrals(station, record, CurveStage::kSubtracted);
  }
  PlotWholeCurve(station, counter == 0, net.last_point, net.points, counter);
}

}  // namespace

// When the append fails, nothing is remembered and an earlier due mark stays as it was. The
// records are copied, so the caller's may be reused afterwards.
bool StoreCurve(Station& station, std::span<const CurveRecord> by_counter, NextCurve next) {
  RawRun run{0, {by_counter.begin(), by_counter.end()}, next};
  if (!Append(station.data, run.by_counter)) return false;
  records::RunTable& runs = station.data.runs();
  // Known only once the run has been appended; the Keep functions need it to tell which run
  // follows which.
  run.run = runs.last_run_index();
  runs[run.run].norm_factor = records::SubtractedRecord::kNotNormalized;

  // Cleared before the run is sorted, so a treatment record or a ramped background leaves no old
  // subtraction due.
  station.curves.subtraction_due = false;
  if (run.by_counter.front().measurement) {
    KeepSignal(station, std::move(run));
  } else if (IsShine(run)) {
    KeepOslBackground(station, std::move(run));
  } else if (!records::IsTreatmentRecord(run.by_counter.front())) {
    KeepGlowBackground(station.curves, std::move(run),
                       station.system_type() == records::SystemType::kModular);
  }
  return true;
}

bool SubtractNewCurve(Station& station) {
  // Reads and clears the mark in one go, so a second call without a new curve does nothing.
  if (!std::exchange(station.curves.subtraction_due, false)) return false;
  MarkRunSubtracted(station);
  for (int counter = 0; counter < std::ssize(station.curves.last_signal->by_counter); ++counter) {
    const NetCurve net = NetOfLastSignal(station, counter);
    WriteNetCurve(station, counter, net);
    ReportNetCurve(station, counter, net);
  }
  // While earlier signals lack their subtraction, the file is not marked as holding subtracted
  // data.
  if (station.data.is_open() && !station.curves.unsubtracted_before_bg) {
    station.data.set_subtracted_data_present(true);
  }
  return true;
}

// Requires a last signal, which is not checked. It neither looks at subtraction_due nor changes
// it.
void SubtractedIntegral(Station& station) {
  const RawRun& signal = *station.curves.last_signal;
  const records::Roi region = TestDosePeakRegion(station.parameters());
  for (int counter = 0; counter < std::ssize(signal.by_counter); ++counter) {
    const NetCurve net = LevelledGlowCurve(signal.by_counter[counter], station.parameters());
    WriteNetCurve(station, counter, net);
    // Both ends are included: 80 to 120 covers 41 points. Should lower exceed upper, the region
    // shrinks to the single point at upper, so it is never empty and the peak search has an
    // element to return. Upper must lie within the curve.
    const auto first = net.points.begin() + std::min(region.lower, region.upper);
    const auto end = net.points.begin() + region.upper + 1;
    // The run table has one peak for each run, and it is taken from the first counter.
    if (counter == 0) {
      const auto peak = std::max_element(first, end);
      records::RunEntry& entry = station.data.runs()[signal.run];
      entry.peak_height = *peak;
      entry.peak_temperature = static_cast<int>(peak - net.points.begin()) * records::kPointSpacing;
    }
    BeginCondensedLine(station,
                       fmt::format(" Subtracted integral {:11.0f}", std::accumulate(first, end, 0.0)));
    EndCondensedLine(station);
  }
}

}  // namespace ostrabel::acquisition
