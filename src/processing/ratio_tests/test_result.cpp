/*
 * Lays out the ratios of one finished test in three ways: drawn into a plot, as lines of text for
 * the screen, and as one string for the printer. The ratios arrive computed and are only read
 * here. Both tables are put together from cells of one bin each. The plot and the printed page
 * also name the runs of both groups, so they take the whole result.
 */
#include "processing/ratio_tests/test_result.h"

#include <fmt/core.h>

#include <algorithm>

#include "graphics/markers.h"
#include "graphics/plot_frame.h"
#include "graphics/plot_text.h"
#include "records/numbers.h"

namespace ostrabel::processing {
namespace {

using records::FormatFixed;
using records::Round;

// Three columns of ten rows make up the kRatioBins bins, so that PrintedTable ends with bin 29.
// The two constants must change together, or the third column would run past the array or leave
// bins out.
constexpr int kPrintedRows = 10;
/// In pixels: well off any plot.
constexpr double kFarAway = 10000;

/// Each number after a blank, or else right-aligned in `width` columns.
std::string RunList(const std::vector<int>& runs, int width = 0) {
  std::string text;
  for (const int run : runs) text += width == 0 ? fmt::format(" {}", run) : fmt::format("{:{}}", run, width);
  return text;
}

void LabelPlot(graphics::Plot& plot, const TestResult& result) {
  const graphics::PlotLayout& layout = plot.layout();
  const bool plateau = result.test == RatioTest::kPlateau;
  graphics::Point at{layout.plot_left + layout.Chars(0.5), layout.plot_top() + layout.text_line()};
  for (const std::string& line : {result.file_name, (plateau ? "N runs:" : "Aged:") + RunList(result.runs[0]),
                                  (plateau ? "N+dose runs:" : "Fresh:") + RunList(result.runs[1])}) {
    graphics::GraphText(plot.FullViewport(), at, line, plot.colours().text);
    at.y += layout.line_pitch;
  }
}

std::string ScreenCell(const TestRatios& ratios, int bin) {
  return fmt::format("{:5}{} +/-{}", BinTemperature(bin), FormatFixed(ratios.bins[bin].value, 7, 3),
                     FormatFixed(ratios.bins[bin].error, 7, 3));
}

// The precision cuts a number to five characters where FormatFixed needs more, so 12.345 becomes
// 12.34. This holds the cell at 18 characters, which with the four blanks behind it fill the 22
// columns of its heading.
std::string PrintedCell(const TestRatios& ratios, int bin) {
  return fmt::format("{:4}  {:.5}+-{:.5}", BinTemperature(bin), FormatFixed(ratios.bins[bin].value, 5, 3),
                     FormatFixed(ratios.bins[bin].error, 5, 3));
}

std::string PrintedTable(const TestRatios& ratios) {
  std::string text = fmt::format("{0:22}{0:22}{0:22}\r\n", " T(C)");
  for (int row = 0; row < kPrintedRows; ++row) {
    text += PrintedCell(ratios, row) + "    " + PrintedCell(ratios, row + kPrintedRows);
    const int third = row + 2 * kPrintedRows;
    // The first two columns print their bins even where these are zeros, but here a ratio of 0
    // leaves the cell out.
    if (ratios.bins[third].value != 0) text += "    " + PrintedCell(ratios, third);
    text += "\r\n";
  }
  return text + "\r\n";
}

std::string DoseText(const records::RunEntry& run) {
  const std::string dose = FormatReal(run.dose, records::RealFormat::kThreeDigits);
  if (run.dose_letter == 'A') return dose + " ALPHA units";
  if (run.dose_letter == 'B') return dose + " Gray BETA";
  return run.dose_letter == 'G' ? dose + " Gray GAMMA" : dose;
}

}  // namespace

void PlotTestRatios(graphics::Plot& plot, const TestResult& result) {
  const TestRatios& ratios = result.ratios;
  graphics::DrawPlotFrame(plot, {.title = TestTitle(result.test),
                                 .x = {"TEMPERATURE", BinTemperature(0), BinTemperature(kRatioBins)},
                                 .y = {"", 0, ratios.scale},
                                 .x_ticks = graphics::kTwelveIntervals});
  LabelPlot(plot, result);

  const graphics::PlotLayout& layout = plot.layout();
  const graphics::Canvas canvas = plot.PlotViewport();
  const graphics::Pen pen{plot.colours().data};
  // The ratio that one pixel stands for. A scale of 2 on 200 pixels makes it 0.01, so a ratio of 1
  // comes to 100 pixels and is drawn at a height of 101.
  const double per_pixel = ratios.scale / layout.plot_height;
  const auto pixels = [&](double ratio) { return std::clamp(ratio / per_pixel, 0.0, kFarAway); };
  // A ratio stands a pixel above its height, so that a ratio of 0 is seen above the axis.
  const auto height = [&](double ratio) { return Round(pixels(ratio) + 1); };
  const int zero_y = canvas.height() - 1;
  if (result.test == RatioTest::kFade)
    canvas.Line({0, zero_y - height(1)}, {layout.plot_width - 1, zero_y - height(1)}, pen);
  for (int bin = 0; bin < ratios.bin_count; ++bin) {
    // The first marker is moved off the axis.
    const int x = bin == 0 ? 2 : Round(static_cast<double>(bin) * layout.plot_width / kRatioBins) - 1;
    const int y = zero_y - height(ratios.bins[bin].value);
    const int error = Round(pixels(ratios.bins[bin].error));
    canvas.Line({x, y - error}, {x, y + error}, pen);
    graphics::PlotPoint(canvas, graphics::Symbol::kFilledSquare, {x, y}, pen.colour);
  }
}

std::vector<std::string> ScreenTable(const TestRatios& ratios) {
  // The right column goes on where the left one ends: 7 bins give 3 rows, with bins 0 to 2 beside
  // 3 to 5. A single bin still gets a row, with the zeros of bin 1 beside it.
  const int rows = ratios.bin_count == 1 ? 1 : ratios.bin_count / 2;
  std::vector<std::string> lines;
  lines.reserve(rows);
  for (int row = 0; row < rows; ++row)
    lines.push_back(ScreenCell(ratios, row) + "    " + ScreenCell(ratios, row + rows));
  return lines;
}

// A plateau report takes the added dose from the first run of the second group, so that group must
// not be empty and its runs must be indices of `table`.
std::string TestReport(const TestResult& result, const records::RunTable& table) {
  const bool plateau = result.test == RatioTest::kPlateau;
  const auto& [first, second] = result.runs;
  return fmt::format("\r\n{} FOR {}\r\n\r\n{:=<80}\r\n\r\n\r\n", TestTitle(result.test), result.file_name,
                     "") +
         (plateau ? "    N:  " : " AGED:  ") + RunList(first, 3) + "\r\n" +
         (plateau ? "    N+" + DoseText(table[second.front()]) + ": " : "FRESH:  ") + RunList(second, 3) +
         "\r\n\r\n" + PrintedTable(result.ratios) + "\f";
}

}  // namespace ostrabel::processing
