// A full data file from a batch program, through the menus and on the virtual clock: 400 shines, each after a
// dose and a preheat, with the live plot, the traffic log and a flush to the disk after every curve.

#include <benchmark/benchmark.h>

#include "records/run_table.h"
#include "support/carousel_pc.h"
#include "support/data_files.h"

namespace ostrabel {
namespace {

void FourHundredRunProgram(benchmark::State& state) {
  std::vector<records::BatchRecord> program{{.position = -1, .remark = "^DATA+T"}};
  for (int run = 0; run < records::kMaxRuns; ++run) {
    program.push_back({.preheat_time = 10,
                       .preheat_temperature = 240,
                       .irradiation_time = 200,
                       .position = run % 20,
                       .run_kind = records::kFirstOslRunKind,
                       .measurement = true,
                       .irradiation_type = 'X',
                       .dose_rate = 0.1,
                       .time_bases = {.points = {0, 60, 34, 0}, .sample_temperature = 125},
                       .power = 128});
  }
  for ([[maybe_unused]] auto iteration : state) {
    test::CarouselPc pc;
    pc.EnterMode("I R").LoadProgram(program).GoToPanel().Press("G");
    // The operator's patience does not last for a whole night.
    for (int run = 50; run <= records::kMaxRuns; run += 50) pc.Await("Batch run " + std::to_string(run));
    pc.Answer("CURVE MAXIMUM REACHED!", "Space");
    if (std::ssize(StoredCurves(pc, test::kScriptData)) != records::kMaxRuns)
      state.SkipWithError("runs are missing");
  }
}

BENCHMARK(FourHundredRunProgram)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace ostrabel
