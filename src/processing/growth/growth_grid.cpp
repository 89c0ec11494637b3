/*
 * Converts between the values of an axis and growth indexes, by arithmetic for temperatures and
 * channels and by searching the list for disks.
 */
#include "processing/growth/growth_grid.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "records/osl_time_bases.h"

namespace ostrabel::processing {
namespace {

constexpr int kFirstTemperature = 200;
constexpr int kLastTemperature = 500;
constexpr int kBinWidth = 10;

constexpr int kStartTemperature = 220;
constexpr int kStartChannel = 6;

}  // namespace

GrowthGrid GrowthGrid::Temperatures() {
  return {GridAxis::kTemperature, kFirstTemperature, kLastTemperature};
}

GrowthGrid GrowthGrid::Channels() { return {GridAxis::kChannel, 1, records::kLastPoint}; }

GrowthGrid GrowthGrid::Disks(std::vector<int> disks) {
  // The ends are the first and last disks as listed, not the lowest and highest numbers. They are
  // read before the list is moved away.
  GrowthGrid grid(GridAxis::kDisk, disks.empty() ? 0 : disks.front(), disks.empty() ? 0 : disks.back());
  grid.disks_ = std::move(disks);
  return grid;
}

int GrowthGrid::step() const { return axis_ == GridAxis::kTemperature ? kBinWidth : 1; }

int GrowthGrid::start_value() const {
  if (axis_ == GridAxis::kDisk) return first_;
  return axis_ == GridAxis::kTemperature ? kStartTemperature : kStartChannel;
}

int GrowthGrid::GetIndexOfValue(int value) const {
  if (axis_ == GridAxis::kDisk) {
    // For disks 3, 7, 9 the value 7 is found two places before rend, which gives index 1; a disk
    // not found gives 0 - 1 = -1.
    return static_cast<int>(disks_.rend() - std::find(disks_.rbegin(), disks_.rend(), value)) - 1;
  }
  // A temperature between two steps belongs to the lower one: 237 gives 37 / 10 = 3.
  return std::min((std::max(value, first_) - first_) / step(), kGrowthIndexCount - 1);
}

int GrowthGrid::GetValueOfIndex(int index) const {
  if (axis_ != GridAxis::kDisk) return first_ + step() * index;
  return index >= 0 && index < std::ssize(disks_) ? disks_[index] : 0;
}

bool GrowthGrid::Overlaps(int low, int high) const { return high >= first_ && low <= last_; }

std::string GrowthGrid::Label(int value) const {
  if (axis_ == GridAxis::kTemperature) return fmt::format("{:3}C", value);
  return fmt::format("{} {:3}", axis_ == GridAxis::kChannel ? "Ch" : "DISK", value);
}

}  // namespace ostrabel::processing
