// An open file, read and written at byte offsets. It closes itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/files/descriptor.h"
#include "platform/files/io_result.h"

namespace ostrabel::platform {

class File {
 public:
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
  using WriteFault = std::shared_ptr<std::function<IoCode()>>;

  File(Descriptor descriptor, WriteFault fault);

  /// Why nothing may be written now, if there is a reason.
  IoCode CheckWrite() const;

  Descriptor descriptor_;
  WriteFault fault_;
};

}  // namespace ostrabel::platform
