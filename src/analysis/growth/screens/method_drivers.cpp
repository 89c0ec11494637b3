/*
 * Takes the operator through one growth step, from the listed members through the editing of
 * points to the plotted solution. SolveAndEdit prepares the step and hands it to a driver chosen
 * by the fit method. The driver gives EditGrowthPoints callbacks that draw the current picture
 * and, where a fit is on show, make it again. These callbacks refer to the step or to a local fit,
 * so each picture shows the latest result. ShowSolution comes afterwards, for a step that has a
 * fit.
 */
#include "analysis/growth/screens/method_drivers.h"

#include <fmt/core.h>

#include "analysis/growth/plots/growth_pictures.h"
#include "analysis/growth/screens/member_lists.h"
#include "analysis/growth/screens/point_editor.h"
#include "analysis/growth/solving/single_aliquot.h"
#include "graphics/command_bar.h"
#include "graphics/plot_text.h"

namespace ostrabel::analysis {
namespace {

using fitting::FitMethod;
using processing::GrowthGroup;

/// Each group in turn, with the solution following every change.
void FitTwoDataSets(const AnalysisScreens& screens, GrowthStep& step) {
  const AnalysisContext& context = screens.context;
  step.solution = FitGroups(context, step.groups);
  const std::string_view first_message = step.solution.fit.solver_message;
  bool refitted = false;
  const auto refit = [&] {
    step.solution = FitGroups(context, step.groups);
    refitted = true;
  };
  const auto edit = [&](Side side) {
    GrowthGroup& group = side == Side::kFirst ? step.groups.group1 : step.groups.group2;
    // The editor reads the member at its cursor and takes remainders by the group's size, so an
    // empty group must not reach it.
    if (group.empty()) return;
    EditGrowthPoints(screens, {group, [&] { return EditingPicture(context, step, side); }, refit});
  };
  const FitMethod method = context.type->method;
  const bool second_first = method == FitMethod::kRegenerative || method == FitMethod::kAlphaEfficiency;
  // Whichever side comes first, its deletions are already in the solution that is drawn with the
  // other.
  edit(second_first ? Side::kSecond : Side::kFirst);
  edit(second_first ? Side::kFirst : Side::kSecond);

  step.kept_message = KeptMessage(method, first_message, step.solution, refitted);
}

// test_fit is a copy of its own, which the refit callback renews for the picture. It is not given
// back: what lasts is the deleted marks on the group's members.
void EditWithTestFit(const AnalysisScreens& screens, const GrowthStep& step, GrowthGroup& group,
                     Solution test_fit) {
  EditGrowthPoints(screens, {group, [&] { return TestFitPicture(screens.context, step, group, test_fit); },
                             [&] { test_fit = TestFit(screens.context, group); }});
}

// The additive points are edited without a fitted curve. The regenerated ones need a usable test
// fit before they can be edited, or the step ends unsolved. Both groups are fitted together only
// after all the editing.
Solution ComputeSlide(const AnalysisScreens& screens, GrowthStep& step) {
  const AnalysisContext& context = screens.context;
  GrowthGroup& additive = step.groups.group1;
  GrowthGroup& regenerated = step.groups.group2;
  EditGrowthPoints(screens, {additive, [&] { return TestFitPicture(context, step, additive, {}); }});

  const Solution test_fit = TestFit(context, regenerated);
  if (!test_fit.usable()) return Unsolved(test_fit.fit);
  EditWithTestFit(screens, step, regenerated, test_fit);

  // The plot of a slide needs the dotted symbol for the points before they were moved.
  for (GrowthGroup* group : {&additive, &regenerated}) {
    // Until here deleted points were only marked, so that the editor could restore them. Now they
    // leave the group, ahead of the final fit and its plot.
    std::erase_if(group->members, [](const processing::GrowthMember& member) { return member.deleted; });
  }
  ShowCalculating(screens);
  return FitGroups(context, step.groups);
}

Solution ComputeCeramicGlows(const AnalysisScreens& screens, GrowthStep& step) {
  for (GrowthGroup* glows : {&step.groups.group1, &step.groups.group2}) {
    const Solution test_fit = TestFit(screens.context, *glows);
    // The test fit must be clean before its group is opened for editing, where a slide asks only
    // for a usable one. If the second group fails, the marks made in the first remain.
    if (!test_fit.clean()) return Unsolved(test_fit.fit);
    EditWithTestFit(screens, step, *glows, test_fit);
  }
  ShowCalculating(screens);
  return FitGroups(screens.context, step.groups);
}

Solution ComputeSingleAliquot(const AnalysisScreens& screens, GrowthStep& step) {
  const AnalysisContext& context = screens.context;
  GrowthGroup& undosed = step.groups.group1;
  Solution decay = FitDecay(context, undosed);
  // A warning is let pass only once the operator has changed the disks and seen it.
  bool accepted = decay.clean();
  EditGrowthPoints(screens, {undosed, [&] { return CyclePicture(context, step, decay); },
                             [&] {
                               decay = FitDecay(context, undosed);
                               // If the first fit is usable but not clean, choosing Continue at
                               // once gives no solution, while after a refit the same status is
                               // accepted. A refit that is not usable withdraws the acceptance.
                               accepted = decay.usable();
                             },
                             [&] {
                               return fmt::format("{}{}", FitStatusMessage(decay.fit.status),
                                                  accepted ? "" : ". Can't do it");
                             }});
  return accepted ? FitAliquotGrowth(context, step.index, decay) : Unsolved(decay.fit);
}

char AskWhatNow(graphics::Graphics& graphics) {
  const graphics::CommandBar bar =
      CornerCommandBar(graphics.layout(), "WHAT NOW?", {"Print all", "Graph print", "List soln", "Continue"});
  DrawCommandBar(graphics, bar);
  return GraphMenuChoice(graphics, bar, "PGLC");
}

}  // namespace

GrowthStep SolveAndEdit(const AnalysisScreens& screens, int index) {
  const AnalysisContext& context = screens.context;
  // This asks for the mode, not for the fit method: the method kRegenerative has its own order of
  // editing in FitTwoDataSets.
  if (context.mode.regenerative()) return SolveStep(context, index);
  GrowthStep step = PrepareStep(context, index);
  if (!step.groups.enough) return step;

  (context.mode.additive() ? ShowGrowthDisks : ShowGrowthCurves)(screens.console(), context, step);
  switch (context.type->method) {
    case FitMethod::kSlide:
      step.solution = ComputeSlide(screens, step);
      break;
    case FitMethod::kCeramic:
      step.solution = ComputeCeramicGlows(screens, step);
      break;
    case FitMethod::kSingleAliquot:
      step.solution = ComputeSingleAliquot(screens, step);
      break;
    default:
      FitTwoDataSets(screens, step);
  }
  return step;
}

PlotAnswer ShowSolution(const AnalysisScreens& screens, const GrowthStep& step) {
  const AnalysisContext& context = screens.context;
  graphics::Graphics& graphics = screens.graphics;
  const FitMethod method = context.type->method;
  const bool crowded = method == FitMethod::kSlide || method == FitMethod::kCeramic;
  // With range_high set, only the regenerative method gets numbers; without it, every method but
  // slide and ceramic does.
  const bool numbered = step.range_high ? method == FitMethod::kRegenerative : !crowded;

  graphics.EnterGraphics();
  DrawGrowthPlot(graphics.plot(), SolutionPicture(context, step, numbered));
  const fitting::FitResult& fit = step.solution.fit;
  ShowGraphComment(graphics.plot(), fmt::format("{} {}", FitStatusMessage(fit.status), SolverMessage(step)));

  const char key = AskWhatNow(graphics);
  // Print all and Graph print count as listed too, not just List soln.
  PlotAnswer answer{.listed = key != 'C'};
  if (key == 'G' || key == 'P') {
    // On paper the numbers depend on the key: G gives them except for a slide, P does not. A
    // ceramic plot, unnumbered on the screen, is therefore numbered when printed with G.
    const GrowthPicture picture =
        SolutionPicture(context, step, key == 'G' && method != FitMethod::kSlide, /*on_paper=*/true);
    answer.told_no_printer =
        !PrintAnalysisPlot(screens, [&picture](graphics::Plot& plot) { DrawGrowthPlot(plot, picture); });
  }
  return answer;
}

}  // namespace ostrabel::analysis
