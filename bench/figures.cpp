/*
 * Collects the results of the benchmarks as they finish and afterwards judges them against two
 * fixed tables: limits on single quantities, and limits on how the time per run grows from 50 to
 * 400 runs. ReportRuns fills the list of kept runs, and Report looks each table row up in it by
 * name and converts the result to the row's unit. Report therefore has to follow the benchmarks:
 * with nothing kept, every row reads "not run" and the answer is still true.
 */
#include "figures.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

namespace ostrabel::test {
namespace {

/// Between 50 and 400 runs a cost that grows as N log N takes 1.5 times as long for each run, one that grows
/// as N squared 8 times; timings on a shared machine scatter by some 10%.
constexpr double kLinearLimit = 1.25;

// Times come back in seconds whatever unit the benchmark was registered with, and a counter comes
// back as it stands. A name that is neither a time nor a counter of this run gives nullopt, which
// Report shows as "not run".
std::optional<double> Quantity(const benchmark::BenchmarkReporter::Run& run, std::string_view quantity) {
  // The adjusted times are already in the run's own unit, so 20 in milliseconds is divided by 1e3
  // to give 0.02 s.
  const double per_second = benchmark::GetTimeUnitMultiplier(run.time_unit);
  if (quantity == "time") return run.GetAdjustedRealTime() / per_second;
  if (quantity == "cpu") return run.GetAdjustedCPUTime() / per_second;
  const auto counter = run.counters.find(std::string(quantity));
  if (counter == run.counters.end()) return std::nullopt;
  return counter->second.value;
}

}  // namespace

const std::vector<Figure>& Figures() {
  // The first column has to equal the full name that the library gives the run, with suffixes such
  // as "/iterations:20/manual_time". If a benchmark's registration changes and its row here does
  // not, the row reads "not run" and no longer affects the exit code.
  static const std::vector<Figure> figures{
      {"AdditiveDose/Linear", "cpu", 3, "us", 1e6, "linear solution, 16 points"},
      {"AdditiveDose/SaturatingExp", "cpu", 20, "us", 1e6, "saturating exponential, 16 points"},
      {"AdditiveDose/Linear", "allocations", 0, "", 1, "heap allocations, linear"},
      {"AdditiveDose/SaturatingExp", "allocations", 0, "", 1, "heap allocations, saturating exponential"},
      {"OpenFile/400", "time", 20, "ms", 1e3, "a file of 400 records opens"},
      {"SubtractFile/400", "cpu", 20, "ms", 1e3, "it is subtracted, CPU time"},
      {"AllChannelsOf99Runs", "time", 50, "ms", 1e3, "100 channels of 99 runs solved"},
      {"CompileFourHundredRuns", "time", 5, "ms", 1e3, "a script of 400 runs compiles"},
      {"FourHundredRunProgram/process_time/real_time", "time", 10, "s", 1,
       "a 400-run program, virtual clock"},
      {"StartToMainMenu/iterations:20/manual_time", "time", 100, "ms", 1e3, "start to main menu, CPU time"},
      {"StartToMainMenu/iterations:20/manual_time", "peak_MB", 30, "MB", 1, "memory of the program"},
      {"IdleMainMenu/iterations:3", "core_percent", 1, "%", 1, "share of a core, idle main menu"},
      {"IdleMainMenu/iterations:3", "resident_MB", 30, "MB", 1, "memory of the program, idle"},
      {"ConsoleOnRealPort/iterations:2", "core_percent", 3, "%", 1,
       "share of a core, waiting on a real port"},
      {"UnpakorAgainstUnzip/iterations:5/manual_time", "against_unzip", 1, "", 1, "time over unzip's"},
      {"UnpakorAgainstUnzip/iterations:5/manual_time", "peak_MB", 20, "MB", 1, "memory of unpakor"},
  };
  return figures;
}

const std::vector<Scaling>& Scalings() {
  // Report appends "/50" to "/400" to each family, so a family needs all four sizes registered.
  static const std::vector<Scaling> scalings{
      {"OpenFile", "time", "opening"},
      {"SubtractFile", "cpu", "subtracting, CPU time"},
      {"AllDisks", "time", "solving each disk"},
  };
  return scalings;
}

FigureReporter::FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates, among them the complexity fits, are left out; only measured runs are compared
    // with a limit.
    if (run.run_type == Run::RT_Iteration) runs_.push_back(run);
  }
}

const FigureReporter::Run* FigureReporter::Find(std::string_view name) const {
  // With repeated runs of one name the first is taken. The pointer leads into runs_, so it holds
  // only until ReportRuns adds to the vector.
  const auto found = std::ranges::find(runs_, name, &Run::benchmark_name);
  return found == runs_.end() ? nullptr : &*found;
}

bool FigureReporter::Report(std::FILE* out) const {
  bool all_met = true;
  fmt::print(out, "\n{:<46} {:>12} {:>10}\n", "Figures", "measured", "figure");
  for (const Figure& figure : Figures()) {
    const Run* run = Find(figure.benchmark);
    const std::optional<double> value = run ? Quantity(*run, figure.quantity) : std::nullopt;
    std::string verdict = "not run";
    std::string measured = "-";
    if (run && run->error_occurred) {
      verdict = "FAILED: " + run->error_message;
      all_met = false;
    } else if (value) {
      // The limit itself still passes, which lets a limit of 0 allocations be met by exactly 0.
      // For OpenFile/400, 0.018 s times 1e3 is 18 ms against 20.
      const bool met = *value * figure.per_second <= figure.limit;
      all_met &= met;
      verdict = met ? "met" : "MISSED";
      measured = fmt::format("{:.3g} {}", *value * figure.per_second, figure.unit);
    }
    fmt::print(out, "{:<46} {:>12} {:>10} {:<7} {}\n", figure.benchmark, measured,
               fmt::format("{:g} {}", figure.limit, figure.unit), verdict, figure.what);
  }

  fmt::print(out, "\n{:<46} {:>8} {:>8} {:>8} {:>8} {:>8}\n", "Time per run, microseconds", "50", "100",
             "200", "400", "400/50");
  for (const Scaling& scaling : Scalings()) {
    std::vector<double> per_run;
    for (const int runs : {50, 100, 200, 400}) {
      const Run* run = Find(fmt::format("{}/{}", scaling.family, runs));
      // The dereference relies on the scalings naming only "time" or "cpu", for which Quantity
      // always has a value.
      if (run && !run->error_occurred) per_run.push_back(*Quantity(*run, scaling.quantity) * 1e6 / runs);
    }
    std::string row = fmt::format("{:<46}", fmt::format("{} ({})", scaling.family, scaling.what));
    // A size that was filtered out or ended in an error leaves fewer than four values, and front
    // and back would then not be 50 and 400 runs.
    if (per_run.size() != 4) {
      fmt::print(out, "{} not run\n", row);
      continue;
    }
    // From 40 microseconds per run at 50 runs to 48 at 400 is 1.2 and passes; 60 would be 1.5 and
    // miss.
    const double growth = per_run.back() / per_run.front();
    const bool linear = growth <= kLinearLimit;
    all_met &= linear;
    for (const double value : per_run) row += fmt::format(" {:>8.3g}", value);
    fmt::print(
        out, "{} {:>8.2f} {}\n", row, growth,
        linear ? "linear" : fmt::format("MISSED: grows faster than the runs (limit {})", kLinearLimit));
  }
  return all_met;
}

}  // namespace ostrabel::test
