// The bytes of the three headers of a ZIP archive, after PKWARE's APPNOTE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/zip/zip_entry.h"

namespace ostrabel::platform {

/// The fixed parts; a name, extra fields or a comment follow.
inline constexpr std::size_t kLocalHeaderSize = 30;
inline constexpr std::size_t kEndRecordSize = 22;
inline constexpr std::size_t kLongestZipComment = 0xFFFF;

/// Says where the directory lies.
struct ZipEndRecord {
  int entry_count = 0;
  std::int64_t directory_size = 0;
  std::int64_t directory_offset = 0;
};

/// Finds the record among the last bytes of an archive.
[[nodiscard]] std::optional<ZipEndRecord> DecodeEndRecord(std::string_view tail);
/// Takes the first entry off `directory`.
[[nodiscard]] std::optional<ZipEntry> DecodeDirectoryEntry(std::string_view& directory);
/// Where the entry's data start; nothing when its local header is missing or contradicts the directory.
[[nodiscard]] std::optional<std::int64_t> DataOffset(const ZipEntry& entry, std::string_view local_header);

[[nodiscard]] std::string EncodeEndRecord(const ZipEndRecord& record);
[[nodiscard]] std::string EncodeDirectoryEntry(const ZipEntry& entry);
[[nodiscard]] std::string EncodeLocalHeader(const ZipEntry& entry);

}  // namespace ostrabel::platform
