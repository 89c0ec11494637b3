/*
 * Derives a factor for each selected disk from its integrated source curve, divides subtracted
 * curves by such factors and measures how far the factors scatter. Each record stores the factor
 * that it was last divided by, so a new factor replaces the old one and does not pile up on it.
 * ApplyNormFactors goes through the runs one by one and stops at the first failure, with the runs
 * before it already rewritten.
 */
#include "processing/normalization/norm_factors.h"

#include <algorithm>
#include <cmath>

namespace ostrabel::processing {
namespace {

using records::SubtractedRecord;

/// A factor found again from curves that it has already divided differs by its rounding errors.
constexpr double kSameFactorTolerance = 1e-12;

std::optional<PassFailure> ApplyFactor(files::DataFileSet& data, int run, double factor) {
  const auto record = data.ReadSubtracted(run);
  if (!record) return PassFailure{record.code()};
  // The tolerance is relative, 2e-12 for a factor of 2. A match skips the rewrite but still copies
  // the record's factor into the run table.
  if (std::abs(factor - record->factor()) <= kSameFactorTolerance * factor) {
    data.runs()[run].norm_factor = record->factor();
    return std::nullopt;
  }
  // Writing takes these from the record, which knows neither a shift still to be applied nor a tail of zeros.
  const records::RunEntry before = data.runs()[run];
  const platform::IoCode code = data.WriteSubtracted(run, Rescaled(*record, factor, before.is_osl()));
  if (Failed(code)) return WriteFailure(code);
  records::RunEntry& entry = data.runs()[run];
  entry.subtracted_length = before.subtracted_length;
  // The height is scaled like the points: 500 under a divisor of 2 becomes 250 under a factor of
  // 4.
  entry.peak_height = before.peak_height * record->divisor() / factor;
  if (!entry.is_osl()) entry.shift = before.shift;
  return std::nullopt;
}

}  // namespace

platform::IoResult<bool> IntegrateNormCurves(const files::DataFileSet& source, records::ChannelRange points,
                                             NormMaps& maps) {
  std::map<int, double> integrals;
  double sum = 0;
  for (const int disk : maps.SelectedDisks()) {
    const int run = maps.disks[disk].source_run.value();
    const auto record = source.ReadSubtracted(run);
    if (!record) return record.code();
    const int first = std::max(points.first, SubtractedRecord::FirstPoint(source.runs()[run].is_osl()));
    // Multiplying by the divisor undoes an earlier normalization, so the integral is that of the
    // curve before any factor. The lower limit is raised to the first point because the values
    // before it are not part of the curve.
    sum += integrals[disk] = records::SumOfChannels(record->values, {first, points.last}) * record->divisor();
  }
  // Written as a negation so that NaN is refused along with zero, negative sums and an empty
  // selection. The maps are still untouched at this point.
  if (!(sum > 0) || !std::isfinite(sum)) return false;
  const double mean = sum / static_cast<double>(integrals.size());
  // Integrals of 100, 200 and 300 have the mean 200 and give the factors 0.5, 1 and 1.5.
  for (const auto& [disk, integral] : integrals) maps.disks[disk].factor = integral / mean;
  return true;
}

SubtractedRecord Rescaled(SubtractedRecord record, double factor, bool osl) {
  const double ratio = record.divisor() / factor;
  record.values[SubtractedRecord::kFactorIndex] = factor;
  for (int i = SubtractedRecord::FirstPoint(osl); i <= records::kLastPoint; ++i) {
    const double value = record.values[i] * ratio;
    record.values[i] = std::isfinite(value) ? value : 0;
  }
  return record;
}

std::optional<PassFailure> ApplyNormFactors(files::DataFileSet& data, const std::map<int, double>& by_disk) {
  for (int run = 0; run < data.runs().size(); ++run) {
    const records::RunEntry& entry = data.runs()[run];
    // A disk that is not in the map keeps the factor from its run table entry. Zero, negative and
    // NaN factors are skipped below, as they can't serve as divisors.
    const double factor = by_disk.contains(entry.disk) ? by_disk.at(entry.disk) : entry.norm_factor;
    if (!entry.is_analysed() || !(factor > 0)) continue;
    if (const auto failure = ApplyFactor(data, run, factor)) return failure;
  }
  return WriteFailure(data.Sync());
}

FactorStatistics NormFactorStatistics(const std::map<int, double>& by_disk) {
  std::map<int, double> logarithms;
  double sum = 0;
  for (const auto& [disk, factor] : by_disk) {
    if (factor > 0) sum += logarithms[disk] = std::log(factor);
  }
  FactorStatistics statistics;
  statistics.count = static_cast<int>(logarithms.size());
  // The maximum avoids dividing by zero when no factor is positive; the mean is then 0.
  statistics.mean = sum / std::max(statistics.count, 1);
  double squares = 0;
  for (const auto& [disk, value] : logarithms)
    squares += (value - statistics.mean) * (value - statistics.mean);
  statistics.deviation = std::sqrt(squares / std::max(statistics.count - 1, 1));
  // One factor, or several equal ones, can leave no spread, and the division for z below would
  // then be by zero.
  if (statistics.deviation == 0) return statistics;

  for (const auto& [disk, value] : logarithms) {
    const double z = std::abs(value - statistics.mean) / statistics.deviation;
    // The bands are cumulative: a z of 2.5 counts in the first two and not in the third.
    for (int band = 1; band <= 3; ++band) statistics.outside[band - 1] += z >= band;
    if (z >= 3) statistics.outliers.push_back(disk);
  }
  return statistics;
}

}  // namespace ostrabel::processing
