/*
 * Turns typed lists into flags or numbers and back. Both parsers eat the text from the front:
 * SkipTo drops what cannot start the next item and TakeNumber removes a run of digits, so each
 * pass shortens the text and the loops end. Position lists ignore what is out of range, while a
 * time list with too large a number is refused as a whole.
 */
#include "records/number_lists.h"

#include <algorithm>
#include <climits>

#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::records {
namespace {

// Drops what stands before the first of the characters `wanted`; false when none is left.
bool SkipTo(std::string_view& text, std::string_view wanted) {
  text.remove_prefix(std::min(text.find_first_of(wanted), text.size()));
  return !text.empty();
}

int TakeNumber(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
  text.remove_prefix(digits.size());
  // Digits that StrToLong cannot convert count as INT_MAX, which lies above the limits of both
  // parsers.
  return StrToLong(digits).value_or(INT_MAX);
}

void Append(std::string& list, std::string_view entry) {
  list.append(list.empty() ? "" : ", ").append(entry);
}

}  // namespace

int HighestListedPosition(SystemType type) {
  if (!HasCarousel(type)) return 0;
  return HighestPosition(type == SystemType::kQX55 ? SystemType::kQX50 : type);
}

std::string FormatPositionList(const PositionFlags& flags, SystemType type, int mark) {
  const int highest = HighestListedPosition(type);
  std::string list;
  for (int last = 0; last <= highest; ++last) {
    if (flags[last] != mark) continue;
    const int first = last;
    while (last < highest && flags[last + 1] == mark) ++last;
    Append(list, first == last ? IntToStr(first) : IntToStr(first) + "-" + IntToStr(last));
  }
  return list;
}

void ParsePositionList(std::string_view text, PositionFlags& flags, SystemType type, int mark) {
  // Cutting behind the last digit drops a trailing "-" or comma. Without a digit, npos + 1 wraps
  // to 0 and the text becomes empty.
  text = text.substr(0, text.find_last_of(kDigits) + 1);
  if (text.empty()) return;
  const int highest = HighestListedPosition(type);
  // Only `mark` is cleared, so a second selection under another mark survives, except where the
  // new list overwrites it.
  std::replace(flags.begin(), flags.begin() + highest + 1, mark, 0);
  while (SkipTo(text, kDigits)) {
    const int first = TakeNumber(text);
    int last = first;
    if (SkipTo(text, " ,-0123456789")) {
      // In "3x5" the skip passes the "x" and stops at 5, so 3 is dropped and only 5 is marked.
      if (IsDigit(text.front())) continue;  // a number followed by a strange separator does not count
      if (text.front() == '-' && SkipTo(text, kDigits)) last = TakeNumber(text);
    }
    // A range typed downwards, such as 7-5, marks nothing.
    for (int position = first; position <= std::min(last, highest); ++position) {
      flags[position] = static_cast<std::uint8_t>(mark);
    }
  }
}

std::string FormatIntList(const IntList& values) {
  std::string list;
  for (const int value : values) Append(list, value == kEntryH ? "H" : IntToStr(value));
  return list;
}

std::optional<IntList> ParseIntList(std::string_view text) {
  IntList values;
  while (values.size() < kMaxIntListEntries && SkipTo(text, "H0123456789")) {
    if (text.front() == 'H') {
      values.push_back(kEntryH);
      break;
    }
    values.push_back(TakeNumber(text));
    if (values.back() > kMaxInt16) return std::nullopt;
    // The character behind a number is taken as its separator, whatever it is.
    if (!text.empty()) text.remove_prefix(1);
  }
  return values;
}

}  // namespace ostrabel::records
