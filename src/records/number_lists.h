// Lists of sample positions ("1-5, 7") and of irradiation times ("10, 20, H"), as the operator types them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/system_type.h"

namespace ostrabel::records {

/// For each sample position 0 or a mark, so that one array can hold two selections.
using PositionFlags = std::array<std::uint8_t, kMaxPositions>;

/// The last position that a list takes into account: 19 on the QX50 and QX55, 59 on the QX80, else 0.
[[nodiscard]] int HighestListedPosition(SystemType type);

/// The positions that hold `mark`.
[[nodiscard]] std::string FormatPositionList(const PositionFlags& flags, SystemType type, int mark = 1);

/// Gives `mark` to the positions in `text` and takes it from the rest. A text without a digit changes
/// nothing.
void ParsePositionList(std::string_view text, PositionFlags& flags, SystemType type, int mark = 1);

/// Numbers from 0 to 32767, of which the last may be kEntryH instead.
using IntList = std::vector<int>;

inline constexpr int kMaxIntListEntries = 20;
inline constexpr int kEntryH = -255;

[[nodiscard]] std::string FormatIntList(const IntList& values);

/// The first twenty entries of `text`; nothing when one of them is above 32767.
[[nodiscard]] std::optional<IntList> ParseIntList(std::string_view text);

}  // namespace ostrabel::records
