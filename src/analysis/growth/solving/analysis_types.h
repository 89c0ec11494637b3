// The ten kinds of growth-curve analysis: which runs each one takes, and how its solution is shown.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "fitting/vocabulary.h"
#include "processing/growth/possible_analyses.h"
#include "records/run_categories.h"

namespace ostrabel::analysis {

enum class Radiation { kAlpha, kBeta, kGamma };

/// How the runs that the operator wants analysed were dosed and bleached.
struct Treatment {
  Radiation radiation = Radiation::kBeta;
  std::optional<int> bleach_slot{};
};

struct GroupSets {
  records::RunCategorySet set1{};
  records::RunCategorySet set2{};
};

/// Where the solution is read off the growth curve.
enum class Marker {
  kIntercept,     ///< At zero intensity, left of the natural.
  kIntersection,  ///< Where the two curves meet.
  kResidual,      ///< At the level of the bleached runs.
  kRegenerated,   ///< Where the curve regains the natural's level.
  kSlide,         ///< Where the undosed end of the regeneration curve comes to lie.
  kNone,          ///< The solution is no single point of the curve.
};

enum class Side { kNeither, kFirst, kSecond, kBoth };

struct AnalysisType {
  char key;
  fitting::FitMethod method;
  std::string_view menu_text;
  std::string_view title;
  /// The bleach treatments for which the runs of one radiation allow the analysis.
  processing::AnalysisRow (*row)(const processing::PossibleAnalyses&, const processing::DoseSeriesAnalyses&);
  GroupSets (*sets)(const Treatment&);
  Side curves = Side::kFirst;
  Side chi_square = Side::kFirst;
  Marker marker = Marker::kIntercept;
  bool check_set2 = false;  ///< The second set is a growth curve too, and needs as many doses.
  bool negated = false;     ///< The solution is stored as the intercept, not as a dose.
  bool alpha_doses = false;
  /// The run numbers of the first group stand beside those of the second, not the other way round.
  bool first_numbers_aside = false;
};

/// In the order of the menu.
[[nodiscard]] std::span<const AnalysisType> AnalysisTypes();
/// Null for a key that is not on the menu.
[[nodiscard]] const AnalysisType* FindAnalysisType(char key);

[[nodiscard]] processing::AnalysisRow TreatmentsOf(const AnalysisType& type,
                                                   const processing::PossibleAnalyses& possible,
                                                   Radiation radiation);
[[nodiscard]] bool IsPossible(const AnalysisType& type, const processing::PossibleAnalyses& possible,
                              Radiation radiation);

}  // namespace ostrabel::analysis
