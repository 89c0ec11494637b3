/*
 * Keeps the books on solutions: what counts as a fit, which entries an index range covers, and how
 * usable doses are averaged. A method left unset marks a solution as not fitted, and both averages
 * pass over it.
 */
#include "analysis/growth/solving/solution_table.h"

#include <cmath>

namespace ostrabel::analysis {

bool Solution::slid() const {
  return method == fitting::FitMethod::kSlide ||
         (method == fitting::FitMethod::kCeramic && fit.set1.function.type != fitting::FunctionType::kLinear);
}

Solution Unsolved(fitting::FitStatus status) {
  Solution solution;
  solution.fit.status = status;
  return solution;
}

// Only the reason is carried over, none of the earlier figures.
Solution Unsolved(const fitting::FitResult& earlier) {
  Solution solution = Unsolved(earlier.status);
  solution.fit.solver_message = earlier.solver_message;
  return solution;
}

std::span<const Solution> SolutionTable::Between(processing::IndexRange range) const {
  if (range.low > range.high) return {};
  // Both ends count, so 3 to 5 spans three entries; they must lie within the table.
  return std::span(by_index).subspan(range.low, range.high - range.low + 1);
}

void SolutionTable::MarkLogged() {
  for (Solution& solution : by_index) solution.logged = true;
  for (Solution& solution : by_region) solution.logged = true;
  integrated.logged = true;
}

Average AverageSolutionsBetween(const SolutionTable& table, processing::IndexRange range) {
  Average sum;
  for (const Solution& solution : table.Between(range)) {
    if (!solution.usable()) continue;
    sum.ed += solution.fit.ed;
    sum.error += solution.fit.ed_error;
    ++sum.count;
  }
  return sum.count == 0 ? sum : Average{sum.ed / sum.count, sum.error / sum.count, sum.count};
}

Average AverageOfDisks(const SolutionTable& table) {
  double weights = 0;
  double weighted_sum = 0;
  int count = 0;
  for (const Solution& solution : table.by_index) {
    const double weight = 1 / (solution.fit.ed_error * solution.fit.ed_error);
    // An error of 0 gives an infinite weight, which is not normal. Doses of 10 and 16 with errors
    // 1 and 2 weigh 1 and 0.25, and average 11.2 with error 0.89.
    if (!solution.usable() || !std::isnormal(weight)) continue;
    weights += weight;
    weighted_sum += weight * solution.fit.ed;
    ++count;
  }
  return count == 0 ? Average{} : Average{weighted_sum / weights, std::sqrt(1 / weights), count};
}

}  // namespace ostrabel::analysis
