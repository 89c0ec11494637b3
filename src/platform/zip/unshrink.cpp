// Shrinking is LZW with codes of 9 to 13 bits. The packer says when the codes grow, and when a full table is
// to drop the strings that no other string builds on.

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

#include "platform/zip/bit_reader.h"
#include "platform/zip/decoders.h"

namespace ostrabel::platform {
namespace {

constexpr int kFirstWidth = 9;
constexpr int kLastWidth = 13;
constexpr int kCodeCount = 1 << kLastWidth;

/// The codes below this one are single bytes; it announces one of the two orders.
constexpr int kOrderCode = 256;
constexpr int kGrowOrder = 1;
constexpr int kPruneOrder = 2;

constexpr int kNoCode = -1;

class StringTable {
 public:
  /// The string of the next code in the data; empty if it has none. Also learns the string that follows from
  /// it: the previous one and its first byte.
  std::string_view Decode(int code) {
    // The packer is a step ahead and may already use the new string. It then ends in its own first byte.
    const bool learns = previous_ != kNoCode && free_ < kCodeCount;
    if (learns) nodes_[free_] = {previous_, text_.front()};
    if (!Spell(code)) return {};
    if (learns) {
      nodes_[free_].last = text_.front();
      FindFree(free_);
    }
    previous_ = code;
    return text_;
  }

  void Prune() {
    std::bitset<kCodeCount> built_on;
    for (const Node& node : nodes_) {
      if (node.prefix != kNoCode) built_on.set(node.prefix);
    }
    for (int code = 0; code < kCodeCount; ++code) {
      if (!built_on[code]) nodes_[code] = {};
    }
    FindFree(kOrderCode + 1);
  }

 private:
  struct Node {
    int prefix = kNoCode;
    char last = 0;
  };

  bool Spell(int code) {
    text_.clear();
    // Damaged data can lead to a free code, or round in a circle.
    for (; code > kOrderCode && text_.size() < kCodeCount; code = nodes_[code].prefix)
      text_ += nodes_[code].last;
    if (code == kNoCode || code >= kOrderCode) return false;
    text_ += static_cast<char>(code);
    std::ranges::reverse(text_);
    return true;
  }

  void FindFree(int from) {
    for (free_ = from; free_ < kCodeCount && nodes_[free_].prefix != kNoCode;) ++free_;
  }

  std::array<Node, kCodeCount> nodes_;
  int free_ = kOrderCode + 1;
  int previous_ = kNoCode;
  std::string text_;
};

}  // namespace

bool Unshrink(const ChunkSource& source, const ChunkSink& sink) {
  BitReader bits(source);
  StringTable table;
  std::string output;
  int width = kFirstWidth;
  for (int code = bits.Take(width); !bits.ran_out(); code = bits.Take(width)) {
    if (code != kOrderCode) {
      const std::string_view text = table.Decode(code);
      if (text.empty()) return false;
      output += text;
      if (output.size() >= kZipChunkSize && !sink(std::exchange(output, {}))) return false;
    } else if (const int order = bits.Take(width); order == kGrowOrder && width < kLastWidth) {
      ++width;
    } else if (order == kPruneOrder) {
      table.Prune();
    } else {
      return false;
    }
  }
  return sink(output);
}

}  // namespace ostrabel::platform
