/*
 * Looks up the names of a reader model and tells which places of its carousel exist. The position
 * checks build on each other: NextPosition tries places with IsValidPosition, which narrows
 * IsCarouselPosition, which relies on HasCarousel and HighestPosition. No state is kept between
 * calls.
 */
#include "records/system_type.h"

#include <algorithm>

namespace ostrabel::records {
namespace {

// The QX55 holds three such platters, and the first place of each takes no sample.
constexpr int kPlatterPositions = 20;

}  // namespace

SystemTypeNames NamesOf(SystemType type) {
  constexpr SystemTypeNames kNames[kSystemTypeCount] = {{"Modular TL", "modular", "MODULAR", "manual"},
                                                        {"QX40 TL", "QX40", "QX40", "QX40"},
                                                        {"QX50 auto", "QX50", "QX50", "QX50"},
                                                        {"QX55 auto", "QX55", "QX55", "QX55"},
                                                        {"QX80 auto", "QX80", "QX80", "QX80"}};
  const int index = static_cast<int>(type);
  // A number from a damaged file must not index past the table.
  if (index < 0 || index >= kSystemTypeCount) return {"", "unknown", "unknown", "unknown"};
  return kNames[index];
}

std::string SystemName(SystemType type) { return std::string(NamesOf(type).title) + " system"; }

int HighestPosition(SystemType type) {
  // A model without a carousel gets 19 too, so IsCarouselPosition asks HasCarousel first.
  return (type == SystemType::kQX55 || type == SystemType::kQX80 ? kMaxPositions : kPlatterPositions) - 1;
}

bool IsCarouselPosition(SystemType type, int position) {
  if (!HasCarousel(type) || position < 0 || position > HighestPosition(type)) return false;
  return type != SystemType::kQX55 || position != 0;
}

bool IsValidPosition(SystemType type, int position) {
  return IsCarouselPosition(type, position) &&
         (type != SystemType::kQX55 || position % kPlatterPositions != 0);
}

std::optional<int> NextPosition(SystemType type, int position) {
  // The clamp keeps the + 1 from overflowing. On the QX55, 19 leads to 21, because 20 is refused,
  // and 59 leads to nothing.
  for (int next = std::clamp(position, -1, kMaxPositions) + 1; next < kMaxPositions; ++next) {
    if (IsValidPosition(type, next)) return next;
  }
  return std::nullopt;
}

}  // namespace ostrabel::records
