// Packed data as a row of bits, the lowest bit of each byte first.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/zip/decoders.h"

namespace ostrabel::platform {

class BitReader {
 public:
  explicit BitReader(const ChunkSource& source) : source_(source) {}

  /// A number of up to 16 bits; 0 once the data have run out.
  int Take(int width) {
    for (; held_ < width; held_ += 8) {
      if (chunk_.empty()) chunk_ = source_();
      if (chunk_.empty()) {
        ran_out_ = true;
        return 0;
      }
      bits_ |= static_cast<std::uint8_t>(chunk_.front()) << held_;
      chunk_.remove_prefix(1);
    }
    const int value = bits_ & ((1 << width) - 1);
    bits_ >>= width;
    held_ -= width;
    return value;
  }

  [[nodiscard]] bool ran_out() const { return ran_out_; }

 private:
  const ChunkSource& source_;
  std::string_view chunk_;
  int bits_ = 0;
  int held_ = 0;
  bool ran_out_ = false;
};

}  // namespace ostrabel::platform
