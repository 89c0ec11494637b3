// The marks and pages of a list in which runs or disks are picked, apart from any screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/screen/text_screen.h"
#include "records/run_table.h"

namespace ostrabel::files {

struct ListItem {
  int index = 0;   ///< Of its mark.
  int number = 0;  ///< What the operator types for it.
  std::string text;
  platform::Attribute colour = platform::kNormal;  ///< While it is not marked.
};

/// The items fill each page column by column. A place is an item's position in the list.
class MarkList {
 public:
  static constexpr int kRows = 20;

  /// The pages have room for `capacity` items, whether or not that many are listed.
  MarkList(std::vector<ListItem> items, int columns, int capacity, const records::RunSelection& marks);

  [[nodiscard]] const records::RunSelection& marks() const { return marks_; }
  [[nodiscard]] int columns() const { return columns_; }
  [[nodiscard]] const ListItem& item(int place) const { return items_[place]; }

  /// What the page that is showing has in that column and row, both counted from 0.
  [[nodiscard]] std::optional<int> PlaceAt(int column, int row) const;

  /// Both wrap round.
  void NextPage() { page_ = (page_ + 1) % pages_; }
  void PreviousPage() { page_ = (page_ + pages_ - 1) % pages_; }
  /// Back to the first page, with these marks.
  void Reset(const records::RunSelection& marks);

  void Toggle(int place) { marks_.flip(items_[place].index); }
  /// The items after `from`, up or down to `to`.
  void ToggleCrossed(int from, int to);
  /// The items whose numbers lie in low..high.
  void ToggleNumbers(int low, int high);

 private:
  std::vector<ListItem> items_;
  int columns_;
  int pages_;
  int page_ = 0;
  records::RunSelection marks_;
};

}  // namespace ostrabel::files
