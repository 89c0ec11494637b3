// How long a full data file takes to open: the scan, the run table, and the lengths and peaks of its curves.

#include <benchmark/benchmark.h>

#include "files/data/data_file_set.h"
#include "support/data_files.h"

namespace ostrabel::files {
namespace {

void OpenFileOf400Runs(benchmark::State& state) {
  const auto counts = [](int point) { return 1000.0 + point; };
  test::TestPc pc;
  test::WriteDataFile(
      pc, "FULL.DAT",
      std::vector(records::kMaxRuns,
                  test::Glow(1).Natural().Beta(125).Bleached(30, true).Points(counts).Subtracted({-1, 0, 0},
                                                                                                 counts)));
  DataFileSet set(pc.machine().files());
  for (auto _ : state) {
    if (set.OpenForAnalysis("FULL.DAT", {})) state.SkipWithError("the file did not open");
  }
}
BENCHMARK(OpenFileOf400Runs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::files
