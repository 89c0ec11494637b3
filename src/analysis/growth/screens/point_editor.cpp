/*
 * Lets the operator step through the points of one group on the plot, take them out and put them
 * back, with a refit after each change. Each pass draws the picture, marks the point at the
 * cursor, waits for a command and acts on it. The group must not be empty.
 */
#include "analysis/growth/screens/point_editor.h"

#include "graphics/command_bar.h"

namespace ostrabel::analysis {
namespace {

void DrawEditor(graphics::Plot& plot, const PointEditing& editing,
                const processing::GrowthMember& at_cursor) {
  const graphics::PlotLayout& layout = plot.layout();
  const GrowthPicture picture = editing.picture();
  DrawGrowthPlot(plot, picture);
  plot.FullViewport().Text({layout.plot_left, layout.bottom_line_y()}, editing.status(), plot.colours().text);

  // The mapping comes from the same picture as the plot, so the arrow meets its point even when a
  // refit has changed the axes.
  const graphics::Point point = GrowthPlotMapping(layout, picture).At(at_cursor.dose, at_cursor.intensity);
  PlotPoint(plot.FullViewport(), graphics::Symbol::kArrowLeft, {point.x + layout.Chars(0.66), point.y},
            plot.colours().highlight);
}

}  // namespace

void EditGrowthPoints(const AnalysisScreens& screens, const PointEditing& editing) {
  graphics::Graphics& graphics = screens.graphics;
  graphics.EnterGraphics();
  const graphics::CommandBar bar =
      CornerCommandBar(graphics.layout(), screens.context.mode.additive() ? "SINGLE ALQT" : "GROWTHCURVE",
                       {"Delete", "Restore", " ", "--> F10", "<-- F9", " ", "Continue"});
  // Points are marked, not removed, so this count holds throughout; the callbacks must not change
  // the number of members.
  const int count = editing.group.size();
  platform::Mouse& mouse = screens.console().mouse();
  std::optional<graphics::Point> pointer;

  for (int cursor = 0;;) {
    processing::GrowthMember& member = editing.group.members[cursor];
    DrawEditor(graphics.plot(), editing, member);
    DrawCommandBar(graphics, bar);
    // The operator may want to click on the same row again.
    if (pointer) mouse.MoveTo(static_cast<int>(pointer->x), static_cast<int>(pointer->y));
    const char key = GraphMenuChoice(graphics, bar, "DR$><$C");
    pointer = {mouse.x(), mouse.y()};
    if (key == 'C') return;

    // D changes a point that is in, R one that is out; R on a point still in does nothing.
    const bool changed = key == (member.deleted ? 'R' : 'D');
    if (changed) {
      member.deleted = !member.deleted;
      screens.context.deleted_points[member.index] = member.deleted;
    }
    // Delete on a point that is out already fits the same points again, and the cursor stays on it.
    if (changed || key == 'D') {
      ShowCalculating(screens);
      editing.refit();
    }
    if (changed || key == '>') cursor = (cursor + 1) % count;
    // Adding count first keeps the cursor from going negative: with 5 points it goes from 0 to 4.
    if (key == '<') cursor = (cursor + count - 1) % count;
  }
}

}  // namespace ostrabel::analysis
