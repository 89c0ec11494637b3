// The places at which growth curves are built and doses solved for: temperatures, OSL channels or disks.
#pragma once

#include <string>
#include <vector>

namespace ostrabel::processing {

/// Growth indexes run from 0 to 99.
inline constexpr int kGrowthIndexCount = 100;

/// Both ends are included.
struct IndexRange {
  int low = 0;
  int high = 0;

  bool operator==(const IndexRange&) const = default;
};

enum class GridAxis { kTemperature, kChannel, kDisk };

class GrowthGrid {
 public:
  /// Bins of 10 degrees C, from 200 to 500.
  [[nodiscard]] static GrowthGrid Temperatures();
  /// 1 to 99.
  [[nodiscard]] static GrowthGrid Channels();
  /// The disks that a single-aliquot analysis solves for, in the order of their group.
  [[nodiscard]] static GrowthGrid Disks(std::vector<int> disks);

  [[nodiscard]] GridAxis axis() const { return axis_; }
  /// The values at both ends; 0 when there are no disks.
  [[nodiscard]] int first() const { return first_; }
  [[nodiscard]] int last() const { return last_; }
  /// From one temperature or channel to the next.
  [[nodiscard]] int step() const;
  /// The value at which an analysis stands when it starts.
  [[nodiscard]] int start_value() const;
  /// Empty on the other axes.
  [[nodiscard]] const std::vector<int>& disks() const { return disks_; }

  /// A temperature or channel off the grid gives 0 or 99; a disk that is not on it gives -1.
  [[nodiscard]] int GetIndexOfValue(int value) const;
  /// 0 for an index that has no disk.
  [[nodiscard]] int GetValueOfIndex(int index) const;
  /// Whether any of the temperatures or channels low..high is on the grid. A region of interest that is not
  /// has no solution, although its limits have indexes.
  [[nodiscard]] bool Overlaps(int low, int high) const;

  /// "300C", "Ch   6" or "DISK  12": the number is right-aligned in three characters.
  [[nodiscard]] std::string Label(int value) const;

 private:
  GrowthGrid(GridAxis axis, int first, int last) : axis_(axis), first_(first), last_(last) {}

  GridAxis axis_;
  int first_;
  int last_;
  std::vector<int> disks_;
};

}  // namespace ostrabel::processing
