/*
 * Holds the state that the steps of one growth analysis share, and answers questions about its
 * grid, runs and title. The constructor sets the choices that outlast a single analysis, and Begin
 * clears what belongs to the one before. The answers are worked out on each call from the
 * referenced data, so they follow changes made there.
 */
#include "analysis/growth/solving/analysis_context.h"

#include <algorithm>

#include "records/file_names.h"

namespace ostrabel::analysis {
namespace {

/// The bin that starts at 490 C is the last that a glow curve fills.
constexpr int kLastTemperature = 490;

}  // namespace

// The workspace, buffer and compute state are held by reference and must outlive the context.
// Members are initialized in the order of their declaration: buffer has to come before
// average_limits, which reads the grid, and data before log_file_name.
AnalysisContext::AnalysisContext(const files::Workspace& workspace, const processing::DataBuffer& data_buffer,
                                 const processing::ComputeState& compute_state)
    : data(workspace.data),
      mode(workspace.mode),
      parameters(workspace.parameters),
      buffer(data_buffer),
      state(compute_state),
      average_limits{0, grid().GetIndexOfValue(grid().last())},
      log_file_name(records::WithExtension(data.name(), ".LGF")) {
  if (mode.additive()) choice.error_model = fitting::ErrorModel::kFixedVariance;
}

// The type is kept as a pointer, so it must outlive the analysis, as the entries of
// AnalysisTypes() do. The computed and integrated ranges keep their old values.
void AnalysisContext::Begin(const AnalysisType& new_type, const Treatment& new_treatment) {
  type = &new_type;
  treatment = new_treatment;
  deleted_points.reset();
  solutions = {};
  solutions_present = false;
  norm_chosen = false;
}

processing::GrowthSource AnalysisContext::source() const {
  return {mode.aliquots, data.runs(), data.aliquots(), buffer};
}

// Both ends are included: 24 disks give 0 to 23.
IndexRange AnalysisContext::WholeGrid() const {
  if (mode.single_aliquot()) return {0, static_cast<int>(grid().disks().size()) - 1};
  return {0, grid().GetIndexOfValue(osl() ? grid().last() : kLastTemperature)};
}

// If the two ranges do not meet, low ends up above high: computed 10 to 20 with limits 30 to 40
// gives 30 to 20.
IndexRange AnalysisContext::AveragedRange() const {
  return {std::max(computed.low, average_limits.low), std::min(computed.high, average_limits.high)};
}

const records::RoiTable& AnalysisContext::regions() const {
  return osl() ? parameters.osl_block.osl_roi_table : parameters.osl_block.tl_roi_table;
}

// Searches by disk number, since the table need not follow the growth index. A disk without an
// entry gives the number of entries, one past the last.
int AnalysisContext::AliquotAt(int index) const {
  const auto& entries = data.aliquots().entries;
  return static_cast<int>(std::ranges::find(entries, ValueOf(index), &files::AliquotEntry::disk) -
                          entries.begin());
}

std::string AnalysisContext::Title() const {
  if (mode.regenerative()) {
    const char* norm = state.norm_by_tl ? " (TL norm) " : " (OSL norm)";
    // A title made again after the choice keeps a blank of its own before the normalization.
    return std::string("SINGLE ALIQUOT REGENERATIVE") + (norm_chosen ? " " : "") +
           (state.norm_enabled ? norm : " (no norm) ");
  }
  std::string title(type->title);
  if (mode.additive() || type->alpha_doses) return title;
  return title + (treatment.radiation == Radiation::kBeta ? "  (Beta)" : "  (Gamma)");
}

std::optional<double> AnalysisContext::BleachTime() const {
  if (!treatment.bleach_slot) return std::nullopt;
  return data.runs().bleaches()[*treatment.bleach_slot].time;
}

}  // namespace ostrabel::analysis
