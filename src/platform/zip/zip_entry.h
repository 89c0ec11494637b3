// What the directory of a ZIP archive says about one file, and what can go wrong with it.
#pragma once

#include <cstdint>
#include <string>

namespace ostrabel::platform {

/// The methods that can be decoded, as PKWARE's APPNOTE numbers them. An entry may hold any other number.
enum class ZipMethod { kStored = 0, kShrunk = 1, kImploded = 6, kDeflated = 8 };

struct ZipEntry {
  static constexpr int kEncrypted = 0x01;
  static constexpr int kImplodedWithLargeWindow = 0x02;
  static constexpr int kImplodedWithLiteralTree = 0x04;
  static constexpr int kSizesFollowData = 0x08;

  /// Unchecked, as the archive has it.
  std::string name;
  ZipMethod method = ZipMethod::kStored;
  int flags = 0;
  /// Local date and time, packed as DOS does.
  std::uint32_t time = 0;
  std::uint32_t crc = 0;
  std::int64_t size = 0;
  std::int64_t compressed_size = 0;
  /// Type and permission bits; 0 unless the archive was made on Unix.
  std::uint32_t unix_mode = 0;
  std::int64_t header_offset = 0;
};

enum class ZipStatus {
  kOk,
  kSkipped,  ///< Encrypted, or packed by a method that is not known here.
  kDamaged,
  kBadCrc,
  kUnsafeName,
  kLink,  ///< The entry is a link, or its path leads through one.
  kCannotCreate,
  kCannotWrite,
};

}  // namespace ostrabel::platform
