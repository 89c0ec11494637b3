// The time of one additive-dose solution from 16 points.

#include <benchmark/benchmark.h>

#include <cmath>

#include "fitting/growth_solver.h"

namespace ostrabel::fitting {
namespace {

void AdditiveDose(benchmark::State& state, FunctionType type) {
  FitRequest request{FitMethod::kAdditive, ErrorModel::kFixedError, {.type = type}};
  for (const double dose : {0, 25, 50, 100, 150, 200, 300, 400}) {
    const double total = (dose + 40) / 200;
    const double signal = 1e4 * (type == FunctionType::kLinear ? total : 1 - std::exp(-total));
    for (const double scatter : {0.02 * std::sin(dose), 0.02 * std::cos(dose)}) {
      request.set1.points.push_back({dose, signal * (1 + scatter), 0.02});
    }
  }
  if (FitGrowthCurve(request).status != FitStatus::kOk) state.SkipWithError("The fit failed.");

  for ([[maybe_unused]] auto iteration : state) {
    FitResult result = FitGrowthCurve(request);
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK_CAPTURE(AdditiveDose, Linear, FunctionType::kLinear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AdditiveDose, SaturatingExp, FunctionType::kSaturatingExp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrabel::fitting
