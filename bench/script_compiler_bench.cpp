// How long the compiler takes over a script that fills the batch table.

#include <benchmark/benchmark.h>

#include "programs/batch/batch_table.h"
#include "programs/script/compiler.h"
#include "support/starter_lab.h"

namespace ostrabel::programs {
namespace {

/// Twenty disks of twenty runs, and the pause in which they are loaded.
constexpr std::string_view kScript = R"(METHOD DEFINITION "400 runs"
GLOBAL
  LIST DOSES = 0 2 4 8 16 32 64 128 0 8
  TESTDOSE = 5
END GLOBAL
SEQUENCE
  SHINE = (PREHEAT(5,240,10,0) OSL(0,50,125,1,29,10))
END SEQUENCE
METHOD SINGLE_ALIQUOT
  BATCH_MODE
  LOOP DISKS #20
    LOOP DOSES
      IRRAD(5,0,0,&DOSES)
      SHINE
      IRRAD(5,0,0,TESTDOSE)
      NORM SHINE
    END LOOP
  END LOOP
END METHOD
)";

void CompileFourHundredRuns(benchmark::State& state) {
  const records::SystemParameters parameters = test::StarterFile().Get(0).parameters;
  for ([[maybe_unused]] auto iteration : state) {
    const Compilation result = CompileScript(kScript, parameters, records::PackDate(2026, 3, 14));
    if (std::ssize(result.records) != BatchTable::kCapacity) state.SkipWithError("the table was not filled");
  }
}
BENCHMARK(CompileFourHundredRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::programs
