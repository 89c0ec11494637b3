#include "records/pick_list.h"

#include <algorithm>

namespace ostrabel::records {
namespace {

constexpr int kItems = 22;
constexpr int kTextRoom = 11;
constexpr int kTextSlot = kTextRoom + 1;
constexpr int kNumberSlot = 8;
/// A removal moves the slots up to these, and empties the last of them.
constexpr int kLastMovedText = 9;
constexpr int kLastMovedNumber = 12;
/// Of both records, the first that the bleach lists fill.
constexpr int kBleachListsSize = 2 * PickList::kSize;

struct Place {
  PickList PickLists::*list;
  int offset;
  PickListKind kind = PickListKind::kNumbers;
};

constexpr Place kPlaces[] = {{&PickLists::bleach_filters, 0, PickListKind::kTexts},
                             {&PickLists::bleach_times, 154},
                             {&PickLists::gamma, 308},
                             {&PickLists::external_beta, 462},
                             {&PickLists::alpha, 616},
                             {&PickLists::high_beta, 800 + 308},
                             {&PickLists::low_beta, 800 + 462},
                             {&PickLists::top_beta, 800 + 616}};

void HeaderLayout(auto fields, auto& list, int& count, bool& holds_numbers) {
  fields.Text(0, 13, list.title);
  fields.I16(14, list.col);
  fields.I16(16, list.row);
  fields.I16(18, count);
  fields.Bool(20, holds_numbers);
}

void ItemLayout(auto fields, auto& list) {
  fields.R64(kItems, list.numbers);
  for (std::size_t i = 0; i < list.texts.size(); ++i) {
    fields.Text(kItems + i * kTextSlot, kTextRoom, list.texts[i]);
  }
}

PickList DecodePickList(FieldReader fields, PickListKind kind) {
  PickList list{.kind = kind};
  std::ranges::copy(fields.bytes().subspan(kItems, PickList::kItemRoom), list.slots.begin());
  int count = 0;
  bool holds_numbers = false;
  HeaderLayout(fields, list, count, holds_numbers);
  if (list.holds_texts() == holds_numbers) return list;
  if (holds_numbers) {
    list.numbers.resize(std::clamp(count, 0, PickList::kMaxNumbers));
  } else {
    list.texts.resize(std::clamp(count, 0, PickList::kMaxTexts));
  }
  ItemLayout(fields, list);
  return list;
}

}  // namespace

void PickList::Remove(int index) {
  if (index < 0 || index >= count()) return;
  const int slot = holds_texts() ? kTextSlot : kNumberSlot;
  const int last = holds_texts() ? kLastMovedText : kLastMovedNumber;
  const auto place = [&](int i) { return slots.begin() + i * slot; };
  std::copy(place(index + 1), place(last + 1), place(index));
  if (holds_texts()) {
    texts.erase(texts.begin() + index);
    constexpr std::string_view kBlanks = "    ";
    *place(last) = static_cast<std::uint8_t>(kBlanks.size());
    std::ranges::copy(kBlanks, place(last) + 1);
  } else {
    numbers.erase(numbers.begin() + index);
    std::fill(place(last), place(last + 1), 0);
  }
}

PickList& PickLists::TimesOf(char letter) {
  switch (letter) {
    case 'A':
      return alpha;
    case 'G':
      return gamma;
    case 'X':
      return top_beta;
    case 'L':
      return low_beta;
    case 'H':
      return high_beta;
    default:
      return external_beta;
  }
}

PickLists DecodePickLists(ByteView bytes) {
  PickLists lists;
  for (const Place& place : kPlaces) {
    lists.*place.list = DecodePickList(FieldReader(bytes.subspan(place.offset, PickList::kSize)), place.kind);
  }
  return lists;
}

void PatchPickLists(ByteSpan bytes, const PickLists& lists) {
  for (const Place& place : kPlaces) {
    const FieldWriter fields(bytes.subspan(place.offset, PickList::kSize));
    const PickList& list = lists.*place.list;
    std::ranges::copy(list.slots, fields.bytes().subspan(kItems).begin());
    int count = list.count();
    bool holds_numbers = !list.holds_texts();
    HeaderLayout(fields, list, count, holds_numbers);
    ItemLayout(fields, list);
  }
  constexpr int kSecondRecord = PickLists::kSize / 2;
  std::ranges::copy(bytes.first(kBleachListsSize), bytes.subspan(kSecondRecord).begin());
}

}  // namespace ostrabel::records
