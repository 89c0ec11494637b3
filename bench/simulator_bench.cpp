// The host time that the simulated reader and the link take for 400 regenerative runs on the virtual clock.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "support/reader_lines.h"

namespace ostrabel {
namespace {

void FourHundredRuns(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    test::ReaderBench pc;
    for (int run = 0; run < 400; ++run) {
      test::RunCommands(pc, fmt::format("MJ{} I200 0 ", (run + 10) % 20));
      test::RunCommands(pc, fmt::format("A{} R10 W0 0 E240 10 G1 ", run % 20));
      benchmark::DoNotOptimize(test::RunCommands(pc, "X0 60 34 0 @125 O1 U2048 2 1 "));
    }
  }
}

BENCHMARK(FourHundredRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel
