// The entries of a directory as the operator is shown them: two columns of sixteen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "ui/console.h"

namespace ostrabel::ui {

inline constexpr int kListingRows = 16;
inline constexpr int kListingPage = 2 * kListingRows;

/// The files of a directory that fit the mask, sorted by name; none when it cannot be read.
[[nodiscard]] std::vector<platform::DirectoryEntry> MatchingFiles(const platform::FileSystem& files,
                                                                  std::string_view directory,
                                                                  std::string_view mask);

/// The bytes in one record of the files that a mask lists; 1 for files that are not the system's own.
[[nodiscard]] int RecordSizeOf(std::string_view mask);

/// The base name padded to 8 characters, then the extension padded to 4.
[[nodiscard]] std::string FormatEntryName(std::string_view name);

/// Six characters: the number of records, or of bytes with "k", "M" or "G" where they are many.
[[nodiscard]] std::string FormatEntrySize(std::int64_t bytes, int record_size);

void DrawFilesFrame(Console& console);

/// Writes an entry in place `slot` (0 to 31) of the files frame.
void ShowDirectoryEntry(Console& console, int slot, const platform::DirectoryEntry& entry, int record_size,
                        bool highlighted);

}  // namespace ostrabel::ui
