/*
 * Two searches over the run table, each giving a run's index or nothing: one looks among the
 * neighbouring runs of the same disk, the other goes round the whole table.
 */
#include "processing/curves/run_search.h"

namespace ostrabel::processing {

std::optional<int> FindBackgroundRun(const records::RunTable& runs, int run) {
  if (runs[run].is_osl()) return std::nullopt;
  for (const int step : {1, -1}) {
    for (int other = run + step; runs.Holds(other) && runs[other].disk == runs[run].disk; other += step) {
      if (runs[other].is_glow_background()) return other;
    }
  }
  return std::nullopt;
}

std::optional<int> StepRun(const records::RunTable& runs, int run, int step) {
  for (int tried = 0; tried < runs.size(); ++tried) {
    // Adding the size keeps the remainder from going negative: in a file of 10 runs, step -1 from
    // run 0 gives 9.
    run = (run + step + runs.size()) % runs.size();
    if (runs.Holds(run) && !runs[run].is_background()) return run;
  }
  return std::nullopt;
}

}  // namespace ostrabel::processing
