/*
 * Turns runs or disks into list items, hands them with their starting marks to the shared picker
 * screen, and passes on the marks that come back. A mark is a bit at the run number or table
 * index, so an item for a disk carries both its index and the disk number. For runs the answer is
 * the difference from the starting marks, for disks the marks themselves.
 */
#include "files/pickers/run_pickers.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "files/pickers/picker_screen.h"
#include "files/pickers/run_page.h"
#include "records/numbers.h"

namespace ostrabel::files {
namespace {

using records::RunSelection;

constexpr PickerStyle kRunStyle = {
    .columns = 4,
    .mouse_area = {8, 630, 16, 199},
    .legend = "Chosen^ runs shown highlighted.         Re-enter curve# to delete.",
    .range_prompt = "             Range: curve#s ",
};

constexpr PickerStyle kDiskStyle = {
    .columns = 1,
    .mouse_area = {8, 624, 16, 192},
    .legend = "Chosen disk shown highlighted.         Re-enter disk# to delete.",
    .range_prompt = "             Range: disk#s ",
};

constexpr std::size_t kDiskTextWidth = 78;

/// The first `count` marks set to `value`.
RunSelection Marks(int count, bool value) {
  // All ones moved down by kMaxRuns - count leave just the lowest bits: a count of 3 keeps marks
  // 0, 1 and 2.
  return value ? ~RunSelection() >> (records::kMaxRuns - count) : RunSelection();
}

std::string DiskText(const AliquotEntry& entry, DataKind kind) {
  if (kind == DataKind::kCurves) {
    return fmt::format("{:3}  tst: {};  rgn: {}", entry.disk(), FormatListedDose(entry.group.dose),
                       entry.dose_text);
  }
  return fmt::format("{:3}  {:3}C/{:6}{} {}", entry.disk(), entry.preheat_temperature,
                     records::NumberWithSuffix(entry.preheat_time, "s"), entry.valid ? 'v' : 'n',
                     entry.dose_text);
}

}  // namespace

RunSelection SelectRuns(ui::Console& console, const records::RunTable& runs,
                        const RunPickerOptions& options) {
  const RunSelection start = Marks(runs.size(), options.invert);
  PickerContents contents = {options.title, options.note, options.mode, start, {}};
  std::vector<ListItem> items;
  for (int run = 0; run < runs.size(); ++run) {
    const records::RunEntry& entry = runs[run];
    // A background run can be listed, but its number is not among those that end a single pick.
    if (!entry.is_background()) contents.single_choices.push_back(run);
    if (!options.all_runs && !entry.is_analysed()) continue;
    items.push_back({run, run, fmt::format("{:3} {} {}", run, entry.run_type_text, entry.bleach_tag),
                     options.mode == PickMode::kDisplay ? GetRunColour(entry.selection.kind) : ui::kNormal});
  }
  // The exclusive or leaves what changed: with runs 0 to 2 all highlighted, clearing run 1 gives
  // 111 ^ 101 = 010. Without `invert` the start is empty, and the marks come through as they are.
  return start ^ RunPicker(console, kRunStyle, contents,
                           MarkList(std::move(items), kRunStyle.columns, runs.size(), start));
}

RunSelection SelectDisks(ui::Console& console, const AliquotTable& table, const DiskPickerOptions& options) {
  const RunSelection start = Marks(table.size(), options.initial);
  // With `initial` set the list opens with every disk marked, yet the marks to go back to are
  // those of the valid disks only.
  PickerContents contents = {options.title, "", options.mode, start & table.ValidEntries(), {}};
  if (table.disks_left_out > 0) {
    contents.note = fmt::format("{} disks left out: the list holds {}, and none with a negative number.",
                                table.disks_left_out, kMaxAliquots);
  }
  std::vector<ListItem> items;
  for (int index = 0; index < table.size(); ++index) {
    contents.single_choices.push_back(table[index].disk());
    items.push_back(
        {index, table[index].disk(), DiskText(table[index], table.kind).substr(0, kDiskTextWidth)});
  }
  return RunPicker(console, kDiskStyle, contents,
                   MarkList(std::move(items), kDiskStyle.columns, table.size(), start));
}

int FirstMarked(const RunSelection& marks) {
  // Goes by the full width of the selection, as the length of the list is not known here. For
  // disks the result is a table index, not a disk number.
  for (int index = 0; index < records::kMaxRuns; ++index) {
    if (marks[index]) return index;
  }
  return -1;
}

}  // namespace ostrabel::files
