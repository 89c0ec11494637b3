// A file that is written under a hidden name and gets its real one only when it is complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/files/descriptor.h"

namespace ostrabel::platform {

/// Without Commit it leaves nothing behind, and a file that has the name stays as it is.
class PendingFile {
 public:
  static IoResult<PendingFile> Start(const std::filesystem::path& target);

  PendingFile(PendingFile&& other) noexcept;
  ~PendingFile();

  [[nodiscard]] const Descriptor& descriptor() const { return descriptor_; }

  IoCode Write(std::span<const std::uint8_t> bytes);
  /// Takes the name in one step. A link of that name is replaced, not followed.
  IoCode Commit();
  /// Commit, with contents and name on the disk when it returns.
  IoCode CommitToDisk();

 private:
  PendingFile(Descriptor descriptor, std::filesystem::path hidden, std::filesystem::path target);

  Descriptor descriptor_;
  std::filesystem::path hidden_;
  std::filesystem::path target_;
  std::int64_t size_ = 0;
};

}  // namespace ostrabel::platform
