// One growth-curve analysis: its data, the operator's choices and the solutions so far. It has no screen.
#pragma once

#include <optional>
#include <string>

#include "analysis/growth/solving/analysis_types.h"
#include "analysis/growth/solving/fit_choice.h"
#include "analysis/growth/solving/solution_table.h"
#include "files/workspace.h"
#include "processing/compute_state.h"
#include "processing/growth/data_buffer.h"
#include "processing/growth/growth_selection.h"

namespace ostrabel::analysis {

using processing::GridAxis;
using processing::IndexRange;

struct AnalysisContext {
  AnalysisContext(const files::Workspace& workspace, const processing::DataBuffer& data_buffer,
                  const processing::ComputeState& compute_state);

  /// Drops the solutions and deletions of the analysis before it. The fit and the limits stay as chosen.
  void Begin(const AnalysisType& new_type, const Treatment& new_treatment);

  [[nodiscard]] const processing::GrowthGrid& grid() const { return buffer.grid(); }
  [[nodiscard]] processing::GrowthSource source() const;
  [[nodiscard]] bool osl() const { return grid().axis() == GridAxis::kChannel; }
  /// The temperature, channel or disk.
  [[nodiscard]] int ValueOf(int index) const { return grid().GetValueOfIndex(index); }
  /// Every index that can have a solution.
  [[nodiscard]] IndexRange WholeGrid() const;
  /// What was computed and lies between the limits for average.
  [[nodiscard]] IndexRange AveragedRange() const;
  [[nodiscard]] const records::RoiTable& regions() const;
  /// The entry of the aliquot table for the disk at a growth index.
  [[nodiscard]] int AliquotAt(int index) const;
  /// "REGENERATION  (Beta)".
  [[nodiscard]] std::string Title() const;
  /// In minutes.
  [[nodiscard]] std::optional<double> BleachTime() const;

  const files::DataFileSet& data;
  const files::AnalysisMode& mode;
  const records::SystemParameters& parameters;
  const processing::DataBuffer& buffer;
  const processing::ComputeState& state;

  FitChoice choice;
  IndexRange average_limits;
  std::string log_file_name;

  const AnalysisType* type = &AnalysisTypes().front();
  Treatment treatment;
  records::RunSelection deleted_points;
  SolutionTable solutions;
  /// There is something to average and to save.
  bool solutions_present = false;
  /// The normalization was chosen in this analysis, and the title was made again with it.
  bool norm_chosen = false;
  /// The indexes of the last range computation, and those summed for its integrated solution.
  IndexRange computed;
  IndexRange integrated;
};

}  // namespace ostrabel::analysis
