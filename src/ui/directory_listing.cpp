/*
 * Filters a directory down to the files that fit a mask, and writes single entries as name, size
 * and date into one of 32 places on the screen. RecordSizeOf turns the mask into the divisor that
 * FormatEntrySize needs, so the size shown depends on the mask in use and not on the entry's own
 * name.
 */
#include "ui/directory_listing.h"

#include <fmt/core.h>

#include <algorithm>

#include "records/dates.h"
#include "records/numbers.h"
#include "ui/frames.h"

namespace ostrabel::ui {
namespace {

struct RecordKind {
  std::string_view mask;
  int size;
};

constexpr RecordKind kRecordKinds[] = {
    {"*.PRG", 100}, {"*.DAT", 990}, {"*.DA?", 990}, {"*.SAD", 200},
    {"*.SD?", 200}, {"*.S??", 200}, {"*.DTA", 800},
};

}  // namespace

std::vector<platform::DirectoryEntry> MatchingFiles(const platform::FileSystem& files,
                                                    std::string_view directory, std::string_view mask) {
  auto entries = files.List(directory);
  if (!entries) return {};
  std::erase_if(*entries, [mask](const platform::DirectoryEntry& entry) {
    return entry.is_directory || !platform::MatchesMask(entry.name, mask);
  });
  return std::move(*entries);
}

// The mask is compared as exact text: "*.DAT" gives 990, while "*.dat" or the name of a file gives
// 1.
int RecordSizeOf(std::string_view mask) {
  const auto* kind = std::ranges::find(kRecordKinds, mask, &RecordKind::mask);
  return kind == std::end(kRecordKinds) ? 1 : kind->size;
}

std::string FormatEntryName(std::string_view name) {
  // The names "." and ".." begin with the dot, so they stay whole in the first part; a name
  // without a dot gets a blank extension.
  const std::size_t dot = name.starts_with('.') ? name.size() : std::min(name.find('.'), name.size());
  return fmt::format("{:8}{:4}", name.substr(0, dot), name.substr(dot));
}

std::string FormatEntrySize(std::int64_t bytes, int record_size) {
  double size = static_cast<double>(bytes) / record_size;
  char unit = ' ';
  for (const char larger_unit : {'k', 'M', 'G'}) {
    // Counts of records are not scaled. Bytes go up a unit above 999.9, because 999.96 would round
    // to 1000.0 and overrun five places; 1234567 passes through 1234.567 k and ends as 1.2M.
    if (record_size > 1 || size <= 999.9) break;
    size /= 1000;
    unit = larger_unit;
  }
  return records::FormatFixed(size, 5, unit == ' ' ? 0 : 1) + unit;
}

void DrawFilesFrame(Console& console) { DrawFrame(console, {1, 7, 80, 18}, ""); }

void ShowDirectoryEntry(Console& console, int slot, const platform::DirectoryEntry& entry, int record_size,
                        bool highlighted) {
  // Slot 17 is the second row of the right column: row 17 % 16 + 8 = 9, column 1 * 39 + 3 = 42.
  const int row = slot % kListingRows + 8;
  const int col = slot / kListingRows * 39 + 3;
  std::string name = FormatEntryName(entry.name);
  name.erase(name.find_last_not_of(' ') + 1);
  if (entry.is_directory) name += '\\';
  console.WriteAttrAt(name, row, col, highlighted ? kReverse : kNormal);
  if (entry.is_directory) return;
  const std::string date = records::FormatPackedDate(records::PackDate(entry.modified.date));
  console.WriteAt(FormatEntrySize(entry.size, record_size) + "  " + date, row, col + 17);
}

}  // namespace ostrabel::ui
