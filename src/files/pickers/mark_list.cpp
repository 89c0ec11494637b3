/*
 * Keeps the marks and the current page of a list and finds the item at a place on that page. Marks
 * go by an item's index, not by its place or number.
 */
#include "files/pickers/mark_list.h"

#include <algorithm>
#include <utility>

namespace ostrabel::files {

// The page count rounds up and is at least 1, so paging never divides by zero: with 3 columns, 60
// items need one page and 61 need two.
MarkList::MarkList(std::vector<ListItem> items, int columns, int capacity, const records::RunSelection& marks)
    : items_(std::move(items)),
      columns_(columns),
      pages_(std::max(capacity - 1, 0) / (columns * kRows) + 1),
      marks_(marks) {}

std::optional<int> MarkList::PlaceAt(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= kRows) return std::nullopt;
  // With 3 columns, column 2 and row 4 of the second page give (3 + 2) * 20 + 4 = 104.
  const int place = (page_ * columns_ + column) * kRows + row;
  return place < std::ssize(items_) ? std::optional(place) : std::nullopt;
}

void MarkList::Reset(const records::RunSelection& marks) {
  marks_ = marks;
  page_ = 0;
}

// From 3 to 6 this flips 4, 5 and 6; equal places flip nothing.
void MarkList::ToggleCrossed(int from, int to) {
  while (from != to) Toggle(from < to ? ++from : --from);
}

void MarkList::ToggleNumbers(int low, int high) {
  for (const ListItem& item : items_) {
    if (item.number >= low && item.number <= high) marks_.flip(item.index);
  }
}

}  // namespace ostrabel::files
