/*
 * Selects the runs, reads their curves once, and then repeats menu, treatment and option loop on
 * the same data until the menu returns no type.
 */
#include "analysis/growth/growth_analysis.h"

#include "analysis/growth/screens/analysis_menu.h"
#include "analysis/growth/screens/options_window.h"
#include "processing/growth/read_growth_curves.h"
#include "processing/selection/select_measurement_set.h"

namespace ostrabel::analysis {

void RunGrowthCurveAnalysis(const files::Workspace& workspace, graphics::Graphics& graphics,
                            processing::ComputeState& state) {
  ui::Console& console = workspace.console;
  if (!processing::SelectMeasurementSet(console, workspace.data, workspace.mode)) return;
  const std::optional<processing::GrowthData> data = ReadGrowthCurves(workspace, state);
  if (!data) return;

  AnalysisContext context(workspace, data->buffer, state);
  while (const AnalysisType* type = ShowAnalysisMenu(console, context, data->possible)) {
    // The growth pictures take their type and treatment from the context, so Begin has to come
    // before the option loop.
    context.Begin(*type, ChooseTreatment(console, context, *type, data->possible));
    AnalysisOptionLoop({workspace, graphics, state, context});
  }
  processing::CleanHouse(workspace);
}

}  // namespace ostrabel::analysis
