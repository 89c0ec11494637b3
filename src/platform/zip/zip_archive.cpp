/*
 * Reads the directory of a ZIP archive and unpacks single entries, checking each against its
 * directory record. Open and FromBytes wrap a file or a string in a function that returns bytes by
 * offset and length. Read finds the directory through it and keeps it in the archive for later.
 * Decode then sets the decoder for the entry's method between two lambdas, one that fetches packed
 * chunks and one that checks the unpacked ones before the caller's sink gets them.
 */
#include "platform/zip/zip_archive.h"

#include <fcntl.h>

#include <algorithm>
#include <memory>

#include "platform/files/descriptor.h"
#include "platform/zip/zip_headers.h"

namespace ostrabel::platform {
namespace {

/// Room for as many entries as the format can count, with long names.
constexpr std::int64_t kLargestDirectory = 32 << 20;

bool Unstore(const ChunkSource& source, const ChunkSink& sink) {
  for (std::string_view chunk = source(); !chunk.empty(); chunk = source()) {
    if (!sink(chunk)) return false;
  }
  return true;
}

/// Empty for an entry that has to be skipped.
std::function<bool(const ChunkSource&, const ChunkSink&)> DecoderFor(const ZipEntry& entry) {
  if (entry.flags & ZipEntry::kEncrypted) return nullptr;
  switch (entry.method) {
    case ZipMethod::kStored:
      return Unstore;
    case ZipMethod::kShrunk:
      return Unshrink;
    case ZipMethod::kImploded:
      return std::bind_front(Explode, entry);
    case ZipMethod::kDeflated:
      return Inflate;
  }
  return nullptr;
}

}  // namespace

std::optional<ZipArchive> ZipArchive::Open(const std::filesystem::path& file) {
  auto opened = Descriptor::OpenFile(file, O_RDONLY);
  if (!opened) return std::nullopt;
  const auto size = opened->Size();
  if (!size) return std::nullopt;
  // The reader outlives this call inside the archive, and its share in the descriptor keeps that
  // alive.
  const auto descriptor = std::make_shared<Descriptor>(std::move(*opened));
  const auto read = [descriptor](std::int64_t offset, std::int64_t length) {
    std::string bytes(length, '\0');
    if (Failed(descriptor->ReadAt(offset, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}))) {
      // To a decoder, a failed read thus looks like the end of the packed data.
      bytes.clear();
    }
    return bytes;
  };
  return Read(read, *size);
}

std::optional<ZipArchive> ZipArchive::FromBytes(std::string bytes) {
  const std::int64_t size = std::ssize(bytes);
  return Read(
      [all = std::move(bytes)](std::int64_t at, std::int64_t length) { return all.substr(at, length); },
      size);
}

std::optional<ZipArchive> ZipArchive::Read(Reader read, std::int64_t size) {
  // A comment of varying length may follow the end record, so the tail has room for the longest; a
  // smaller file is read whole.
  const auto tail = std::min<std::int64_t>(size, kEndRecordSize + kLongestZipComment);
  const auto end = DecodeEndRecord(read(size - tail, tail));
  // These limits come before the read, which needs memory for the whole directory.
  if (!end || end->directory_offset + end->directory_size > size || end->directory_size > kLargestDirectory) {
    return std::nullopt;
  }
  ZipArchive archive;
  const std::string directory = read(end->directory_offset, end->directory_size);
  for (std::string_view rest = directory; !rest.empty();) {
    auto entry = DecodeDirectoryEntry(rest);
    if (!entry) return std::nullopt;
    archive.entries_.push_back(std::move(*entry));
  }
  if (std::ssize(archive.entries_) != end->entry_count) return std::nullopt;
  archive.read_ = std::move(read);
  // Entries lie before the directory, so Decode takes a header or data that would reach past this
  // point for damage.
  archive.data_end_ = end->directory_offset;
  return archive;
}

ZipStatus ZipArchive::Decode(const ZipEntry& entry, const ChunkSink& sink) const {
  const auto decode = DecoderFor(entry);
  if (!decode) return ZipStatus::kSkipped;
  if (entry.header_offset + std::int64_t{kLocalHeaderSize} > data_end_) return ZipStatus::kDamaged;
  const auto start = DataOffset(entry, read_(entry.header_offset, kLocalHeaderSize));
  if (!start || *start + entry.compressed_size > data_end_) return ZipStatus::kDamaged;

  std::int64_t taken = 0;
  std::string packed;
  const auto next_chunk = [&]() -> std::string_view {
    // An entry of 600 KB comes as 256, 256 and 88 KB, then as an empty chunk that marks the end.
    // Each chunk lasts until the next call overwrites it.
    packed = read_(*start + taken, std::min<std::int64_t>(kZipChunkSize, entry.compressed_size - taken));
    taken += std::ssize(packed);
    return packed;
  };
  std::int64_t size = 0;
  std::uint32_t crc = 0;
  bool refused = false;
  const auto check_and_pass_on = [&](std::string_view chunk) {
    size += std::ssize(chunk);
    // Output beyond the stated size stops the decoder before the excess reaches the sink.
    if (size > entry.size) return false;
    crc = Crc32(chunk, crc);
    refused = !sink(chunk);
    return !refused;
  };

  const bool complete = decode(next_chunk, check_and_pass_on);
  // A decoder returns false for a refusal as well as for damage, so the refusal has to be tested
  // first.
  if (refused) return ZipStatus::kCannotWrite;
  if (!complete || size != entry.size) return ZipStatus::kDamaged;
  return crc == entry.crc ? ZipStatus::kOk : ZipStatus::kBadCrc;
}

}  // namespace ostrabel::platform
