// The TL runs of a file, which may hold OSL runs as well.
#pragma once

#include <vector>

#include "records/run_table.h"

namespace ostrabel::processing {

struct GlowRuns {
  std::vector<int> measurements;
  std::vector<int> backgrounds;
};

[[nodiscard]] inline GlowRuns ListGlowRuns(const records::RunTable& runs) {
  GlowRuns glows;
  for (int run = 0; run < runs.size(); ++run) {
    if (!runs[run].is_osl())
      (runs[run].is_background() ? glows.backgrounds : glows.measurements).push_back(run);
  }
  return glows;
}

}  // namespace ostrabel::processing
