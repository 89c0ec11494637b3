/*
 * Picks the runs or disks of one or two growth groups, gives them doses and intensities, sorts
 * them and judges whether they suffice for a fit. Members index the run table in multiple-aliquot
 * mode and the aliquot table otherwise. SelectGrowthData sets the order: both groups are collected
 * before any value is loaded, because their members together limit the range of the sums. Sorting
 * must come before the doses are counted.
 */
#include "processing/growth/growth_selection.h"

#include <algorithm>
#include <utility>

#include "fitting/numerics/matrix.h"
#include "records/numbers.h"

namespace ostrabel::processing {
namespace {

using files::AliquotMode;
using records::RunCategorySet;

/// No more cycles of a disk enter the decay fit.
constexpr int kMaxCycles = 20;
constexpr double kTopTemperature = records::kLastPoint * records::kPointSpacing;

// A run needs a value at the queried index itself. An intensity of 0 is a value; only kNoValue
// keeps the run out.
bool RunBelongs(const GrowthSource& source, int run, int index, RunCategorySet set) {
  const records::RunEntry& entry = source.runs[run];
  return entry.is_analysed() && entry.categories.HasAll(set) &&
         source.buffer.GetDataBufferValue(run, index) > DataBuffer::kNoValue;
}

// Regenerative disks need only be selected, provided the set includes the dosed disks. In the
// other mode the set must match the disk's kind exactly, so a group never mixes zero-dose and
// dosed disks.
bool DiskBelongs(const files::AliquotEntry& entry, AliquotMode mode, RunCategorySet set) {
  if (!entry.selected) return false;
  if (mode == AliquotMode::kSingleRegenerative) return set.HasAll(kDosedDisks);
  return entry.valid && set == (entry.zero_dose ? kZeroDoseDisks : kDosedDisks);
}

/// The highest growth index that a run's curve covers.
int LastCoveredIndex(const GrowthSource& source, int run) {
  const GrowthGrid& grid = source.buffer.grid();
  if (grid.axis() != GridAxis::kTemperature) return source.buffer.LastIndex(run);
  const records::RunEntry& entry = source.runs[run];
  // A curve of 80 points shifted by 7.5 degrees ends at 407.5, which is cut to 407 and gives index
  // 20.
  const double top = std::min(kTopTemperature, entry.point_count * records::kPointSpacing + entry.shift);
  return grid.GetIndexOfValue(records::Trunc(top));
}

void LoadRuns(const GrowthSource& source, const GrowthQuery& query, GrowthGroup& group) {
  for (GrowthMember& member : group.members) {
    member.dose = source.runs[member.index].dose;
    member.intensity = 0;
    // Without an upper index the sum is the single value at the queried index. Stopping at the
    // run's last index keeps kNoValue out of the sum.
    const int high = std::min(query.range_high.value_or(query.index), source.buffer.LastIndex(member.index));
    for (int index = std::max(query.index, 0); index <= high; ++index) {
      member.intensity += source.buffer.GetDataBufferValue(member.index, index);
    }
    group.max_dose = std::max(group.max_dose, member.dose);
    group.max_intensity = std::max(group.max_intensity, member.intensity);
  }
}

// The first member speaks for the whole group, as DiskBelongs admits one kind only.
bool HoldsZeroDoseDisks(const files::AliquotTable& table, const GrowthGroup& group) {
  return !group.empty() && table[group.members.front().index].zero_dose;
}

// The disk with the fewest runs decides: 25, 12 and 18 runs give 12. An empty group would give the
// full 20, so callers rule it out first.
int CommonCycles(const files::AliquotTable& table, const GrowthGroup& group) {
  int cycles = kMaxCycles;
  for (const GrowthMember& member : group.members)
    cycles = std::min(cycles, table[member.index].group.run_count);
  return cycles;
}

// All disks get the same dose, 1, so the dose pass of SortGrowthGroup moves none of them and they
// stay in order of intensity. The intensity is the signal of the disk's first run.
void LoadDisks(const files::AliquotTable& table, GrowthGroup& group) {
  for (GrowthMember& member : group.members) {
    const files::AliquotGroup& disk = table[member.index].group;
    member.dose = 1;
    member.intensity = disk.runs.empty() ? 0 : disk.runs.front().signal;
    group.max_dose = std::max(group.max_dose, disk.dose);
    group.max_intensity = std::max(group.max_intensity, disk.largest_signal);
  }
  // For zero-dose disks the maximum is a number of cycles instead of a dose.
  if (HoldsZeroDoseDisks(table, group)) group.max_dose = CommonCycles(table, group);
}

// Swaps at once whenever an earlier member is out of order with a later one. Where the comparison
// has a tolerance, the result depends on this sequence of visits, so another algorithm could order
// the points differently.
void ExchangePass(std::vector<GrowthMember>& members, const auto& out_of_order) {
  for (auto i = members.begin(); i != members.end(); ++i) {
    for (auto j = i + 1; j != members.end(); ++j) {
      if (out_of_order(*i, *j)) std::swap(*i, *j);
    }
  }
}

}  // namespace

GrowthGroup CollectGrowthGroup(const GrowthSource& source, const GrowthQuery& query, RunCategorySet set) {
  const bool runs = source.mode == AliquotMode::kMultiple;
  const int candidates = runs ? source.runs.size() : source.aliquots.size();
  GrowthGroup group;
  // Once the group holds kMaxPoints members, later candidates are left out. Deleted points do not
  // take up a place.
  for (int i = 0; i < candidates && group.size() < fitting::kMaxPoints; ++i) {
    const bool belongs =
        runs ? RunBelongs(source, i, query.index, set) : DiskBelongs(source.aliquots[i], source.mode, set);
    if (belongs && !query.deleted_points[i]) group.members.push_back({.index = i});
  }
  return group;
}

void LoadGrowthValues(const GrowthSource& source, const GrowthQuery& query, GrowthGroup& group) {
  // The loaders only ever raise the maxima, so values from an earlier load must be cleared first.
  group.max_dose = group.max_intensity = 0;
  if (source.mode == AliquotMode::kMultiple) {
    LoadRuns(source, query, group);
  } else {
    LoadDisks(source.aliquots, group);
  }
  // Without any positive intensity the group is emptied, which then counts as not enough data.
  if (group.max_intensity <= 0) group.members.clear();
}

void SortGrowthGroup(GrowthGroup& group) {
  // With its tolerance the order of doses is no ordering that a library sort could take.
  ExchangePass(group.members, [](const auto& a, const auto& b) { return a.intensity > b.intensity; });
  // Doses within 5 percent count as equal: 104 before 100 stays, since 1.05 * 100 = 105 is not
  // below 104, while 106 before 100 is swapped.
  ExchangePass(group.members, [](const auto& a, const auto& b) { return 1.05L * b.dose < a.dose; });
}

bool HasEnoughDoses(const GrowthSource& source, const GrowthGroup& group, int parameter_count) {
  if (group.empty()) return false;
  if (source.mode == AliquotMode::kSingleAdditive) {
    // Here cycles count instead of doses, and the parameter count plays no part.
    return CommonCycles(source.aliquots, group) >= (HoldsZeroDoseDisks(source.aliquots, group) ? 3 : 2);
  }
  int doses = 1;
  std::optional<double> previous;
  for (const GrowthMember& member : group.members) {
    if (member.deleted) continue;
    // Counts changes between neighbours, which is why the group must be sorted: 0, 0, 50, 100
    // gives 3 doses, enough for three parameters.
    if (previous && *previous != member.dose) ++doses;
    previous = member.dose;
  }
  return doses >= parameter_count;
}

GrowthGroups SelectGrowthData(const GrowthSource& source, const GrowthQuery& query, RunCategorySet set1,
                              RunCategorySet set2, bool check_set2) {
  GrowthGroups groups;
  groups.group1 = CollectGrowthGroup(source, query, set1);
  if (!set2.empty()) groups.group2 = CollectGrowthGroup(source, query, set2);

  // Sums can only be compared when all run over the same range.
  GrowthQuery common = query;
  if (common.range_high && source.mode == AliquotMode::kMultiple) {
    // The shortest curve in either group sets the limit: with an upper index of 25 and curves that
    // reach 22 and 19, all sums stop at 19.
    for (const GrowthGroup* group : {&groups.group1, &groups.group2}) {
      for (const GrowthMember& member : group->members)
        common.range_high = std::min(*common.range_high, LastCoveredIndex(source, member.index));
    }
  }
  groups.range_high = common.range_high;
  for (GrowthGroup* group : {&groups.group1, &groups.group2}) {
    LoadGrowthValues(source, common, *group);
    SortGrowthGroup(*group);
  }

  const auto enough = [&](const GrowthGroup& group) {
    return HasEnoughDoses(source, group, query.parameter_count);
  };
  // A second group, if asked for, must be able to carry a fit of its own only when check_set2 is
  // set; otherwise one member is enough.
  groups.enough = enough(groups.group1) &&
                  (set2.empty() || (check_set2 ? enough(groups.group2) : !groups.group2.empty()));
  return groups;
}

// Keeps the group's order, so that entry i is the disk of member i.
std::vector<int> CollectGroupDisks(const files::AliquotTable& table, const GrowthGroup& group) {
  std::vector<int> disks;
  for (const GrowthMember& member : group.members) disks.push_back(table[member.index].disk());
  return disks;
}

}  // namespace ostrabel::processing
