#include "analysis/growth/screens/analysis_screens.h"

#include "graphics/plot_text.h"
#include "graphics/printing/print_plot.h"
#include "ui/frames.h"

namespace ostrabel::analysis {

void ShowCalculating(const AnalysisScreens& screens) {
  constexpr std::string_view kLines[] = {"Calculations ", "in progress. ", "Please wait. "};
  ui::Console& console = screens.console();
  if (screens.graphics.TextModeActive()) {
    ui::ClearRect(console, {1, 24, 80, 1});
    console.GotoXY(1, 24);
    for (const std::string_view line : kLines) console.Write(line);
  } else {
    graphics::Plot& plot = screens.graphics.plot();
    graphics::Point at{plot.layout().Chars(0.5), plot.layout().max_y / 2};
    for (const std::string_view line : kLines) {
      plot.FullViewport().Text(at, line, plot.colours().text);
      at.y += plot.layout().text_line();
    }
  }
  console.machine().Poll();
}

bool PrintAnalysisPlot(const AnalysisScreens& screens, const std::function<void(graphics::Plot&)>& draw) {
  // A printer without graphics of its own gets a copy of the screen.
  draw(screens.graphics.plot());
  if (!screens.console().printer().PrinterReady()) {
    // Said and waited for, as by the other printouts, so that nobody waits for a page that never comes.
    graphics::ShowBottomLine(screens.graphics.plot(), "NO PRINTER, hit key or Click to continue");
    screens.console().WaitClickOrKey();
    return false;
  }
  PrintPlot(screens.graphics, screens.workspace.default_printer, draw,
            {.wait_message = "Please wait for the printer output ...",
             .return_message = "Please wait for the screen output ..."});
  return true;
}

}  // namespace ostrabel::analysis
