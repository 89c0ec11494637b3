// Reading a ZIP archive. Nothing that it says about itself is believed unchecked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/zip/decoders.h"
#include "platform/zip/zip_entry.h"

namespace ostrabel::platform {

class ZipArchive {
 public:
  /// Nothing when the file cannot be read or its directory is missing or damaged.
  [[nodiscard]] static std::optional<ZipArchive> Open(const std::filesystem::path& file);
  [[nodiscard]] static std::optional<ZipArchive> FromBytes(std::string bytes);

  [[nodiscard]] const std::vector<ZipEntry>& entries() const { return entries_; }

  /// The sink never gets more than the entry's stated size, but what it gets is sound only after kOk.
  [[nodiscard]] ZipStatus Decode(const ZipEntry& entry, const ChunkSink& sink) const;

 private:
  /// Gives so many bytes from an offset, or none after a read error. The range lies inside the archive.
  using Reader = std::function<std::string(std::int64_t offset, std::int64_t length)>;

  [[nodiscard]] static std::optional<ZipArchive> Read(Reader read, std::int64_t size);

  Reader read_;
  /// Where the entries' data end and the directory starts.
  std::int64_t data_end_ = 0;
  std::vector<ZipEntry> entries_;
};

}  // namespace ostrabel::platform
