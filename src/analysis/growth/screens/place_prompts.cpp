#include "analysis/growth/screens/place_prompts.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/growth/screens/solution_panel.h"
#include "files/parameters/roi_editors.h"
#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/number_prompts.h"

namespace ostrabel::analysis {
namespace {

struct Field {
  int col;
  int row;
  std::string_view prompt;
  int entry_col;
  int echo_width = 4;
};

/// Anything that is typed beyond the field is wiped off again.
std::optional<int> ReadField(ui::Console& console, const Field& field, ui::Entry entry) {
  console.WriteAt(field.prompt, field.row, field.col);
  const ui::Overlay typing(console);
  console.GotoXY(field.entry_col, field.row);
  console.CursorOn();
  return ui::ReadInteger(console, entry);
}

/// A temperature counts as the nearest on the grid.
std::optional<int> IndexOf(const AnalysisContext& context, int value) {
  const processing::GrowthGrid& grid = context.grid();
  if (grid.axis() == GridAxis::kTemperature) value = records::Round(1.0 * value / grid.step()) * grid.step();
  const int index = grid.GetIndexOfValue(value);
  if (index < 0 || index > context.WholeGrid().high || context.ValueOf(index) != value) return std::nullopt;
  return index;
}

/// Asks until the answer is on the grid. With a keyed entry the key A is an answer too, and gives nothing.
std::optional<int> AskPlace(ui::Console& console, const AnalysisContext& context, const Field& field,
                            ui::Entry entry = ui::Entry::kLine) {
  while (true) {
    const std::optional<int> value = ReadField(console, field, entry);
    if (!value && entry == ui::Entry::kKeyed && console.LastKey() == 'A') return std::nullopt;
    const std::optional<int> index = value ? IndexOf(context, *value) : std::nullopt;
    if (!index) continue;
    console.WriteAt(fmt::format("{:{}}", context.ValueOf(*index), field.echo_width), field.row,
                    field.entry_col);
    return index;
  }
}

/// Here a temperature counts as the bin that it lies in.
int AskAverageLimit(ui::Console& console, const AnalysisContext& context, int row) {
  const processing::GrowthGrid& grid = context.grid();
  const int end = context.ValueOf(context.WholeGrid().high) + grid.step();
  while (true) {
    const std::optional<int> value = ReadField(console, {68, row, "   ", 68}, ui::Entry::kLine);
    if (!value || *value < grid.first() || *value >= end) continue;
    const int index = grid.GetIndexOfValue(*value);
    console.WriteAt(fmt::format("{:3}", context.ValueOf(index)), row, 68);
    return index;
  }
}

void EditRegions(const AnalysisScreens& screens) {
  AnalysisContext& context = screens.context;
  const records::RoiTable before = context.regions();
  {
    const ui::Overlay overlay(screens.console());
    files::EditRegionsOfInterest(screens.console(), screens.workspace.parameters.osl_block, context.osl());
  }
  // A solution must not be shown or logged under limits that it was not computed with; the list is made
  // again without it. One already logged may still stand on the panel from before the save.
  bool dropped = false;
  for (int number = 0; number < records::kRoiCount; ++number) {
    if (context.regions()[number] == before[number]) continue;
    dropped = dropped || context.solutions.by_region[number].fitted();
    context.solutions.by_region[number] = {};
  }
  if (dropped) ui::ClearRect(screens.console(), kRoiPanel);
}

}  // namespace

int AskIndex(ui::Console& console, const AnalysisContext& context) {
  if (context.mode.single_aliquot()) return *AskPlace(console, context, {4, 13, "Disk number ?=      ", 19});
  return *AskPlace(console, context,
                   {4, 13, context.osl() ? "OSL channel ?=      " : "Temperature ?=      ", 21});
}

IndexRange EnterIndexLimits(ui::Console& console, const AnalysisContext& context) {
  struct Prompts {
    Field lower;
    Field upper;
  };
  // The lower limit's field has room for three digits only.
  constexpr Prompts kChannels{{3, 15, "Lower limit (\"A\" for all chnls) ?=    ", 38, 3},
                              {3, 16, "Upper limit ?=     ", 18}};
  constexpr Prompts kTemperatures{{4, 14, "Lower limit (\"A\" for all temps) ?=    ", 39, 3},
                                  {4, 15, "Upper limit ?=     ", 19}};
  const Prompts& prompts = context.osl() ? kChannels : kTemperatures;
  console.WriteAt(context.osl() ? fmt::format("Enter channel range lims [{:2}..{:2}]", context.grid().first(),
                                              context.grid().last())
                                : "Enter limits for temperature range",
                  13, 4);
  const std::optional<int> low = AskPlace(console, context, prompts.lower, ui::Entry::kKeyed);
  return low ? IndexRange{*low, *AskPlace(console, context, prompts.upper)} : context.WholeGrid();
}

void EditRoiLimits(const AnalysisScreens& screens) {
  ui::Console& console = screens.console();
  IndexRange& limits = screens.context.average_limits;
  console.WriteAt("ROI edit ", 5, 54);
  console.WriteAt("Exit ", 6, 54);
  while (true) {
    const char key = ui::MenuChoice(console, 53, 2, "LURE", 'E');
    if (key == 'E') break;
    if (key == 'L') limits.low = AskAverageLimit(console, screens.context, 3);
    if (key == 'U') limits.high = AskAverageLimit(console, screens.context, 4);
    if (key == 'R') EditRegions(screens);
  }
  if (limits.high < limits.low) std::swap(limits.low, limits.high);
}

}  // namespace ostrabel::analysis
