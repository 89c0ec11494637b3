#include "acquisition/display/take_data_plot.h"

#include <gtest/gtest.h>

#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

using test::StationBench;

/// Whether anything is drawn on the lowest row of the box, between points 55 and 65 of a curve that is far
/// below zero there.
bool LiesOnTheAxis(bool whole_curve) {
  StationBench pc;
  Station& station = pc.station;
  station.parameters().display_scale = 1000;
  station.graphics.EnterGraphics();
  DrawTakeDataFrame(station, 0);
  records::Curve curve{};
  for (int point = 0; point <= records::kLastPoint; ++point) curve[point] = point < 50 ? 400 : -600;
  if (whole_curve) {
    PlotWholeCurve(station, false, records::kLastPoint, curve);
  } else {
    for (int point = 0; point <= records::kLastPoint; ++point) PlotLivePoint(station, 0, point, curve[point]);
  }
  const graphics::PlotLayout& layout = station.graphics.layout();
  const graphics::Canvas box = station.graphics.plot().PlotViewport();
  const int background = station.graphics.colours().background;
  for (int x = static_cast<int>(56 * layout.point_scale); x < 65 * layout.point_scale; ++x) {
    if (box.GetPixel({x, layout.plot_height - 2}) != background) return true;
  }
  return false;
}

TEST(TakeDataPlot, ANetCurveFallsBelowTheAxisWhereALiveCurveStaysOnIt) {
  EXPECT_FALSE(LiesOnTheAxis(true));
  EXPECT_TRUE(LiesOnTheAxis(false));
}

// A whole glow is drawn from the plot's origin up to its first point; a shine starts at its channel 0, which
// stands at the left edge.
TEST(TakeDataPlot, AWholeGlowRisesFromTheOriginAndAWholeShineFromItsFirstChannel) {
  for (const bool glow : {true, false}) {
    StationBench pc;
    Station& station = pc.station;
    station.parameters().display_scale = 1000;
    station.data.current_curve().set_run_kind(glow ? records::kTlRunKind : records::kFirstOslRunKind);
    station.graphics.EnterGraphics();
    DrawTakeDataFrame(station, 0);
    records::Curve curve{};
    curve.fill(500);
    PlotWholeCurve(station, false, records::kLastPoint, curve);
    const graphics::PlotLayout& layout = station.graphics.layout();
    const graphics::Canvas box = station.graphics.plot().PlotViewport();
    const int background = station.graphics.colours().background;
    EXPECT_EQ(box.GetPixel({0, layout.plot_height - 2}) != background, glow) << glow;
    EXPECT_EQ(box.GetPixel({0, layout.plot_height - 10}) != background, glow) << glow;
  }
}

}  // namespace
}  // namespace ostrabel::acquisition
