// What drawing costs: a screen of curves, a panel number during a run, and a page for the printer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "graphics/plot_frame.h"
#include "graphics/plot_text.h"
#include "graphics/printing/printer_page.h"
#include "graphics/setup/screen_modes.h"
#include "support/test_pc.h"

namespace ostrabel::graphics {
namespace {

// Each curve is a bell centred on point 65, and the heights rise in equal steps up to the full
// plot for the last one: of 400 curves, number 200 peaks at half height.
void DrawGlowCurves(Plot& plot, int count) {
  DrawPlotFrame(plot, {.title = "Look", .x = kTemperatureAxis, .y = {"INTENSITY", 0, 10000}});
  const PlotLayout& layout = plot.layout();
  for (int curve = 1; curve <= count; ++curve) {
    std::vector<Point> points;
    for (int i = 0; i < kPointsAcrossPlot; ++i) {
      // Evaluated from left to right, the product is already a double when it is divided by count;
      // curve / count in parentheses would be 0 for all but the last curve.
      const double glow = std::exp(-std::pow((i - 65) / 10.0, 2)) * curve / count;
      points.emplace_back(i * layout.point_scale, layout.plot_height * (1 - glow));
    }
    plot.PlotViewport().Polyline(points, {plot.colours().data});
  }
}

void ScreenOf400Curves(benchmark::State& state) {
  test::TestPc pc;
  Plot plot(VgaScreen(), pc.machine().clock());
  for ([[maybe_unused]] auto iteration : state) DrawGlowCurves(plot, 400);
}
BENCHMARK(ScreenOf400Curves)->Unit(benchmark::kMillisecond);

void PanelNumber(benchmark::State& state) {
  test::TestPc pc;
  Plot plot(VgaScreen(), pc.machine().clock());
  int count = 0;
  // The number goes up with every iteration, so no two calls draw the same one.
  for ([[maybe_unused]] auto iteration : state) ShowPanelNumber(plot, 52, 3, ++count, 7);
}
BENCHMARK(PanelNumber)->Unit(benchmark::kMicrosecond);

void LaserPrinterPage(benchmark::State& state) {
  test::TestPc pc;
  const PrinterPage page = *SelectPrinterDriver({"300 dpi", records::PrinterType::kLaserJet, 3});
  for ([[maybe_unused]] auto iteration : state) {
    // The plot is made anew for each page, so its construction counts in the time, unlike in the
    // two screen benchmarks above.
    Plot plot(page.device, pc.machine().clock());
    DrawGlowCurves(plot, 10);
    benchmark::DoNotOptimize(EncodeRaster(plot.bitmap(), page.format));
  }
}
BENCHMARK(LaserPrinterPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::graphics
