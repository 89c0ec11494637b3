/*
 * Puts the write-fault check in front of a descriptor's writes. The fault function is shared with
 * the FileSystem that opened the file, so one set later takes effect here too. Reading, syncing,
 * locking and closing do not ask it.
 */
#include "platform/files/file.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace ostrabel::platform {

File::File(Descriptor descriptor, WriteFault fault)
    : descriptor_(std::move(descriptor)), fault_(std::move(fault)) {}

IoResult<std::int64_t> File::Size() const { return descriptor_.Size(); }

IoCode File::ReadAt(std::int64_t offset, std::span<std::uint8_t> bytes) const {
  return descriptor_.ReadAt(offset, bytes);
}

IoCode File::WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes) {
  if (const IoCode code = CheckWrite(); Failed(code)) return code;
  return descriptor_.WriteAt(offset, bytes);
}

IoCode File::Append(std::string_view text) {
  const auto size = Size();
  // The size is asked anew for each call, so text lands behind whatever has been written
  // meanwhile.
  return size ? WriteAt(*size, BytesOf(text)) : size.code();
}

IoCode File::Truncate(std::int64_t size) {
  const auto present = Size();
  if (!present) return present.code();
  // Cutting off half a record must work on a full disk.
  if (size > *present) {
    if (const IoCode code = CheckWrite(); Failed(code)) return code;
  }
  return ::ftruncate(descriptor_.number(), size) == 0 ? IoCode::kOk : LastHostError();
}

IoCode File::Sync() { return descriptor_.Sync(); }

IoCode File::Lock() {
  // LOCK_NB makes a taken lock fail at once instead of waiting. The lock goes when the descriptor
  // is closed.
  if (!descriptor_) return IoCode::kFileNotOpen;
  // A network drive that knows no locks is no reason to refuse a measurement.
  const bool taken = ::flock(descriptor_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  return taken ? IoCode::kAccessDenied : IoCode::kOk;
}

IoCode File::Close() { return descriptor_.Close(); }

IoCode File::CheckWrite() const {
  if (!descriptor_) return IoCode::kFileNotOpen;
  // The pointer leads to a function that may be empty, which means that nothing stands in the way.
  return *fault_ ? (*fault_)() : IoCode::kOk;
}

}  // namespace ostrabel::platform
