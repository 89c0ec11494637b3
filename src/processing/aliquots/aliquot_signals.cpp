#include "processing/aliquots/aliquot_signals.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ostrabel::processing {
namespace {

using fitting::Estimate;
using fitting::FitStatus;

struct WindowSum {
  double counts = 0;
  double length = 0;  ///< Seconds of a shine, points of a glow.
};

/// The counts S of the signal window, less those B of the background window scaled by the ratio w of their
/// lengths. Both are counts, so the variance goes with S + w^2 B. Nothing when a window is empty.
std::optional<Estimate> NetSignal(const records::Curve& curve, const ComputationChannels& channels, bool tl) {
  const records::OslTimeBaseGroup bases{.points = channels.time_base_points};
  const auto integrate = [&](records::ChannelRange window) {
    WindowSum sum;
    for (int i = std::max(window.first, 0); i <= std::min(window.last, records::kLastPoint); ++i) {
      sum.counts += curve[i];
      sum.length += tl ? 1 : bases.ChannelSeconds(i);
    }
    return sum;
  };
  const WindowSum signal = integrate(tl ? channels.tl_peak : channels.luminescence);
  const WindowSum background = integrate(tl ? channels.tl_background : channels.background);
  if (signal.length == 0 || background.length == 0) return std::nullopt;

  const double ratio = signal.length / background.length;
  const double variance =
      (signal.counts + ratio * ratio * background.counts) / fitting::kSignalVarianceDivisor;
  if (!std::isfinite(variance)) return std::nullopt;
  return Estimate{signal.counts - ratio * background.counts, std::sqrt(std::max(variance, 0.0))};
}

bool CanNormalize(const files::AliquotGroup& disk, bool by_tl) {
  int dose_points = 0;
  int osl_tests = 0;
  int tl_tests = 0;
  for (const files::AliquotRun& run : disk.runs)
    ++(run.natural ? dose_points : run.tl ? tl_tests : osl_tests);
  return osl_tests == dose_points && (!by_tl || tl_tests == dose_points + 1);
}

}  // namespace

bool CanNormalizeAliquots(const files::AliquotTable& table, bool by_tl) {
  return std::ranges::all_of(
      table.entries, [by_tl](const files::AliquotEntry& entry) { return CanNormalize(entry.group, by_tl); });
}

platform::IoResult<AliquotSignals> ReadAliquotSignals(const files::DataFileSet& data, int aliquot,
                                                      const ComputationChannels& channels, bool by_tl) {
  AliquotSignals signals;
  for (const files::AliquotRun& run : data.aliquots()[aliquot].group.runs) {
    if (signals.points.size() == fitting::kMaxPoints) break;
    if (!run.valid || (!run.natural && run.tl != by_tl)) continue;
    const auto record = data.ReadCurve(run.record_number);
    if (!record) return record.code();

    const std::optional<Estimate> net = NetSignal(record->points, channels, run.tl && !run.natural);
    if (!net) signals.status = FitStatus::kInvalidSignal;
    const Estimate signal = net.value_or(Estimate{});
    if (run.natural) {
      signals.points.push_back({.dose = run.dose, .signal = signal.value, .error = signal.error});
    } else {
      signals.test_signals.push_back(signal);
    }
  }
  // The first glow comes before the natural shine, and belongs to no dose point.
  std::vector<Estimate>& tests = signals.test_signals;
  if (by_tl && std::ssize(tests) > signals.points.size()) tests.erase(tests.begin());
  if (std::ssize(tests) < signals.points.size()) signals.status = FitStatus::kTooFewTestDoses;
  return signals;
}

void NormalizeSarPoints(AliquotSignals& signals) {
  if (IsFatal(signals.status)) return;
  fitting::PointSet normalized = signals.points;
  for (int i = 0; i < normalized.size(); ++i) {
    fitting::GrowthPoint& point = normalized[i];
    const Estimate& test = signals.test_signals.at(i);
    // The first test signal is the common scale, so the points stay in counts.
    const double scale = signals.test_signals.front().value;
    point.error =
        std::abs(scale / test.value) * std::hypot(point.error, point.signal * test.error / test.value);
    point.signal = point.signal / test.value * scale;
    if (!std::isfinite(point.signal) || !std::isfinite(point.error)) {
      signals.status = FitStatus::kInvalidSignal;
      return;
    }
  }
  signals.points = normalized;
}

}  // namespace ostrabel::processing
