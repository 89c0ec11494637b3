/*
 * Shows the files or subdirectories of a directory in a two-column window, one page at a time. The
 * entries are first thinned out by the measuring mode, for which the first record of a curve file
 * is read. Each page returns the names shown and the index at which the next page starts, to be
 * given back as the first entry. With nothing to list, a bell and a message take the window's
 * place.
 */
#include "files/data/list_files.h"

#include <fmt/core.h>

#include <algorithm>

#include "records/file_names.h"
#include "records/text.h"
#include "ui/directory_listing.h"
#include "ui/frames.h"

namespace ostrabel::files {
namespace {

using platform::DirectoryEntry;

constexpr ui::Rect kWindow = {1, 7, 80, 18};

std::string EntryText(const DirectoryEntry& entry) {
  const std::string date = records::FormatShortDate(records::PackDate(entry.modified.date));
  if (entry.is_directory) return fmt::format("{:15} {}", "[" + entry.name + "]", date);
  // The size is shown in records, not bytes. The division drops a part record at the end, so two
  // and a half records show as 2. Directories have returned before this.
  const int record_size = ui::RecordSizeOf("*" + records::GetExtPart(entry.name));
  return fmt::format("{:15} {}{:5}", entry.name, date, entry.size / record_size);
}

ListedPage ShowListWindow(ui::Console& console, const std::string& title,
                          const std::vector<DirectoryEntry>& entries, int first) {
  ui::DrawFrame(console, kWindow, title);
  const int count = static_cast<int>(entries.size());
  const int end = std::min(first + ui::kListingPage, count);
  ListedPage page;
  for (int slot = 0; first + slot < end; ++slot) {
    const DirectoryEntry& entry = entries[first + slot];
    // The row count starts again at row 8 for the right-hand column. A page must hold no more than
    // twice kListingRows, or later entries would overwrite that column.
    console.WriteAt(EntryText(entry), 8 + slot % ui::kListingRows, slot < ui::kListingRows ? 4 : 41);
    page.names.push_back(entry.name);
  }
  // After the last page this is 0, so paging starts over. If a page held 20 of 50 entries, the
  // successive values would be 20, 40 and 0.
  page.next = end < count ? end : 0;
  return page;
}

ListedPage ShowNothingFound(ui::Console& console, std::string_view message) {
  ui::ClearRect(console, kWindow);
  console.Bell();
  console.WriteAttrAt(message, kWindow.row, 1, ui::kReverse);
  return {};
}

}  // namespace

// True only if the first record is marked regenerative. False also covers other extensions and
// files that cannot be opened or have no readable first record.
bool DataFileKind(const platform::FileSystem& files, std::string_view path) {
  if (!records::UpperStr(records::GetExtPart(path)).starts_with(".DA")) return false;
  RecordFile file(std::string(path), records::CurveRecord::kSize);
  if (Failed(file.Adopt(files.Open(path, platform::Access::kRead)))) return false;
  const auto first = file.Read(0);
  return first && records::DecodeCurveRecord(*first).regenerative;
}

ListedPage ListFiles(const Workspace& workspace, std::string_view directory, std::string_view mask,
                     int first) {
  std::vector<DirectoryEntry> entries = ui::MatchingFiles(workspace.files, directory, mask);
  if (entries.empty()) return ShowNothingFound(workspace.console, " Empty directory ");
  // Only curve files come in two kinds. Programs and calibrations serve every method.
  std::erase_if(entries, [&](const DirectoryEntry& entry) {
    // A name without ".DA" stays and is not opened. A regenerative curve file stays only in
    // regenerative mode, and the others only outside it.
    return records::Contains(entry.name, ".DA") &&
           DataFileKind(workspace.files, records::WithBackslash(directory) + entry.name) !=
               workspace.mode.regenerative();
  });
  return ShowListWindow(workspace.console,
                        fmt::format("{} FILES IN {:.55}", records::GetExtPart(mask), directory), entries,
                        first);
}

ListedPage ListSubdirectories(const Workspace& workspace, std::string_view directory, int first) {
  auto entries = workspace.files.List(directory);
  // A directory is no file of regenerative data.
  const bool regenerative = workspace.mode.regenerative();
  if (entries) {
    std::erase_if(*entries, [&](const DirectoryEntry& entry) { return !entry.is_directory || regenerative; });
  }
  // Tested after the filter, so a failed listing, a directory holding only files, and regenerative
  // mode all end in the same message.
  if (!entries || entries->empty()) return ShowNothingFound(workspace.console, " No sub-directories ");
  return ShowListWindow(workspace.console, " SUB-DIRECTORIES IN CURRENT DIRECTORY ", *entries, first);
}

}  // namespace ostrabel::files
