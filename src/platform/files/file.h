// An open file, read and written at byte offsets. It closes itself.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/files/io_result.h"

namespace ostrabel::platform {

class File {
 public:
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  [[nodiscard]] IoResult<std::int64_t> Size() const;

  /// Fills all of `bytes`; a file that ends before that is a read error.
  IoCode ReadAt(std::int64_t offset, std::span<std::uint8_t> bytes) const;
  IoCode WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes);
  /// Writes at the end, unbuffered.
  IoCode Append(std::string_view text);
  IoCode Truncate(std::int64_t size);

  /// Returns when what was written is on the disk.
  IoCode Sync();
  /// Keeps a second Ostrabel from locking the file while this one is open; access is denied if it was first.
  IoCode Lock();
  /// Closes now, for a caller that wants to know whether that worked.
  IoCode Close();

 private:
  friend class FileSystem;
};

}  // namespace ostrabel::platform
