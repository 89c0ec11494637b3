/*
 * Carries out DOS file operations on the host. Paths go through the mapper first; where a file or
 * directory is to be made, replaced or removed, WritablePath also refuses read-only and locked
 * ones. Whole-file writes go to a pending file that is committed only after the last byte, so
 * leaving early commits nothing. Opened files share the write-fault function of the file system,
 * and host errors come back as I/O codes.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>

namespace ostrabel::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kCopyChunk = 1 << 20;

std::optional<struct stat> StatusOf(const fs::path& host) {
  struct stat status {};
  if (::stat(host.c_str(), &status) != 0) return std::nullopt;
  return status;
}

/// Asks the permission bits themselves, which the host would let root ignore.
bool IsReadOnly(const fs::path& host) {
  // One write bit for anyone makes the file writable here. A file that does not exist is not
  // read-only, so a new name passes.
  const auto status = StatusOf(host);
  return status && (status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool IsLocked(const fs::path& host) {
  // Tries a shared lock, which clashes with the exclusive one of File::Lock even if this process
  // holds it, since the file is opened a second time. The probe's own lock goes when the
  // descriptor closes on return. What cannot be opened as a regular file, such as a directory,
  // counts as not locked.
  const auto file = Descriptor::OpenFile(host, O_RDONLY);
  return file && ::flock(file->number(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

IoCode Outcome(int host_result) { return host_result == 0 ? IoCode::kOk : LastHostError(); }

IoCode RenameToFreeName(const fs::path& from, const fs::path& to) {
  // The host checks and renames in one step, so no file can appear under the new name in between.
  // A taken name comes back as kAccessDenied.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return IoCode::kOk;
  if (errno != EINVAL && errno != ENOSYS) return LastHostError();
  // Network drives cannot look and rename in one step.
  return StatusOf(to) ? IoCode::kAccessDenied : Outcome(std::rename(from.c_str(), to.c_str()));
}

}  // namespace

FileSystem::FileSystem(Drives drives, const fs::path& start_directory)
    : mapper_(std::move(drives), start_directory) {}

const std::string& FileSystem::start_directory() const { return mapper_.start_directory(); }

std::string FileSystem::DriveLetters() const {
  std::string letters;
  for (const auto& [letter, root] : mapper_.drives()) {
    if (std::error_code error; fs::is_directory(root, error)) letters += letter;
  }
  return letters;
}

std::string FileSystem::FullPath(std::string_view path) const { return mapper_.FullPath(path); }

IoResult<fs::path> FileSystem::HostPath(std::string_view path) const { return mapper_.HostPath(path); }

bool FileSystem::FileExists(std::string_view path) const {
  const auto host = HostPath(path);
  std::error_code error;
  return host && fs::is_regular_file(*host, error);
}

bool FileSystem::DirectoryExists(std::string_view path) const {
  const auto host = HostPath(path);
  std::error_code error;
  return host && fs::is_directory(*host, error);
}

IoResult<std::int64_t> FileSystem::TimeStamp(std::string_view path) const {
  const auto host = HostPath(path);
  if (!host) return host.code();
  const auto status = StatusOf(*host);
  // HostPath also answers for files yet to be created, so a missing file is first noticed here.
  if (!status) return LastHostError();
  return std::int64_t{status->st_mtime};
}

IoResult<std::vector<DirectoryEntry>> FileSystem::List(std::string_view directory) const {
  const auto contents = mapper_.Contents(directory);
  if (!contents) return contents.code();
  std::vector<DirectoryEntry> entries;
  for (const auto& [name, host] : *contents) {
    const auto status = StatusOf(host);
    // The dot is looked for in the host name, as a short alias has lost it. A link that leads
    // nowhere has no status and is skipped too.
    if (!status || host.filename().string().starts_with('.')) continue;
    // Pipes, sockets and devices are neither directories nor regular files and stay out of the
    // list.
    if (S_ISDIR(status->st_mode)) entries.push_back({name, true, 0, LocalTime(status->st_mtime)});
    if (S_ISREG(status->st_mode))
      entries.push_back({name, false, status->st_size, LocalTime(status->st_mtime)});
  }
  return entries;
}

IoResult<File> FileSystem::Open(std::string_view path, Access access) const {
  const auto host = HostPath(path);
  if (!host) return host.code();
  if (path.empty()) return IoCode::kFileNotFound;
  if (access == Access::kReadWrite && IsReadOnly(*host)) return IoCode::kAccessDenied;
  auto descriptor = Descriptor::OpenFile(*host, access == Access::kRead ? O_RDONLY : O_RDWR);
  if (!descriptor) return descriptor.code();
  return File(std::move(*descriptor), fault_);
}

IoResult<File> FileSystem::Create(std::string_view path) { return CreateFile(path, O_TRUNC); }

// With O_EXCL a taken name fails with EEXIST, which LastHostError does not list and so reports as
// kAccessDenied.
IoResult<File> FileSystem::CreateNew(std::string_view path) { return CreateFile(path, O_EXCL); }

IoResult<std::vector<std::uint8_t>> FileSystem::ReadBytes(std::string_view path, std::int64_t limit) const {
  const auto file = Open(path, Access::kRead);
  if (!file) return file.code();
  const auto size = file->Size();
  if (!size) return size.code();
  // Comes before the buffer is allocated, so an oversized file costs no memory.
  if (*size > limit) return IoCode::kDiskReadError;
  std::vector<std::uint8_t> bytes(*size);
  if (const IoCode code = file->ReadAt(0, bytes); Failed(code)) return code;
  return bytes;
}

IoResult<std::string> FileSystem::ReadText(std::string_view path, std::int64_t limit) const {
  const auto bytes = ReadBytes(path, limit);
  if (!bytes) return bytes.code();
  return std::string(bytes->begin(), bytes->end());
}

IoCode FileSystem::Replace(std::string_view path, std::span<const std::uint8_t> bytes) {
  auto pending = StartReplacing(path);
  if (!pending) return pending.code();
  if (const IoCode code = pending->Write(bytes); Failed(code)) return code;
  return pending->CommitToDisk();
}

IoCode FileSystem::Replace(std::string_view path, std::string_view text) {
  return Replace(path, BytesOf(text));
}

IoCode FileSystem::Copy(std::string_view from, std::string_view to) {
  const auto source = Open(from, Access::kRead);
  if (!source) return source.code();
  struct stat status {};
  // Size, permissions and time all come from the open source, so they belong to the file being
  // read even if its name passes to another.
  if (::fstat(source->descriptor_.number(), &status) != 0) return LastHostError();
  auto pending = StartReplacing(to);
  if (!pending) return pending.code();

  std::vector<std::uint8_t> chunk;
  // A file of 2.5 MiB goes in pieces of 1, 1 and 0.5 MiB. An empty one skips the loop and is still
  // committed. If the source shrinks meanwhile, ReadAt fails and `to` is not replaced.
  for (std::int64_t offset = 0; offset < status.st_size; offset += kCopyChunk) {
    chunk.resize(std::min(kCopyChunk, status.st_size - offset));
    if (const IoCode code = source->ReadAt(offset, chunk); Failed(code)) return code;
    if (const IoCode code = pending->Write(chunk); Failed(code)) return code;
  }
  if (status.st_mode & S_IXUSR) pending->descriptor().MakeExecutable();
  // Must follow the last write, which would set the time anew, and come before the commit, so that
  // the copy appears with its stamp.
  pending->descriptor().SetTimeStamp(status.st_mtime);
  return pending->CommitToDisk();
}

IoCode FileSystem::MakeExecutable(std::string_view path) {
  const auto file = Open(path, Access::kRead);
  // Opening for reading is enough, as the host asks for ownership, not write access, to change
  // permissions. Only a failure to open is reported.
  if (file) file->descriptor_.MakeExecutable();
  return file.code();
}

IoCode FileSystem::Erase(std::string_view path) {
  const auto host = WritablePath(path);
  return host ? Outcome(::unlink(host->c_str())) : host.code();
}

IoCode FileSystem::Rename(std::string_view from, std::string_view to) {
  // Not WritablePath: a read-only file may be renamed, and only its lock is checked below.
  const auto source = HostPath(from);
  if (!source) return source.code();
  const auto target = WritablePath(to);
  if (!target) return target.code();
  // Compares the drive letters, because two drives may lie on one host file system, where the
  // rename itself would succeed.
  if (FullPath(from).front() != FullPath(to).front()) return IoCode::kRenameAcrossDrives;
  if (IsLocked(*source)) return IoCode::kAccessDenied;
  const IoCode code = RenameToFreeName(*source, *target);
  if (!Failed(code)) SyncDirectory(target->parent_path());
  return code;
}

IoCode FileSystem::MakeDirectory(std::string_view path) {
  const auto host = WritablePath(path);
  return host ? Outcome(::mkdir(host->c_str(), ACCESSPERMS)) : host.code();
}

IoCode FileSystem::RemoveDirectory(std::string_view path) {
  const auto host = WritablePath(path);
  if (!host) return host.code();
  // Only a root has a full path that ends in a colon and a backslash, such as C:\.
  if (FullPath(path).ends_with(":\\")) return IoCode::kAccessDenied;
  const IoCode code = Outcome(::rmdir(host->c_str()));
  // ENOENT arrives as a missing file, but here it is a directory that is missing. One that still
  // has contents gives kAccessDenied.
  return code == IoCode::kFileNotFound ? IoCode::kPathNotFound : code;
}

IoCode FileSystem::RemoveTree(std::string_view path) {
  const auto host = WritablePath(path);
  if (!host) return host.code();
  if (FullPath(path).ends_with(":\\")) return IoCode::kAccessDenied;
  std::error_code error;
  // A tree that does not exist is no error here and gives kOk. After a failure, part of the tree
  // may already be gone.
  fs::remove_all(*host, error);
  return error ? IoCode::kAccessDenied : IoCode::kOk;
}

// Assigns to the function behind the pointer, which open files hold too; a new pointer would not
// reach them. An empty function lifts the fault.
void FileSystem::SetWriteFault(std::function<IoCode()> fault) { *fault_ = std::move(fault); }

IoResult<File> FileSystem::CreateFile(std::string_view path, int open_flags) {
  const auto host = WritablePath(path);
  if (!host) return host.code();
  auto descriptor = Descriptor::OpenFile(*host, O_RDWR | O_CREAT | open_flags);
  if (!descriptor) return descriptor.code();
  // Syncing a curve is of no use while the name of its file can still be lost.
  SyncDirectory(host->parent_path());
  return File(std::move(*descriptor), fault_);
}

IoResult<fs::path> FileSystem::WritablePath(std::string_view path) const {
  auto host = HostPath(path);
  // The parent counts because making or removing a name changes the directory. For a name that is
  // still free, only the parent can refuse.
  if (host && (IsReadOnly(*host) || IsReadOnly(host->parent_path()) || IsLocked(*host))) {
    return IoCode::kAccessDenied;
  }
  return host;
}

IoResult<PendingFile> FileSystem::StartReplacing(std::string_view path) {
  const auto host = WritablePath(path);
  if (!host) return host.code();
  const auto old = StatusOf(*host);
  if (old && !S_ISREG(old->st_mode)) return IoCode::kAccessDenied;
  // Stops before a pending file is started, so a fault leaves the old file as it was.
  if (const IoCode code = *fault_ ? (*fault_)() : IoCode::kOk; Failed(code)) return code;
  // A file that is shared through a link stays shared, and any file keeps its permissions.
  std::error_code error;
  // Hands on the path of the file behind a link, not that of the link. This fails for a file that
  // does not exist yet, and then the plain host path serves.
  const fs::path target = fs::canonical(*host, error);
  auto pending = PendingFile::Start(error ? *host : target);
  if (pending && old) ::fchmod(pending->descriptor().number(), old->st_mode & ACCESSPERMS);
  return pending;
}

}  // namespace ostrabel::platform
