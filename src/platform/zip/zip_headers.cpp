#include "platform/zip/zip_headers.h"

namespace ostrabel::platform {
namespace {

constexpr std::string_view kLocalSignature = "PK\3\4";
constexpr std::string_view kDirectorySignature = "PK\1\2";
constexpr std::string_view kEndSignature = "PK\5\6";
constexpr std::size_t kDirectoryEntrySize = 46;

/// Where each header has the run of fields that both share.
constexpr std::size_t kSharedInLocal = 6;
constexpr std::size_t kSharedInDirectory = 8;

constexpr int kFormatVersion = 20;
constexpr int kMadeOnUnix = 3;
/// Stands for a size that is given in an extra field.
constexpr std::int64_t kSizeElsewhere = 0xFFFFFFFF;

std::uint32_t Field(std::string_view bytes, std::size_t offset, std::size_t width) {
  std::uint32_t value = 0;
  while (width > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + --width]);
  return value;
}

void SetField(std::string& bytes, std::size_t offset, std::size_t width, std::uint64_t value) {
  for (std::size_t i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

std::string BlankHeader(std::string_view signature, std::size_t size) {
  return std::string(signature).append(size - signature.size(), '\0');
}

ZipEntry DecodeShared(std::string_view bytes) {
  return {.method = static_cast<ZipMethod>(Field(bytes, 2, 2)),
          .flags = static_cast<int>(Field(bytes, 0, 2)),
          .time = Field(bytes, 4, 4),
          .crc = Field(bytes, 8, 4),
          .size = Field(bytes, 16, 4),
          .compressed_size = Field(bytes, 12, 4)};
}

void EncodeShared(std::string& bytes, std::size_t offset, const ZipEntry& entry) {
  SetField(bytes, offset - 2, 2, kFormatVersion);
  SetField(bytes, offset, 2, entry.flags);
  SetField(bytes, offset + 2, 2, static_cast<int>(entry.method));
  SetField(bytes, offset + 4, 4, entry.time);
  SetField(bytes, offset + 8, 4, entry.crc);
  SetField(bytes, offset + 12, 4, entry.compressed_size);
  SetField(bytes, offset + 16, 4, entry.size);
  SetField(bytes, offset + 20, 2, entry.name.size());
}

}  // namespace

std::optional<ZipEndRecord> DecodeEndRecord(std::string_view tail) {
  // From the back, because an archive may hold another one.
  for (std::size_t length = kEndRecordSize; length <= tail.size(); ++length) {
    const std::string_view record = tail.substr(tail.size() - length);
    if (!record.starts_with(kEndSignature) || kEndRecordSize + Field(record, 20, 2) > length) continue;
    return ZipEndRecord{static_cast<int>(Field(record, 10, 2)), Field(record, 12, 4), Field(record, 16, 4)};
  }
  return std::nullopt;
}

std::optional<ZipEntry> DecodeDirectoryEntry(std::string_view& directory) {
  if (directory.size() < kDirectoryEntrySize || !directory.starts_with(kDirectorySignature))
    return std::nullopt;
  const std::size_t name_length = Field(directory, 28, 2);
  const std::size_t length =
      kDirectoryEntrySize + name_length + Field(directory, 30, 2) + Field(directory, 32, 2);
  if (length > directory.size()) return std::nullopt;

  ZipEntry entry = DecodeShared(directory.substr(kSharedInDirectory));
  entry.name = directory.substr(kDirectoryEntrySize, name_length);
  if (Field(directory, 5, 1) == kMadeOnUnix) entry.unix_mode = Field(directory, 40, 2);
  entry.header_offset = Field(directory, 42, 4);
  directory.remove_prefix(length);
  return entry;
}

std::optional<std::int64_t> DataOffset(const ZipEntry& entry, std::string_view local_header) {
  if (local_header.size() < kLocalHeaderSize || !local_header.starts_with(kLocalSignature))
    return std::nullopt;
  const ZipEntry local = DecodeShared(local_header.substr(kSharedInLocal));
  const bool has_sizes = (local.flags & ZipEntry::kSizesFollowData) == 0 && local.size != kSizeElsewhere;
  if (has_sizes && (local.size != entry.size || local.compressed_size != entry.compressed_size)) {
    return std::nullopt;
  }
  return entry.header_offset + kLocalHeaderSize + Field(local_header, 26, 2) + Field(local_header, 28, 2);
}

std::string EncodeEndRecord(const ZipEndRecord& record) {
  std::string bytes = BlankHeader(kEndSignature, kEndRecordSize);
  SetField(bytes, 8, 2, record.entry_count);
  SetField(bytes, 10, 2, record.entry_count);
  SetField(bytes, 12, 4, record.directory_size);
  SetField(bytes, 16, 4, record.directory_offset);
  return bytes;
}

std::string EncodeDirectoryEntry(const ZipEntry& entry) {
  std::string bytes = BlankHeader(kDirectorySignature, kDirectoryEntrySize);
  SetField(bytes, 4, 1, kFormatVersion);
  if (entry.unix_mode != 0) SetField(bytes, 5, 1, kMadeOnUnix);
  EncodeShared(bytes, kSharedInDirectory, entry);
  SetField(bytes, 40, 2, entry.unix_mode);
  SetField(bytes, 42, 4, entry.header_offset);
  return bytes + entry.name;
}

std::string EncodeLocalHeader(const ZipEntry& entry) {
  std::string bytes = BlankHeader(kLocalSignature, kLocalHeaderSize);
  EncodeShared(bytes, kSharedInLocal, entry);
  return bytes + entry.name;
}

}  // namespace ostrabel::platform
