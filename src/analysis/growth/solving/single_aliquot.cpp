/*
 * Turns the runs of single disks into fit requests, for two methods. The regenerative one takes a
 * single call, which reads a disk's signals again, fits them and subtracts the dose that the
 * natural was given. The additive one takes two: FitDecay pools the undosed disks into a
 * correction table, and FitAliquotGrowth needs that table to fit a disk's growth curve. Nothing is
 * kept here between the calls, so the caller hands the decay solution on.
 */
#include "analysis/growth/solving/single_aliquot.h"

#include <algorithm>
#include <cmath>

#include "processing/aliquots/aliquot_signals.h"

namespace ostrabel::analysis {
namespace {

using fitting::ErrorModel;
using fitting::FitMethod;
using fitting::FunctionType;
using fitting::GrowthPoint;

constexpr int kMaxCycles = 20;
constexpr int kMaxDecayPoints = fitting::kMaxPoints - 1;
/// The variance of a short shine as a fraction of its counts.
constexpr double kVarianceFraction = 1.0 / fitting::kSignalVarianceDivisor;
/// A disk that was given no dose gives no light.
constexpr GrowthPoint kOrigin{.dose = 0, .signal = 0, .error = 1};

/// The points bring their counting errors, which every model but that of equal errors builds on.
fitting::FitRequest SarRequest(const FitChoice& choice, const fitting::PointSet& measured) {
  // A copy, because the caller still needs the natural's dose after the fit. There must be at
  // least one point, and the natural comes first.
  std::vector<GrowthPoint> points(measured.begin(), measured.end());
  if (choice.error_model == ErrorModel::kFixedError) {
    // The two errors add in quadrature: 30 on a signal of 1000, with a relative error of 0.04,
    // becomes hypot(30, 40) = 50.
    for (GrowthPoint& point : points)
      point.error = std::hypot(point.error, choice.relative_error * point.signal);
  }
  // After the loop, so that the natural takes its widened error along to set 1. The origin fills
  // its place at the head of set 2.
  const GrowthPoint natural = std::exchange(points.front(), kOrigin);
  return {
      .method = FitMethod::kRegenerative,
      .error_model = choice.error_model == ErrorModel::kEqual ? ErrorModel::kEqual : ErrorModel::kArbitrary,
      .set1 = {choice.function, {natural}},
      .set2 = {choice.function, std::move(points)}};
}

std::vector<GrowthPoint> GatherAliquotGrowthPoints(const files::AliquotEntry& disk, int limit) {
  std::vector<GrowthPoint> points;
  for (const files::AliquotRun& run : disk.group.runs) {
    if (run.valid && std::ssize(points) < limit) points.push_back({run.dose, run.signal, kVarianceFraction});
  }
  return points;
}

fitting::FitRequest GatherDecayPoints(const AnalysisContext& context,
                                      const processing::GrowthGroup& undosed) {
  fitting::FitRequest request{.method = FitMethod::kDecayCorrection,
                              .error_model = ErrorModel::kFixedVariance,
                              .set1 = {context.choice.decay_function(), {}},
                              .set2 = {FunctionType::kCorrectionTable, {}},
                              .channels_per_curve = kMaxCycles};
  const files::AliquotTable& table = context.data.aliquots();
  // A reference, so that lowering it sets the request's own count. The points follow disk after
  // disk, so every curve must have one length: disks with 8, 6 and 7 valid signals give 6 cycles
  // and 18 points.
  int& cycles = request.channels_per_curve;
  for (const processing::GrowthMember& member : undosed.members) {
    if (!member.deleted) cycles = std::min(cycles, table[member.index].group.run_count);
  }
  // A second pass, because the shortest disk must be known before any signal is copied.
  for (const processing::GrowthMember& member : undosed.members) {
    if (member.deleted) continue;
    std::ranges::copy(CycleSignals(table[member.index], cycles), std::back_inserter(request.set1.points));
  }
  return request;
}

}  // namespace

GrowthStep ComputeRegenerationSar(const AnalysisContext& context, int index) {
  const processing::ComputeState& state = context.state;
  GrowthStep step{index};
  if (state.norm_enabled && !processing::CanNormalizeAliquots(context.data.aliquots(), state.norm_by_tl)) {
    return step;
  }
  auto signals = ReadAliquotSignals(context.data, context.AliquotAt(index), state.channels, state.norm_by_tl);
  // Kept before the return below, so that SolveRange learns of a failed read and stops.
  step.read_status = signals.code();
  if (!signals) return step;
  if (state.norm_enabled) NormalizeSarPoints(*signals);

  if (IsFatal(signals->status)) {
    step.solution = Unsolved(signals->status);
  } else if (!signals->points.empty()) {
    step.solution = SolveRequest(context, SarRequest(context.choice, signals->points));
    // In a dose-recovery test the "natural" was given a dose, which is no part of the answer.
    if (step.solution.usable()) step.solution.fit.ed -= signals->points.front().dose;
  }
  return step;
}

std::vector<GrowthPoint> CycleSignals(const files::AliquotEntry& disk, int limit) {
  std::vector<GrowthPoint> points = GatherAliquotGrowthPoints(disk, limit);
  int cycle = 0;
  // Counted over the valid runs alone: a background run between two signals leaves them at cycles
  // 1 and 2.
  for (GrowthPoint& point : points) point.dose = ++cycle;
  return points;
}

Solution FitDecay(const AnalysisContext& context, const processing::GrowthGroup& undosed) {
  const fitting::FitRequest request = GatherDecayPoints(context, undosed);
  if (request.set1.points.size() > kMaxDecayPoints) return Unsolved(fitting::FitStatus::kTooManyPoints);
  return SolveRequest(context, request);
}

Solution FitAliquotGrowth(const AnalysisContext& context, int index, const Solution& decay) {
  const fitting::PointSet& table = decay.fit.set2.points;
  // A signal beyond the table would have no correction, so 8 signals and a table of 6 give 6
  // points. An empty table gives none, and no fit is tried.
  std::vector<GrowthPoint> points =
      GatherAliquotGrowthPoints(context.data.aliquots()[context.AliquotAt(index)], table.size());
  if (points.empty()) return {};
  return SolveRequest(context, {.method = FitMethod::kSingleAliquot,
                                .error_model = ErrorModel::kFixedVariance,
                                .set1 = {context.choice.function, std::move(points)},
                                .set2 = {FunctionType::kCorrectionTable, {table.begin(), table.end()}}});
}

}  // namespace ostrabel::analysis
