// Which runs or disks make up the two point sets of a growth curve, in which order and with which values.
#pragma once

#include <optional>
#include <vector>

#include "files/data/aliquot_table.h"
#include "files/data/data_kind.h"
#include "processing/growth/data_buffer.h"
#include "records/run_table.h"

namespace ostrabel::processing {

/// What the members are picked from.
struct GrowthSource {
  files::AliquotMode mode;
  const records::RunTable& runs;
  const files::AliquotTable& aliquots;
  const DataBuffer& buffer;
};

// Single-aliquot data have no use for run categories. These sets pick their disks.

/// Additive data: the disks that were never dosed.
inline constexpr records::RunCategorySet kZeroDoseDisks = {static_cast<records::RunCategory>(31)};
/// Additive data: the dosed disks. Regenerative data: every disk.
inline constexpr records::RunCategorySet kDosedDisks = {records::RunCategory::kRegenerative};

struct GrowthMember {
  int index = 0;         ///< Into the run table or, for single-aliquot data, the aliquot table.
  double dose = 0;       ///< 1 for an additive disk.
  double intensity = 0;  ///< Of an additive disk, its first signal.
  bool deleted = false;  ///< By a point editor, since the group was collected.

  bool operator==(const GrowthMember&) const = default;
};

struct GrowthGroup {
  std::vector<GrowthMember> members;  ///< At most 100.
  /// The scales of the group's plot. The dose axis of the zero-dose disks counts the cycles that all have.
  double max_dose = 0;
  double max_intensity = 0;

  [[nodiscard]] bool empty() const { return members.empty(); }
  [[nodiscard]] int size() const { return static_cast<int>(members.size()); }
};

/// Where the analysis stands, and what it asks of the data.
struct GrowthQuery {
  /// The growth index. Single-aliquot data ignore it.
  int index = 0;
  /// With this the intensities are summed from `index` up to it.
  std::optional<int> range_high{};
  /// Of the growth function: a group needs as many different doses.
  int parameter_count = 2;
  /// The runs or disks that the point editors have taken out of this analysis.
  records::RunSelection deleted_points{};
};

struct GrowthGroups {
  GrowthGroup group1;
  GrowthGroup group2;  ///< Empty when it was not asked for.
  bool enough = false;
  /// That of the query, lowered to the last index that the curves of all members reach.
  std::optional<int> range_high;
};

/// Collects, loads and sorts both groups. The data are enough when group 1 has enough doses and, unless
/// `set2` is empty, group 2 has members and with `check_set2` enough doses too.
[[nodiscard]] GrowthGroups SelectGrowthData(const GrowthSource& source, const GrowthQuery& query,
                                            records::RunCategorySet set1, records::RunCategorySet set2,
                                            bool check_set2);

// The steps of SelectGrowthData.

/// The selected runs that have all categories of `set` and a value at the query's index, or the disks that
/// `set` stands for, in the order of their table and without values.
[[nodiscard]] GrowthGroup CollectGrowthGroup(const GrowthSource& source, const GrowthQuery& query,
                                             records::RunCategorySet set);
/// Fills in the values and the scales. A group without any positive intensity is emptied.
void LoadGrowthValues(const GrowthSource& source, const GrowthQuery& query, GrowthGroup& group);
/// By dose; doses within 5 % of each other by intensity.
void SortGrowthGroup(GrowthGroup& group);
/// For a group that is loaded and sorted. Deleted members do not count.
[[nodiscard]] bool HasEnoughDoses(const GrowthSource& source, const GrowthGroup& group, int parameter_count);

/// The disk numbers of a single-aliquot group, in its order, deleted members included.
[[nodiscard]] std::vector<int> CollectGroupDisks(const files::AliquotTable& table, const GrowthGroup& group);

}  // namespace ostrabel::processing
