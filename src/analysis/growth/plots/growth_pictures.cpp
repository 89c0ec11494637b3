/*
 * Builds the descriptions that DrawGrowthPlot draws, one function for each stage of a step. Each
 * starts from EmptyPicture, which sets heading and dose label, and then adds points, curves,
 * chi-square and marker as the stage needs them. The analysis type decides which curves are shown
 * and on which side of zero the solution lies. The step is only read: points that have to move are
 * moved in the picture's own copies.
 */
#include "analysis/growth/plots/growth_pictures.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/growth/solving/single_aliquot.h"

namespace ostrabel::analysis {
namespace {

using fitting::FitMethod;
using graphics::Symbol;
using processing::GrowthMember;

/// A curve runs on past the solution by this many standard errors.
constexpr double kCurveOverrun = 1.2;

std::string_view DoseLabel(Radiation radiation) {
  if (radiation == Radiation::kAlpha) return "u-2 ALPHA";
  return radiation == Radiation::kBeta ? "Gy(BETA)" : "Gy(GAMMA)";
}

GrowthPicture EmptyPicture(const AnalysisContext& context, const GrowthStep& step) {
  GrowthPicture picture{HeadingOf(context), DoseLabel(context.treatment.radiation)};
  const int value = context.ValueOf(step.index);
  std::string place = context.osl() ? fmt::format("ch {}", value) : fmt::format("{}C", value);
  if (context.mode.single_aliquot()) place = fmt::format("disk {}", value);
  // A range takes the place of the single value: 200 to 390 becomes the label "200-390C", or "Ch
  // 200-390" for OSL, and blanks stand in the caption instead.
  if (step.range_high) {
    const std::string range = fmt::format("{:3}-{:3}", value, context.ValueOf(*step.range_high));
    picture.range_label = context.osl() ? "Ch " + range : range + "C";
    place = "     ";
  }
  picture.heading.caption.insert(0, place + "          ");
  return picture;
}

// Fitted points carry no run number, so the index is a plain 0 and a series made here is not to be
// numbered.
std::vector<GrowthMember> MembersOf(fitting::Points points, bool deleted = false) {
  std::vector<GrowthMember> members;
  for (const fitting::GrowthPoint& point : points) members.push_back({0, point.dose, point.signal, deleted});
  return members;
}

/// When a curve was fitted and only no dose could be read off it, the curve shows the operator why.
bool HasCurves(const Solution& solution) {
  return solution.usable() || solution.fit.status == fitting::FitStatus::kIllConditioned;
}

/// Where the solution lies on the dose axis.
double MarkerDose(const AnalysisType& type, const Solution& solution) {
  // An additive curve meets its solution left of zero, so an ed of 12 is marked at -12. With a
  // negated type or a regenerated marker it stays at +12. Without a usable solution, and for an
  // alpha efficiency, the 0 keeps the axis from being stretched to the left.
  if (!solution.usable() || type.method == FitMethod::kAlphaEfficiency) return 0;
  return type.negated || type.marker == Marker::kRegenerated ? solution.fit.ed : -solution.fit.ed;
}

/// Also makes room for them left of zero.
void AddCurves(GrowthPicture& picture, const AnalysisType& type, const Solution& solution, Side curves) {
  if (!HasCurves(solution)) return;
  const fitting::FitResult& fit = solution.fit;
  const double dose = MarkerDose(type, solution);
  // For a dose of -10 with an error of 1 the curve starts at -11.2, and the axis is asked to reach
  // 11 left of zero, just enough for the error bar.
  const double first_dose = dose < 0 ? dose - kCurveOverrun * fit.ed_error : 0;
  picture.dose_span = dose < 0 ? fit.ed_error - dose : 0;
  if (curves != Side::kSecond) picture.curves.push_back({fit.set1.function, first_dose});
  if (curves != Side::kFirst) picture.curves.push_back({fit.set2.function, first_dose});
}

void AddChiSquare(GrowthPicture& picture, const Solution& solution, Side side) {
  if (!solution.usable() || side == Side::kNeither) return;
  // Only one value can be shown, and kBoth would end up with set 2. A caller that draws both
  // curves therefore has to name one side, or kNeither.
  picture.chi_square = (side == Side::kFirst ? solution.fit.set1 : solution.fit.set2).chi_square;
}

// The first group goes in first and the second last. SolutionPicture, EditingPicture and
// SlideSecondGroup rely on this when they pick a group by front, back or resize. For a single
// aliquot the points come from the fit, and there is a second series only in regenerative mode.
void AddGroups(GrowthPicture& picture, const AnalysisContext& context, const GrowthStep& step,
               bool numbered) {
  if (context.mode.single_aliquot()) {
    const fitting::FitResult& fit = step.solution.fit;
    picture.series.push_back({MembersOf(fit.set1.points), Symbol::kSquare});
    if (context.mode.regenerative()) picture.series.push_back({MembersOf(fit.set2.points), Symbol::kDiamond});
    return;
  }
  // Exactly one of the two groups has its numbers set aside, so that the numbers of both can stand
  // next to each other.
  const bool first_aside = context.type->first_numbers_aside;
  picture.series.push_back({step.groups.group1.members, Symbol::kSquare, numbered, first_aside});
  picture.series.push_back({step.groups.group2.members, Symbol::kDiamond, numbered, !first_aside});
}

/// Moves the second group on to the curve of the first. A slide also shows where it came from.
void SlideSecondGroup(GrowthPicture& picture, const Solution& solution) {
  const fitting::FitResult& fit = solution.fit;
  // A copy, because the loop below changes the series itself. With an ed of 5 and a scale of 2, a
  // point at dose 8 and intensity 100 moves to dose 3 and intensity 200.
  const PointSeries measured = picture.series.back();
  for (GrowthMember& point : picture.series.back().points) {
    point.dose -= fit.ed;
    point.intensity *= fit.slide_scale.value;
  }
  if (solution.method != FitMethod::kSlide) return;
  picture.series.push_back({measured.points, Symbol::kDottedDiamond});
  // Undoes the slide for the curve: it is drawn as f(dose - ed) / scale, so with the same numbers
  // a value of 200 at dose 3 appears as 100 at dose 8, on the measured point.
  picture.curves.push_back({.function = fit.set2.function,
                            .first_dose = measured.points.front().dose,
                            .shift = fit.ed,
                            .gain = 1 / fit.slide_scale.value,
                            .dashed = true});
}

EdMarker MarkerOf(const AnalysisType& type, const GrowthStep& step) {
  const fitting::FitResult& fit = step.solution.fit;
  const double dose = MarkerDose(type, step.solution);
  // Both ends of the level line start at the dose itself, which gives a line of no length until
  // the marker kind moves one of them.
  EdMarker marker{dose, fit.ed_error, EvalGrowthFunction(fit.set1.function, dose), dose, dose};
  if (type.marker == Marker::kResidual) marker.level_from = 0;
  // The step's own group still has its measured doses here, since the slide moved only the copies
  // in the picture. The line thus starts at the unmoved first point.
  if (type.marker == Marker::kSlide) marker.level_from = step.groups.group2.members.front().dose;
  if (type.marker == Marker::kRegenerated) {
    // The curve is met at the dose that the "natural" had in all.
    marker.level_from = 0;
    // With an ed of 12 and a first dose of 3 the line runs from 0 to 15 at the height of the
    // second curve at 15, while the ed is still marked at 12.
    marker.level_to += fit.set1.points.front().dose;
    marker.level = EvalGrowthFunction(fit.set2.function, marker.level_to);
  }
  return marker;
}

// The method is looked at first; only for the remaining methods does a title that starts with S
// turn "ED=" into "I=".
std::string_view SolutionName(FitMethod method, std::string_view title) {
  if (method == FitMethod::kCeramic) return "AD=";
  if (method == FitMethod::kAlphaEfficiency) return "a=";
  return title.starts_with('S') ? "I=" : "ED=";
}

}  // namespace

PlotHeading HeadingOf(const AnalysisContext& context) {
  return {context.Title(), context.data.name(), context.BleachTime(),
          FunctionTypeName(context.choice.function)};
}

GrowthPicture SolutionPicture(const AnalysisContext& context, const GrowthStep& step, bool numbered,
                              bool on_paper) {
  const AnalysisType& type = *context.type;
  const Solution& solution = step.solution;
  // Straight first and second glows are not slid together: each keeps a line of its own.
  const bool two_lines = type.method == FitMethod::kCeramic && !solution.slid();
  // The screen ends with the beta or gamma set on a frame of its own, after the alpha set's.
  const bool first_alone = !on_paper && type.method == FitMethod::kAlphaEfficiency;

  GrowthPicture picture = EmptyPicture(context, step);
  AddGroups(picture, context, step, numbered);
  if (first_alone) picture.series.resize(1);
  // The alpha set standing alone overrides the type's own choice of curves, and two separate lines
  // come next. The chi-square is left out for two lines, as one value could not speak for both.
  AddCurves(picture, type, solution, first_alone ? Side::kFirst : two_lines ? Side::kBoth : type.curves);
  AddChiSquare(picture, solution, two_lines ? Side::kNeither : type.chi_square);
  // The points stay, and an ill-conditioned fit has also left its curves, but there is no dose to
  // slide by, mark or print.
  if (!solution.usable()) return picture;

  if (solution.slid()) SlideSecondGroup(picture, solution);
  if (type.marker != Marker::kNone) picture.marker = MarkerOf(type, step);
  picture.solution = {SolutionName(type.method, picture.heading.title), solution.fit.ed,
                      solution.fit.ed_error};
  return picture;
}

GrowthPicture EditingPicture(const AnalysisContext& context, const GrowthStep& step, Side edited) {
  const AnalysisType& type = *context.type;
  GrowthPicture picture = EmptyPicture(context, step);
  AddGroups(picture, context, step, true);
  // If both curves are fitted, the value follows the group being edited; otherwise it belongs to
  // the one curve there is.
  AddChiSquare(picture, step.solution, type.curves == Side::kBoth ? edited : type.curves);
  if (type.method != FitMethod::kAlphaEfficiency) {
    AddCurves(picture, type, step.solution, type.curves);
    return picture;
  }
  // Alpha doses are track densities, and get an axis of their own.
  picture.series = {edited == Side::kFirst ? picture.series.front() : picture.series.back()};
  // EmptyPicture took the label from the treatment's radiation, which is not the unit of the
  // second set here.
  if (edited == Side::kSecond) picture.dose_label = DoseLabel(Radiation::kAlpha);
  AddCurves(picture, type, step.solution, edited);
  return picture;
}

GrowthPicture TestFitPicture(const AnalysisContext& context, const GrowthStep& step,
                             const processing::GrowthGroup& group, const Solution& test_fit) {
  GrowthPicture picture = EmptyPicture(context, step);
  picture.series.push_back({group.members, Symbol::kSquare, true});
  // A test fit covers a single group and has its result in set1, even when that group is the
  // step's second one.
  if (test_fit.usable()) picture.curves.push_back({test_fit.fit.set1.function});
  AddChiSquare(picture, test_fit, Side::kFirst);
  return picture;
}

GrowthPicture CyclePicture(const AnalysisContext& context, const GrowthStep& step, const Solution& decay) {
  GrowthPicture picture = EmptyPicture(context, step);
  picture.heading.title = "SINGLE ALIQUOT CORRECTION (beta)";
  picture.dose_label = "SA CYCLE";
  for (const GrowthMember& disk : step.groups.group1.members) {
    const files::AliquotEntry& entry = context.data.aliquots()[disk.index];
    // Each disk becomes a series of its own, plotted against the cycle. Deleting a disk marks all
    // its points as deleted and leaves out its curve.
    picture.series.push_back({MembersOf(CycleSignals(entry, entry.group.run_count), disk.deleted)});
    // The decay was fitted to fractions of each disk's first signal.
    if (decay.usable() && !disk.deleted) {
      // The gain brings the fractions back to the disk's own signal: where the decay is 0.8, a
      // disk with an intensity of 500 has its curve at 400.
      picture.curves.push_back({.function = decay.fit.set1.function, .gain = disk.intensity});
    }
  }
  AddChiSquare(picture, decay, Side::kFirst);
  return picture;
}

}  // namespace ostrabel::analysis
