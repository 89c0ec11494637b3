/*
 * Runs the options window: it shows the menu, waits for a key and starts the matching computation
 * or dialog until E is chosen. AnalysisOptionLoop treats the keys in two ways. After a computation
 * or the normalization menu it draws the whole window again, while the dialogs behind ChangeOption
 * leave the window standing. The choices are kept in the shared context and state, so the next
 * pass through the loop can show them.
 */
#include "analysis/growth/screens/options_window.h"

#include <fmt/core.h>

#include "analysis/growth/screens/computations.h"
#include "analysis/growth/screens/fit_dialogs.h"
#include "analysis/growth/screens/place_prompts.h"
#include "analysis/growth/screens/save_solutions.h"
#include "analysis/growth/screens/solution_panel.h"
#include "processing/aliquots/channels_dialog.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::analysis {
namespace {

using ui::MenuItem;

std::vector<MenuItem> OptionItems(const AnalysisContext& context) {
  // Single aliquots are counted by disk whether or not the data is OSL, so that mode has to be
  // asked first.
  const std::string unit = context.mode.single_aliquot() ? "DISK" : context.osl() ? "CHANNEL" : "TEMPERATURE";
  const MenuItem single{'S', "S(INGLE " + unit};
  const MenuItem all{'A', "A(LL " + unit + "S"};
  const MenuItem fit{'C', "C(HANGE TYPE OF FIT"};
  const MenuItem model{'M', "CHANGE ERROR M(ODEL"};
  // An empty item holds the row when there is nothing to save. Each of the three layouts below has
  // eight items, so Exit stays on row 5 + 7 = 12, just above the prompt.
  const MenuItem save = context.solutions_present ? MenuItem{'V', "SAV(E SOLUTIONS"} : MenuItem{};
  const MenuItem exit{'E', "E)XIT"};
  if (context.mode.additive()) return {single, {}, all, fit, {}, {}, save, exit};
  if (context.mode.regenerative()) {
    return {single, all, fit, model, {'N', "N(ORMALIZATION OPTION CHANGE"}, {'L', "L(IMITS FOR CHANNELS"},
            save,   exit};
  }
  return {single, {'R', "R(ANGE OF " + unit + "S"}, all,  fit,
          model,  {'L', "L(IMITS FOR AVERAGE"},     save, exit};
}

void DrawOptionWindow(ui::Console& console, const AnalysisContext& context) {
  ui::DrawFrame(console, {1, 1, 46, 20}, FormatFitDescription(context.choice, context.mode.additive()));
  console.WriteAttrAt(fmt::format(" {} ", context.parameters.profile_name), 20, 2, ui::kReverse);
  console.WriteAt(fmt::format("{:>12}", context.data.name()), 19, 33);
  console.WriteAt(context.Title(), 3, 4);
}

char AskOption(ui::Console& console, const AnalysisContext& context) {
  ShowSolutionAverage(console, context);
  // The second blank wipes the choice that was echoed before.
  console.WriteAt("ENTER CHOICE:  ", 13, 4);
  // The prompt starts at column 4 and its colon and first blank end at 17, so column 18 is the
  // blank where the key is echoed.
  console.GotoXY(18, 13);
  console.CursorOn();
  const char key =
      ui::RunMenu(console, {.col = 4, .row = 5, .items = OptionItems(context), .space_key = 'E'});
  console.CursorOff();
  console.Write({&key, 1});
  // Rows 21 to 25 lie just below the window; what a computation left there is wiped only now that
  // the next choice is made.
  ui::ClearRect(console, {1, 21, 46, 5});
  return key;
}

/// The dialogs behind these keys leave the window standing: the fit description is written anew in its
/// title, and the panel beside it is drawn again before the next choice.
void ChangeOption(const AnalysisScreens& screens, char key) {
  ui::Console& console = screens.console();
  AnalysisContext& context = screens.context;
  switch (key) {
    case 'C':
      SelectFitType(console, context.mode, context.choice);
      break;
    case 'M':
      SelectErrorModel(console, context.mode, context.choice);
      break;
    case 'L':
      // L has two meanings, as its menu captions show: channels in the regenerative mode, limits
      // for the average otherwise.
      if (!context.mode.regenerative()) return EditRoiLimits(screens);
      return EditComputationChannels(console, context.data.runs(), screens.state.channels,
                                     screens.state.norm_by_tl);
    case 'V':
      return SaveSolutions(screens);
    default:
      return;
  }
  // Only C and M come this far; the other keys return early because they leave the fit description
  // unchanged.
  console.WriteAttrAt(fmt::format(" {} ", FormatFitDescription(context.choice, context.mode.additive())), 1,
                      2, ui::kReverse);
}

}  // namespace

void AnalysisOptionLoop(const AnalysisScreens& screens) {
  ui::Console& console = screens.console();
  AnalysisContext& context = screens.context;
  console.ClearScreen();
  DrawOptionWindow(console, context);
  while (true) {
    switch (const char key = AskOption(console, context)) {
      case 'E':
        return;
      case 'S':
        ComputeSingle(screens);
        break;
      case 'A':
        ComputeRange(screens, context.WholeGrid());
        break;
      case 'R':
        ComputeRange(screens, EnterIndexLimits(console, context));
        break;
      case 'N':
        // Whatever was chosen, the title is made again with the normalization in force.
        SelectNormOption(console, context.data.aliquots(), screens.state);
        context.norm_chosen = true;
        // The normalization menu's frame spans columns 20 to 49, past the window's edge at 46, so
        // drawing the window again would not cover all of it.
        console.ClearScreen();
        break;
      default:
        ChangeOption(screens, key);
        continue;
    }
    // A computation's last line stays in sight below the window.
    DrawOptionWindow(console, context);
  }
}

}  // namespace ostrabel::analysis
