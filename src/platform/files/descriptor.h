// A descriptor of the host that closes itself, and the host's errors as DOS I/O codes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <utility>

#include "platform/files/io_result.h"

namespace ostrabel::platform {

/// The I/O code for the error of the last call to the host; `otherwise` for one that DOS has no word for.
IoCode LastHostError(IoCode otherwise = IoCode::kAccessDenied);

[[nodiscard]] inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  /// Opens a regular file, and nothing else: a pipe or a device could keep the program waiting for ever.
  static IoResult<Descriptor> OpenFile(const std::filesystem::path& path, int open_flags);

  explicit operator bool() const { return number_ >= 0; }
  [[nodiscard]] int number() const { return number_; }

  [[nodiscard]] IoResult<std::int64_t> Size() const;
  /// Reads or writes all of `bytes`.
  IoCode ReadAt(std::int64_t offset, std::span<std::uint8_t> bytes) const;
  IoCode WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes) const;
  IoCode Sync() const;
  IoCode Close();

  /// These two do what they can: a memory stick may know neither permissions nor owners.
  void MakeExecutable() const;
  void SetTimeStamp(std::int64_t seconds_since_1970) const;

 private:
  int number_;
};

/// Puts the names in a directory on the disk, as far as the host can.
void SyncDirectory(const std::filesystem::path& directory);

}  // namespace ostrabel::platform
