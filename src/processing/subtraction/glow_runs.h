// The TL runs of a file, which may hold OSL runs as well.
#pragma once

#include <vector>

#include "records/run_table.h"

namespace ostrabel::processing {

/// A treatment run, which only gave its disk a dose, preheat or bleach, is in neither list.
struct GlowRuns {
  std::vector<int> measurements;
  std::vector<int> backgrounds;
};

[[nodiscard]] inline GlowRuns ListGlowRuns(const records::RunTable& runs) {
  GlowRuns glows;
  for (int run = 0; run < runs.size(); ++run) {
    if (runs[run].is_osl()) continue;
    if (!runs[run].is_background()) glows.measurements.push_back(run);
    if (runs[run].is_glow_background()) glows.backgrounds.push_back(run);
  }
  return glows;
}

}  // namespace ostrabel::processing
