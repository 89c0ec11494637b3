// Finding the normalization factors, judging them, and dividing the stored curves by them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "files/data/data_file_set.h"
#include "processing/file_errors.h"
#include "processing/normalization/norm_maps.h"

namespace ostrabel::processing {

/// Gives each selected disk the integral of its source run over `points`, as it was before any normalization,
/// divided by the mean of them all. Each such disk must have a source. False, with the maps as they were,
/// when the mean is not above 0.
platform::IoResult<bool> IntegrateNormCurves(const files::DataFileSet& source, records::ChannelRange points,
                                             NormMaps& maps);

/// The curve as divided by `factor`, which is above 0, in place of its own.
[[nodiscard]] records::SubtractedRecord Rescaled(records::SubtractedRecord record, double factor, bool osl);

/// Rescales every selected measurement to the factor of its disk, if `by_disk` has one, or else to the factor
/// in its run entry. A factor that is not above 0 leaves the curve alone.
[[nodiscard]] std::optional<PassFailure> ApplyNormFactors(files::DataFileSet& data,
                                                          const std::map<int, double>& by_disk);

/// Of the natural logarithms of the factors.
struct FactorStatistics {
  int count = 0;
  double mean = 0;
  double deviation = 0;
  std::array<int, 3> outside{};  ///< At least 1, 2 and 3 deviations from the mean.
  std::vector<int> outliers;     ///< The disks of the last.
};

/// Factors that are not above 0 are left out.
[[nodiscard]] FactorStatistics NormFactorStatistics(const std::map<int, double>& by_disk);

}  // namespace ostrabel::processing
