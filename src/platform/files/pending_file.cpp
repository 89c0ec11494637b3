/*
 * Builds a file next to its target and renames it into place. A non-empty hidden_ means that the
 * hidden file is still this object's to remove, so the destructor cleans up after a failed or
 * abandoned write.
 */
#include "platform/files/pending_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace ostrabel::platform {

PendingFile::PendingFile(Descriptor descriptor, std::filesystem::path hidden, std::filesystem::path target)
    : descriptor_(std::move(descriptor)), hidden_(std::move(hidden)), target_(std::move(target)) {}

// hidden_ is emptied explicitly, or the destructor of other could unlink the file that now belongs
// here.
PendingFile::PendingFile(PendingFile&& other) noexcept
    : descriptor_(std::move(other.descriptor_)),
      hidden_(std::exchange(other.hidden_, {})),
      target_(std::move(other.target_)),
      size_(other.size_) {}

PendingFile::~PendingFile() {
  if (!hidden_.empty()) ::unlink(hidden_.c_str());
}

IoResult<PendingFile> PendingFile::Start(const std::filesystem::path& target) {
  for (int attempt = 0;; ++attempt) {
    std::filesystem::path hidden = target.parent_path() / fmt::format(".pending-{}-{}", ::getpid(), attempt);
    // O_EXCL fails with EEXIST on a name already taken, and the loop tries the next number.
    Descriptor file(::open(hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));
    if (file) return PendingFile(std::move(file), std::move(hidden), target);
    if (errno != EEXIST) return LastHostError();
  }
}

IoCode PendingFile::Write(std::span<const std::uint8_t> bytes) {
  // exchange returns the old size as the offset: writes of 100 and 50 bytes go to 0 and 100.
  return descriptor_.WriteAt(std::exchange(size_, size_ + std::ssize(bytes)), bytes);
}

IoCode PendingFile::Commit() {
  if (const IoCode code = descriptor_.Close(); Failed(code)) return code;
  if (std::rename(hidden_.c_str(), target_.c_str()) != 0) return LastHostError();
  hidden_.clear();
  return IoCode::kOk;
}

IoCode PendingFile::CommitToDisk() {
  // Contents first, then the name, so that a crash cannot leave the name on incomplete data.
  if (const IoCode code = descriptor_.Sync(); Failed(code)) return code;
  if (const IoCode code = Commit(); Failed(code)) return code;
  SyncDirectory(target_.parent_path());
  return IoCode::kOk;
}

}  // namespace ostrabel::platform
