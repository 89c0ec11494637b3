// The conditions under which a run was measured. Only runs of like conditions may share a growth curve.
#pragma once

#include "records/curve_record.h"

namespace ostrabel::records {

struct SelectionId {
  int kind = kTlRunKind;  ///< 0 for TL, else the run kind.
  int temperature = 0;    ///< TL: the top of the ramp. OSL: the sample's temperature.
  int power = 0;          ///< OSL, 0 to 255.
  int heating_rate = 0;   ///< TL.
  TimeBasePoints time_base_points{};
  int background = 0;  ///< OSL, tenths of counts per second.

  /// Unlike IsOslRecord, true for long OSL runs too.
  [[nodiscard]] bool is_osl() const { return kind != kTlRunKind; }

  bool operator==(const SelectionId&) const = default;
};

[[nodiscard]] SelectionId SelectionIdOf(const CurveRecord& record);

/// Negative when `a` sorts first, 0 when they differ in the background at most.
[[nodiscard]] int CompareSelectionIds(const SelectionId& a, const SelectionId& b);

/// What SameSelectionId compares; join them with |.
enum SelectionField : unsigned {
  kSameKind = 0x01,
  kSameSideOf350C = 0x02,  ///< TL: both ramps reach 350 C, or neither does.
  kSameSideOf250C = 0x04,  ///< TL: both ramps pass 250 C, or neither does.
  kSameSampleTemperature = 0x08,
  kSameTimeBases = 0x10,
  kSameHeatingRate = 0x20,
  kSamePower = 0x40,
  kSameBackground = 0x80,
};

/// The OSL fields count when either run is OSL, the TL fields when both are TL.
[[nodiscard]] bool SameSelectionId(const SelectionId& a, const SelectionId& b, unsigned fields);

}  // namespace ostrabel::records
