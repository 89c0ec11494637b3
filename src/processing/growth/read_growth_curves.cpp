/*
 * Prepares the open file for a growth-curve analysis and undoes the preparation afterwards. The
 * operator's choice is kept in the selection flags of the runs and disks, which the grid, the
 * buffer and the survey then go by. ReadGrowthCurves therefore has to rebuild the aliquot table,
 * then take the choice, then make the grid, and fill the buffer before the survey. A read error
 * and CleanHouse both end in SelectEverything, so no deselection outlasts the analysis.
 */
#include "processing/growth/read_growth_curves.h"

#include "files/pickers/run_pickers.h"
#include "processing/file_errors.h"
#include "ui/frames.h"

namespace ostrabel::processing {
namespace {

using platform::IoCode;

void SelectEverything(files::DataFileSet& data) {
  data.runs().SelectAll();
  for (files::AliquotEntry& entry : data.aliquots().entries) entry.selected = true;
}

void DeselectForGrowth(const files::Workspace& workspace) {
  files::DataFileSet& data = workspace.data;
  if (workspace.mode.single_aliquot()) {
    const records::RunSelection kept =
        files::SelectDisks(workspace.console, data.aliquots(),
                           {.title = "Growth curve analysis: DESELECT disks to DISCARD", .initial = true});
    // Disk marks mean "keep" and replace the old flags both ways. Run marks below mean "discard"
    // and can only clear a flag, so a run that was deselected before stays so.
    for (int index = 0; index < data.aliquots().size(); ++index)
      data.aliquots()[index].selected = kept[index];
    return;
  }
  const records::RunSelection discarded =
      files::SelectRuns(workspace.console, data.runs(),
                        {.title = "Growth curve analysis: DESELECT  runs to DISCARD", .invert = true});
  for (int run = 0; run < data.runs().size(); ++run) {
    // A background run keeps its flag even when it was marked.
    if (discarded[run] && !data.runs()[run].is_background()) data.runs()[run].selected = false;
  }
}

GrowthGrid GridOf(const files::Workspace& workspace) {
  const files::AnalysisMode& mode = workspace.mode;
  if (!mode.single_aliquot()) return mode.osl_data ? GrowthGrid::Channels() : GrowthGrid::Temperatures();

  // A source needs some buffer, but the real one can only be built from the grid that is worked
  // out here.
  const DataBuffer unused(GrowthGrid::Disks({}));
  const GrowthSource source = SourceOf(workspace, unused);
  // Additive disks are solved for in the order of their first signals, regenerative ones in that of the
  // table.
  const GrowthGroup group = mode.additive()
                                ? SelectGrowthData(source, {}, kZeroDoseDisks, kDosedDisks, true).group2
                                : CollectGrowthGroup(source, {}, kDosedDisks);
  // Additive disks all have dose 1, so the sort inside SelectGrowthData comes down to their
  // intensity.
  return GrowthGrid::Disks(CollectGroupDisks(source.aliquots, group));
}

IoCode FillBuffer(ui::Console& console, const files::DataFileSet& data, DataBuffer& buffer) {
  constexpr int kDotsInRow = 20;
  constexpr int kDotRows = 9;
  int count = 0;
  for (int run = 0; run < data.runs().size(); ++run) {
    if (!data.runs()[run].is_analysed()) continue;
    const auto record = data.ReadSubtracted(run);
    // The first failure ends the reading and leaves the buffer partly filled, so the caller must
    // drop it.
    if (!record) return record.code();
    buffer.Store(run, *record, data.runs()[run].subtracted_length);
    // Run 45 gets its dot in row 5, column 15. After 180 dots the first row is used again, which
    // keeps them inside the frame.
    console.WriteProgressAt(".", 3 + count / kDotsInRow % kDotRows, 10 + count % kDotsInRow);
    ++count;
  }
  return IoCode::kOk;
}

}  // namespace

std::optional<GrowthData> ReadGrowthCurves(const files::Workspace& workspace, ComputeState& state) {
  ui::Console& console = workspace.console;
  files::DataFileSet& data = workspace.data;
  const bool disks = workspace.mode.single_aliquot();
  const auto give_up = [&](IoCode code) {
    ShowReadError(console, code);
    // The operator may already have deselected runs or disks, and the caller does not clean house
    // after an error.
    SelectEverything(data);
    return std::nullopt;
  };

  if (const IoCode code = disks ? data.RebuildAliquotTable() : IoCode::kOk; Failed(code))
    return give_up(code);
  DeselectForGrowth(workspace);
  console.ClearScreen();
  ui::DrawFrame(console, {1, 1, 40, 12}, " GROWTH: READING CURVES INTO MEMORY ");
  DataBuffer buffer(GridOf(workspace));
  if (const IoCode code = disks ? IoCode::kOk : FillBuffer(console, data, buffer); Failed(code))
    return give_up(code);
  if (workspace.mode.regenerative()) SetComputationChannels(data, workspace.parameters, state.channels);

  const PossibleAnalyses possible = FindPossibleAnalyses(SourceOf(workspace, buffer));
  ShowPossibleAnalyses(console, possible, data.runs().bleaches(), workspace.mode.aliquots);
  // The result of the survey is plain flags that do not refer to the buffer, so the buffer can be
  // moved out after it.
  return GrowthData{std::move(buffer), possible};
}

void CleanHouse(const files::Workspace& workspace) {
  workspace.console.NormalVideo();
  workspace.console.ClearScreen();
  workspace.console.WriteLine("CLEANING HOUSE");
  SelectEverything(workspace.data);
}

}  // namespace ostrabel::processing
