// The outcome of a plateau or fade test as a plot, as a table on the screen and as a report.
#pragma once

#include <string>
#include <vector>

#include "graphics/plot.h"
#include "processing/ratio_tests/run_entry_screen.h"
#include "processing/ratio_tests/test_ratios.h"

namespace ostrabel::processing {

struct TestResult {
  RatioTest test = RatioTest::kPlateau;
  std::string file_name;
  TestRuns runs;
  TestRatios ratios;
};

void PlotTestRatios(graphics::Plot& plot, const TestResult& result);

/// In two columns, which leave out the last of an odd number of bins.
[[nodiscard]] std::vector<std::string> ScreenTable(const TestRatios& ratios);

/// A page for the printer. `table` is that of the file, for the added dose.
[[nodiscard]] std::string TestReport(const TestResult& result, const records::RunTable& table);

}  // namespace ostrabel::processing
