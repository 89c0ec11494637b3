/*
 * Runs whole subtraction passes: each reads its records, has the net values computed and written,
 * and gathers the outcome in a PassResult. The helpers for one glow, shine or disk append what
 * they wrote through Noted and return a failure, which ends the loop of the pass. Every pass then
 * goes through Concluded, which syncs the file.
 */
#include "processing/subtraction/passes.h"

#include "processing/curves/curve_operations.h"
#include "processing/subtraction/net_curves.h"
#include "records/numbers.h"

namespace ostrabel::processing {
namespace {

using Failure = std::optional<PassFailure>;

// A run enters `done` only after its record was written, so the callbacks and the caller do not
// hear of one that failed.
Failure Noted(PassResult& result, const SubtractedRun& run, platform::IoCode written) {
  if (!Failed(written)) result.done.push_back(run);
  return WriteFailure(written);
}

/// Tells of the runs that were done since `first`.
void Report(const PassResult& result, std::size_t first, const RunDone& done) {
  if (!done) return;
  // A disk can add several runs at once: with 4 done before it and 3 measurements written, these
  // are indices 4 to 6. If the disk fails midway, those already written are still told.
  for (std::size_t index = first; index < result.done.size(); ++index) done(result.done[index]);
}

// A pass that wrote nothing needs no sync. An earlier failure is kept over one from the sync, and
// the file is marked as holding subtracted data only when neither occurred.
PassResult Concluded(files::DataFileSet& data, PassResult result) {
  if (result.done.empty()) return result;
  const Failure synced = WriteFailure(data.Sync());
  if (!result.failure) result.failure = synced;
  if (!result.failure) data.set_subtracted_data_present(true);
  return result;
}

// `options` is a copy, because factor and shift belong to this glow while the filter and dead-time
// constant hold for the whole pass.
Failure SubtractGlow(files::DataFileSet& data, const GlowPair& pair, SubtractionOptions options,
                     PassResult& result) {
  const auto glow = data.ReadCurve(pair.glow);
  if (!glow) return PassFailure{glow.code()};
  const auto background = data.ReadCurve(pair.background);
  if (!background) return PassFailure{background.code()};
  options.factor = data.runs()[pair.glow].norm_factor;
  options.shift = pair.shift;
  return Noted(result, {pair.glow, background->shift()},
               StoreNetCurve(data, pair.glow, SubtractRun(*glow, *background, options)));
}

Failure SubtractShine(files::DataFileSet& data, int run, const ShineRate& rate_of, PassResult& result) {
  records::RunEntry& entry = data.runs()[run];
  entry.selected = true;
  const auto shine = data.ReadCurve(run);
  if (!shine) return PassFailure{shine.code()};
  const std::optional<double> rate = rate_of(*shine);
  // A missing rate is no failure: the shine is counted as skipped and the pass goes on. It is
  // selected all the same.
  if (!rate) {
    ++result.skipped;
    return std::nullopt;
  }
  const NetCurve net = SubtractOslRun(*shine, *rate, entry.norm_factor);
  const Failure failure = Noted(result, {run, *rate}, StoreNetCurve(data, run, net));
  // The peak height follows the net curve, but only once that curve has been written.
  if (!failure) entry.peak_height = net.record.values[1];
  return failure;
}

// The same `counts` come off each measurement of the disk: at 2 per second over 10 s, a signal of
// 1500 becomes 1480. The difference may be negative, as nothing clamps it.
Failure SubtractSaaDisk(files::DataFileSet& data, const files::AliquotGroup& disk, double counts,
                        PassResult& result) {
  for (const files::AliquotRun& run : disk.runs) {
    if (!run.measurement) continue;
    const auto record = data.ReadAliquot(run.record_number);
    if (!record) return PassFailure{record.code()};
    const records::AliquotSubRecord net = {{records::SinglePrecision(record->signal() - counts)}};
    if (const Failure failure =
            Noted(result, {run.record_number, counts}, data.WriteSubtracted(run.record_number, net)))
      return failure;
  }
  return std::nullopt;
}

}  // namespace

PassResult SubtractAllRuns(files::DataFileSet& data, std::span<const int> glows, const PairGlow& pair_of,
                           const records::SystemParameters& parameters, const GlowDone& done) {
  SubtractionOptions options = {.filter = parameters.curve_filter};
  // Without the correction the constant keeps its default of 0. It depends only on the profile, so
  // one value serves all glows.
  if (parameters.dead_time_correction)
    options.dead_time_constant = DeadTimeConstant(parameters.ramp_rate, parameters.dead_time_pulse_width);
  PassResult result;
  for (const int glow : glows) {
    const GlowPair pair = pair_of(glow);
    result.failure = SubtractGlow(data, pair, options, result);
    if (result.failure) break;
    data.runs()[pair.glow].selected = true;
    // Without a failure, Noted has just appended this glow, so back() is its entry.
    if (done) done(pair, result.done.back());
  }
  return Concluded(data, std::move(result));
}

PassResult SubtractOslRuns(files::DataFileSet& data, std::optional<int> single_run, const ShineRate& rate_of,
                           const RunDone& done) {
  PassResult result;
  for (int run = 0; run < data.runs().size() && !result.failure; ++run) {
    const records::RunEntry& entry = data.runs()[run];
    // Without a single run, value_or yields the run itself, so the last test lets every run
    // through.
    if (!entry.is_osl() || entry.is_background() || single_run.value_or(run) != run) continue;
    const std::size_t first = result.done.size();
    result.failure = SubtractShine(data, run, rate_of, result);
    Report(result, first, done);
  }
  return Concluded(data, std::move(result));
}

PassResult SaaSubtractPass(files::DataFileSet& data, std::optional<int> single_disk, double shine_time,
                           const DiskRate& rate_of, const RunDone& done) {
  PassResult result;
  for (const files::AliquotEntry& entry : data.aliquots().entries) {
    if (result.failure) break;
    if (single_disk.value_or(entry.disk()) != entry.disk()) continue;
    if (const std::optional<double> rate = rate_of(entry.group)) {
      const std::size_t first = result.done.size();
      result.failure = SubtractSaaDisk(data, entry.group, shine_time * *rate, result);
      Report(result, first, done);
    } else {
      ++result.skipped;
    }
  }
  // The rebuild waits until the loop has finished walking the table. It also runs after a failure,
  // since disks before it may have been written, and that first failure is the one reported.
  if (const platform::IoCode code = data.RebuildAliquotTable(); Failed(code) && !result.failure)
    result.failure = PassFailure{code};
  return Concluded(data, std::move(result));
}

}  // namespace ostrabel::processing
