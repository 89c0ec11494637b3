// A file of records of one size, without a header.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/files/file.h"

namespace ostrabel::files {

/// While it is not open, whatever touches the disk answers kFileNotOpen.
class RecordFile {
 public:
  RecordFile(std::string path, int record_size) : path_(std::move(path)), record_size_(record_size) {}

  /// Takes over a file that was just opened or made, or passes on why there is none.
  platform::IoCode Adopt(platform::IoResult<platform::File> file);
  platform::IoCode Lock();
  platform::IoCode Close();

  [[nodiscard]] bool is_open() const { return file_.has_value(); }
  [[nodiscard]] const std::string& path() const { return path_; }
  /// The path without its directory.
  [[nodiscard]] std::string Name() const;

  /// Whole records.
  [[nodiscard]] platform::IoResult<int> Count() const;
  /// Whether the file holds that record, or a part of it.
  [[nodiscard]] platform::IoResult<bool> Reaches(int record) const;

  [[nodiscard]] platform::IoResult<std::vector<std::uint8_t>> Read(int record) const;
  /// A record that the file does not hold is all zeros, also when there is no file.
  [[nodiscard]] platform::IoResult<std::vector<std::uint8_t>> ReadOrZeros(int record) const;
  platform::IoCode Write(int record, std::span<const std::uint8_t> bytes);
  /// Writes the same record into first..end - 1.
  platform::IoCode Fill(int first, int end, std::span<const std::uint8_t> bytes);
  platform::IoCode Clear(int first, int end);
  platform::IoCode Copy(int from, int to);
  /// Drops what lies behind the first `count` records.
  platform::IoCode CutAfter(int count);
  platform::IoCode Sync();

 private:
  [[nodiscard]] platform::IoResult<std::int64_t> Size() const;
  [[nodiscard]] std::int64_t Offset(int record) const { return std::int64_t{record} * record_size_; }

  std::string path_;
  int record_size_;
  std::optional<platform::File> file_;
};

}  // namespace ostrabel::files
