// The sizes of data file at which a benchmark shows how its time grows with the runs: an eighth of a full
// file up to a full one.
#pragma once

#include <benchmark/benchmark.h>

namespace ostrabel::test {

inline void FiftyToFourHundredRuns(benchmark::internal::Benchmark* benchmark) {
  for (const int runs : {50, 100, 200, 400}) benchmark->Arg(runs);
  benchmark->Complexity(benchmark::oN);
}

}  // namespace ostrabel::test
