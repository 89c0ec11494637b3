// The solutions of one analysis, and their averages.
#pragma once

#include <span>
#include <vector>

#include "fitting/fit_request.h"
#include "processing/growth/growth_grid.h"
#include "records/osl_parameter_block.h"

namespace ostrabel::analysis {

struct Solution {
  Solution() { fit.status = fitting::FitStatus::kNotAvailable; }

  /// Unset when it never came to a fit. The status may still say why.
  fitting::FitMethod method = fitting::FitMethod::kUnset;
  fitting::ErrorModel error_model = fitting::ErrorModel::kEqual;
  fitting::FitResult fit;
  bool logged = false;

  [[nodiscard]] bool fitted() const { return method != fitting::FitMethod::kUnset; }
  /// There is a dose, perhaps with a warning.
  [[nodiscard]] bool usable() const { return fitted() && IsAccepted(fit.status); }
  [[nodiscard]] bool clean() const { return fit.status == fitting::FitStatus::kOk; }
  [[nodiscard]] bool to_be_logged() const { return fitted() && !logged; }
  /// Set 2 was slid on to set 1, and one curve fitted to both.
  [[nodiscard]] bool slid() const;
};

/// No fit, for this reason.
[[nodiscard]] Solution Unsolved(fitting::FitStatus status);
/// No fit, because one that had to come first went wrong.
[[nodiscard]] Solution Unsolved(const fitting::FitResult& earlier);

struct SolutionTable {
  std::vector<Solution> by_index = std::vector<Solution>(processing::kGrowthIndexCount);
  /// From the intensities summed over a range of indexes.
  Solution integrated{};
  std::vector<Solution> by_region = std::vector<Solution>(records::kRoiCount);

  /// Empty for a range whose ends are the wrong way round.
  [[nodiscard]] std::span<const Solution> Between(processing::IndexRange range) const;
  void MarkLogged();
};

struct Average {
  double ed = 0;
  double error = 0;
  int count = 0;
};

/// Neighbouring temperatures come from the same glows and are not independent: the plain mean of the usable
/// solutions, with the mean of their errors.
[[nodiscard]] Average AverageSolutionsBetween(const SolutionTable& table, processing::IndexRange range);

/// Disks are independent: the weighted mean with its error. A solution without an error has no weight and is
/// left out.
[[nodiscard]] Average AverageOfDisks(const SolutionTable& table);

}  // namespace ostrabel::analysis
