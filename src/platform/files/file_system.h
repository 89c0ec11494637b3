// The drives of the PC: DOS paths mapped on to directories of the host.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/files/dos_names.h"
#include "platform/files/file.h"
#include "platform/files/io_result.h"
#include "platform/files/path_mapper.h"
#include "platform/files/pending_file.h"

namespace ostrabel::platform {

enum class Access { kRead, kReadWrite };

struct DirectoryEntry {
  /// An upper-case 8.3 name, or the short alias of a host name that is none.
  std::string name;
  bool is_directory = false;
  std::int64_t size = 0;
  CalendarTime modified;
};

/// There is no current directory to change: a relative path always starts at the start directory.
/// A file that is read-only or locked cannot be created anew, replaced or erased, nor a locked one renamed.
class FileSystem {
 public:
  FileSystem(Drives drives, const std::filesystem::path& start_directory);

  /// Such as C:\OSTRABEL or A:\ (only a root ends in a backslash).
  [[nodiscard]] const std::string& start_directory() const;
  [[nodiscard]] const Drives& drives() const { return mapper_.drives(); }
  /// The letters of the drives that exist, in order.
  [[nodiscard]] std::string DriveLetters() const;

  /// The absolute upper-case form of a path, without "." and "..". A closing backslash is kept.
  [[nodiscard]] std::string FullPath(std::string_view path) const;
  /// Where the file lies on the host, or would lie if it were created.
  [[nodiscard]] IoResult<std::filesystem::path> HostPath(std::string_view path) const;

  [[nodiscard]] bool FileExists(std::string_view path) const;
  [[nodiscard]] bool DirectoryExists(std::string_view path) const;
  /// When the file was last written, in seconds since 1970.
  [[nodiscard]] IoResult<std::int64_t> TimeStamp(std::string_view path) const;
  /// The files and subdirectories, sorted by name, without the hidden ones (those that start with a dot).
  [[nodiscard]] IoResult<std::vector<DirectoryEntry>> List(std::string_view directory) const;

  IoResult<File> Open(std::string_view path, Access access) const;
  /// Makes an empty file, in place of any that has the name.
  IoResult<File> Create(std::string_view path);
  /// Makes an empty file; access is denied when the name is taken.
  IoResult<File> CreateNew(std::string_view path);

  /// The whole file. One that is longer than `limit` is a read error.
  IoResult<std::vector<std::uint8_t>> ReadBytes(std::string_view path, std::int64_t limit = kReadLimit) const;
  IoResult<std::string> ReadText(std::string_view path, std::int64_t limit = kReadLimit) const;

  /// Writes a whole file atomically: after a failure or a crash the old contents stand.
  IoCode Replace(std::string_view path, std::span<const std::uint8_t> bytes);
  IoCode Replace(std::string_view path, std::string_view text);

  /// Replaces `to` in the same way with a copy that keeps the time stamp, and can be run if `from` can.
  IoCode Copy(std::string_view from, std::string_view to);
  /// Lets the host run the file.
  IoCode MakeExecutable(std::string_view path);

  IoCode Erase(std::string_view path);
  /// Never replaces an existing file.
  IoCode Rename(std::string_view from, std::string_view to);
  IoCode MakeDirectory(std::string_view path);
  IoCode RemoveDirectory(std::string_view path);
  /// Removes a directory with all that is in it.
  IoCode RemoveTree(std::string_view path);

  /// Asked before every write, also those of open files; any code but kOk fails it, as a full disk would.
  void SetWriteFault(std::function<IoCode()> fault);

  static constexpr std::int64_t kReadLimit = 16 << 20;

 private:
  IoResult<File> CreateFile(std::string_view path, int open_flags);
  /// The host path of a file that may be made, or changed at will.
  IoResult<std::filesystem::path> WritablePath(std::string_view path) const;
  IoResult<PendingFile> StartReplacing(std::string_view path);

  PathMapper mapper_;
  File::WriteFault fault_ = std::make_shared<std::function<IoCode()>>();
};

}  // namespace ostrabel::platform
