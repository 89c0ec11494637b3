// The lists of preset irradiation times, bleach times and filters from which a run is described.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/bytes.h"

namespace ostrabel::records {

enum class PickListKind { kTexts, kNumbers };

/// Item i is answered by key i.
inline constexpr std::string_view kPickListKeys = "0123456789BCD";

/// A titled box at a fixed place on the screen. Its items are in `texts` or in `numbers`, by its kind.
struct PickList {
  static constexpr int kSize = 154;
  static constexpr int kMaxTexts = 10;
  static constexpr int kMaxNumbers = 12;
  /// A typed text is padded or cut to this.
  static constexpr int kTextLength = 10;
  /// The slots of the items, as many texts or numbers as fit.
  static constexpr int kItemRoom = 132;

  std::string title;
  int col = 1;
  int row = 1;  ///< Of the title.
  PickListKind kind = PickListKind::kTexts;
  std::vector<std::string> texts;
  std::vector<double> numbers;
  /// The slots as the parameter file holds them. The items are written over them; past the items they keep
  /// what the file had there, moved up by each removal as the items are.
  std::array<std::uint8_t, kItemRoom> slots{};

  [[nodiscard]] bool holds_texts() const { return kind == PickListKind::kTexts; }
  [[nodiscard]] int count() const { return static_cast<int>(holds_texts() ? texts.size() : numbers.size()); }
  [[nodiscard]] bool full() const { return count() >= (holds_texts() ? kMaxTexts : kMaxNumbers); }

  /// The items behind it move up one slot, and the last slot that a removal moves is emptied.
  void Remove(int index);

  bool operator==(const PickList&) const = default;
};

/// The lists of one profile. The bleach filters are texts and all the others numbers.
struct PickLists {
  /// Two records of the parameter file.
  static constexpr int kSize = 1600;

  PickList bleach_filters;
  PickList bleach_times;  ///< Minutes.
  PickList gamma;
  PickList external_beta;
  PickList alpha;
  PickList high_beta;
  PickList low_beta;
  PickList top_beta;

  /// The irradiation times of a source letter. A letter that names no source gets the external beta's.
  [[nodiscard]] PickList& TimesOf(char letter);

  bool operator==(const PickLists&) const = default;
};

/// Counts are kept within the lists' room, and a list that is stored as the wrong kind reads as empty.
[[nodiscard]] PickLists DecodePickLists(ByteView bytes);
/// Both records are written whole. The second begins with the bleach lists of the first, whose record it is
/// made from: nothing reads them there.
void PatchPickLists(ByteSpan bytes, const PickLists& lists);

}  // namespace ostrabel::records
