// The time of one additive-dose solution from 16 points.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "fitting/growth_solver.h"

namespace {

// Every heap allocation of the program, so that a benchmark can show that its iterations make none.
std::atomic<std::int64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

// The compiler cannot see that these are the pair of the operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#pragma GCC diagnostic pop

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

  const std::int64_t allocations_before = allocations.load();
  for ([[maybe_unused]] auto iteration : state) {
    FitResult result = FitGrowthCurve(request);
    benchmark::DoNotOptimize(result);
  }
  const auto made = static_cast<double>(allocations.load() - allocations_before);
  state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
  if (made > 0) state.SkipWithError("The solver allocated on the heap.");
}

BENCHMARK_CAPTURE(AdditiveDose, Linear, FunctionType::kLinear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AdditiveDose, SaturatingExp, FunctionType::kSaturatingExp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrabel::fitting
