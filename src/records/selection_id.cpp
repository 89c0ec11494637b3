/*
 * Derives the measuring conditions of a run from its record and compares two of them in two ways:
 * as an order for sorting, and field by field under a mask that the caller chooses. TL and OSL
 * runs fill different fields, and the rest keep their defaults.
 */
#include "records/selection_id.h"

#include <algorithm>
#include <array>

#include "records/numbers.h"

namespace ostrabel::records {
namespace {

std::array<int, 8> SortKey(const SelectionId& id) {
  const TimeBasePoints& points = id.time_base_points;
  return {id.kind, id.temperature, id.power, id.heating_rate, points[3], points[2], points[1], points[0]};
}

/// Keeps the differences of a garbled record's fields from overflowing.
int RoundToField(double value) { return std::clamp(Round(value), -kMaxInt16, kMaxInt16); }

}  // namespace

SelectionId SelectionIdOf(const CurveRecord& record) {
  if (record.run_kind() < kFirstOslRunKind) {
    return {.temperature = record.last_point * record.point_spacing,
            .heating_rate = RoundToField(record.ramp_rate)};
  }
  // For OSL the ramp rate holds a power in per cent, scaled here to a byte: 40 becomes 102.
  return {.kind = record.run_kind(),
          .temperature = record.time_bases.sample_temperature,
          .power = RoundToField(record.ramp_rate / 100 * 255),
          .time_base_points = record.time_bases.points,
          .background = record.time_bases.background_tenths};
}

int CompareSelectionIds(const SelectionId& a, const SelectionId& b) {
  const auto left = SortKey(a);
  const auto right = SortKey(b);
  const auto [in_left, in_right] = std::ranges::mismatch(left, right);
  // The first unequal key decides: temperatures of 350 and 400 give -50, whatever follows them.
  return in_left == left.end() ? 0 : *in_left - *in_right;
}

bool SameSelectionId(const SelectionId& a, const SelectionId& b, unsigned fields) {
  // A field that is not asked for always agrees.
  const auto agree = [fields](SelectionField field, bool same) { return same || (fields & field) == 0; };
  if (!agree(kSameKind, a.kind == b.kind)) return false;
  if (a.is_osl() || b.is_osl()) {
    return agree(kSameSampleTemperature, a.temperature == b.temperature) &&
           agree(kSamePower, a.power == b.power) &&
           agree(kSameTimeBases, a.time_base_points == b.time_base_points) &&
           agree(kSameBackground, a.background == b.background);
  }
  // The limit of 350 belongs to the upper side, that of 250 to the lower: 250 and 251 disagree,
  // while 260 and 340 agree on both.
  return agree(kSameSideOf350C, (a.temperature >= 350) == (b.temperature >= 350)) &&
         agree(kSameSideOf250C, (a.temperature > 250) == (b.temperature > 250)) &&
         agree(kSameHeatingRate, a.heating_rate == b.heating_rate);
}

}  // namespace ostrabel::records
