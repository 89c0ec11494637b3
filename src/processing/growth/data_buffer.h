// The intensities of the runs at every growth index, from which multiple-aliquot growth curves are built.
#pragma once

#include <utility>
#include <vector>

#include "processing/growth/growth_grid.h"
#include "records/curve_record.h"

namespace ostrabel::processing {

/// Intensities have single precision, and none is negative.
class DataBuffer {
 public:
  static constexpr double kNoValue = -1;

  explicit DataBuffer(GrowthGrid grid) : grid_(std::move(grid)) {}

  [[nodiscard]] const GrowthGrid& grid() const { return grid_; }

  /// Takes in a run's subtracted curve up to its point `last`: OSL channels as they are, a glow curve as the
  /// means of the two points in each bin.
  void Store(int run, const records::SubtractedRecord& record, int last);

  /// kNoValue beyond the end of the run's curve, and for a run that was not stored.
  [[nodiscard]] double GetDataBufferValue(int run, int index) const;
  /// The highest index at which the run has a value, or -1.
  [[nodiscard]] int LastIndex(int run) const;

 private:
  GrowthGrid grid_;
  std::vector<std::vector<float>> rows_;
};

}  // namespace ostrabel::processing
