/*
 * Owns one host descriptor and turns each failed call on it into an I/O code. A number of -1 means
 * that nothing is open: moving from a descriptor or closing it leaves that value, and Size,
 * ReadAt, WriteAt, Sync and Close then answer kFileNotOpen. Reads and writes carry their own
 * offset, so there is no file position to keep.
 */
#include "platform/files/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ostrabel::platform {

// Reads errno, so it must come straight after the call that failed, before another host call can
// change it.
IoCode LastHostError(IoCode otherwise) {
  switch (errno) {
    case ENOENT:
      return IoCode::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return IoCode::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return IoCode::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EBADF:
      return IoCode::kAccessDenied;
    case EXDEV:
      return IoCode::kRenameAcrossDrives;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return IoCode::kDiskWriteError;
    case EROFS:
      return IoCode::kWriteProtected;
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
      return IoCode::kDriveNotReady;
    default:
      return otherwise;
  }
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // The old number moves into `previous`, which closes it on return. With 3 here and 5 in `other`,
  // this ends with 5, `other` with -1, and 3 is closed. Assigning a descriptor to itself keeps it
  // open.
  const Descriptor previous(std::exchange(number_, std::exchange(other.number_, -1)));
  return *this;
}

Descriptor::~Descriptor() { static_cast<void>(Close()); }

IoResult<Descriptor> Descriptor::OpenFile(const std::filesystem::path& path, int open_flags) {
  // O_NONBLOCK lets the open of a pipe return at once, so that the check below can refuse it.
  Descriptor file(::open(path.c_str(), open_flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, DEFFILEMODE));
  if (!file) return LastHostError();
  struct stat status {};
  // Asks the open descriptor, not the path, which could lead to another file by now. Returning an
  // error closes the descriptor.
  if (::fstat(file.number_, &status) != 0 || !S_ISREG(status.st_mode)) return IoCode::kAccessDenied;
  return file;
}

IoResult<std::int64_t> Descriptor::Size() const {
  if (!*this) return IoCode::kFileNotOpen;
  struct stat status {};
  if (::fstat(number_, &status) != 0) return LastHostError(IoCode::kDiskReadError);
  return std::int64_t{status.st_size};
}

IoCode Descriptor::ReadAt(std::int64_t offset, std::span<std::uint8_t> bytes) const {
  if (!*this) return IoCode::kFileNotOpen;
  while (!bytes.empty()) {
    // The host may deliver less than was asked for. If 60 of 100 bytes arrive, the next turn asks
    // for 40 at an offset 60 higher.
    const ssize_t count = ::pread(number_, bytes.data(), bytes.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return LastHostError(IoCode::kDiskReadError);
    if (count == 0) return IoCode::kDiskReadError;
    bytes = bytes.subspan(count);
    offset += count;
  }
  return IoCode::kOk;
}

IoCode Descriptor::WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes) const {
  if (!*this) return IoCode::kFileNotOpen;
  while (!bytes.empty()) {
    const ssize_t count = ::pwrite(number_, bytes.data(), bytes.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return LastHostError(IoCode::kDiskWriteError);
    if (count == 0) return IoCode::kDiskWriteError;
    bytes = bytes.subspan(count);
    offset += count;
  }
  return IoCode::kOk;
}

IoCode Descriptor::Sync() const {
  if (!*this) return IoCode::kFileNotOpen;
  return ::fsync(number_) == 0 ? IoCode::kOk : LastHostError(IoCode::kDiskWriteError);
}

IoCode Descriptor::Close() {
  if (!*this) return IoCode::kFileNotOpen;
  // The number is given up before the result is known. Linux releases it even when close fails,
  // and a second close could hit a file that has since been given the same number.
  return ::close(std::exchange(number_, -1)) == 0 ? IoCode::kOk : LastHostError(IoCode::kDiskWriteError);
}

void Descriptor::MakeExecutable() const {
  struct stat status {};
  // The read bits shifted by two are the execute bits: 0640 has readers 0440, which give 0110 and
  // so 0750.
  if (::fstat(number_, &status) != 0) return;
  // Whoever may read it may run it.
  const mode_t readers = status.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
  ::fchmod(number_, (status.st_mode & ACCESSPERMS) | readers >> 2);
}

void Descriptor::SetTimeStamp(std::int64_t seconds_since_1970) const {
  // The access time is left alone; the modification time gets whole seconds.
  const timespec accessed_and_modified[] = {{0, UTIME_OMIT}, {seconds_since_1970, 0}};
  ::futimens(number_, accessed_and_modified);
}

void SyncDirectory(const std::filesystem::path& directory) {
  // OpenFile would refuse a directory. If this open fails, Sync sees -1 and does nothing.
  static_cast<void>(Descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync());
}

}  // namespace ostrabel::platform
