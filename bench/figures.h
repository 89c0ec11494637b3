// What the benchmarks are held to, and the report that sets each result beside its figure.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>
#include <vector>

namespace ostrabel::test {

/// A benchmark's time for one iteration, or one of its counters, must stay at or below a limit.
struct Figure {
  std::string_view benchmark;
  /// "time" (the real time, or the manual time of a benchmark that measures its own), "cpu", or a counter.
  std::string_view quantity;
  double limit;
  /// The limit's unit, and how many of it make a second; a counter is shown as it is.
  std::string_view unit;
  double per_second;
  std::string_view what;
};

/// A benchmark run at 50, 100, 200 and 400 runs: its time for each run may not grow with the size of the
/// file.
struct Scaling {
  std::string_view family;
  std::string_view quantity;
  std::string_view what;
};

[[nodiscard]] const std::vector<Figure>& Figures();
[[nodiscard]] const std::vector<Scaling>& Scalings();

/// Shows the results as the console does, in colour on a terminal, and keeps them for the report.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  FigureReporter();
  void ReportRuns(const std::vector<Run>& runs) override;
  /// Prints each figure beside what was measured, and answers whether every one that ran was met.
  [[nodiscard]] bool Report(std::FILE* out) const;

 private:
  [[nodiscard]] const Run* Find(std::string_view name) const;

  std::vector<Run> runs_;
};

}  // namespace ostrabel::test
