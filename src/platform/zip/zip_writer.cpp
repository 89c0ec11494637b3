#include "platform/zip/zip_writer.h"

#include <sys/stat.h>

#include "platform/zip/decoders.h"
#include "platform/zip/zip_headers.h"

namespace ostrabel::platform {
namespace {

constexpr std::uint32_t kPlainFileMode = S_IFREG | 0644;
constexpr std::uint32_t kProgramMode = S_IFREG | 0755;

std::uint32_t DosTime(const CalendarTime& time) {
  const auto years = static_cast<unsigned>(int{time.date.year()} - 1980);
  return years << 25 | unsigned{time.date.month()} << 21 | unsigned{time.date.day()} << 16 | time.hour << 11 |
         time.minute << 5 | time.second / 2;
}

}  // namespace

PackedFile PackFile(std::string name, std::string_view contents, const CalendarTime& modified,
                    bool executable) {
  std::string data = Deflate(contents);
  const bool stored = contents.size() <= data.size();
  if (stored) data = contents;
  return {{.name = std::move(name),
           .method = stored ? ZipMethod::kStored : ZipMethod::kDeflated,
           .time = DosTime(modified),
           .crc = Crc32(contents),
           .size = std::ssize(contents),
           .compressed_size = std::ssize(data),
           .unix_mode = executable ? kProgramMode : kPlainFileMode},
          std::move(data)};
}

std::string BuildArchive(const std::vector<PackedFile>& files) {
  std::string body;
  std::string directory;
  for (const PackedFile& file : files) {
    ZipEntry entry = file.entry;
    entry.header_offset = std::ssize(body);
    body += EncodeLocalHeader(entry) + file.data;
    directory += EncodeDirectoryEntry(entry);
  }
  return body + directory +
         EncodeEndRecord({static_cast<int>(files.size()), std::ssize(directory), std::ssize(body)});
}

}  // namespace ostrabel::platform
