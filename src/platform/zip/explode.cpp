// Imploding gives single bytes and copies from the last 4 or 8 KB, in Shannon-Fano codes.

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/zip/bit_reader.h"
#include "platform/zip/decoders.h"

namespace ostrabel::platform {
namespace {

constexpr int kLongestCode = 16;
constexpr int kLiteralSymbols = 256;
/// Of the trees for lengths and for distances.
constexpr int kCopySymbols = 64;
constexpr std::size_t kWindowSize = 8 << 10;

class CodeTree {
 public:
  /// A tree is stored as runs of symbols whose codes have the same length.
  static std::optional<CodeTree> Read(BitReader& bits, int symbol_count) {
    std::vector<int> lengths;
    for (int runs = bits.Take(8) + 1; runs > 0; --runs) {
      const int length = bits.Take(4) + 1;
      lengths.insert(lengths.end(), bits.Take(4) + 1, length);
    }
    if (std::ssize(lengths) != symbol_count) return std::nullopt;

    CodeTree tree;
    int covered = 0;
    for (const int length : lengths) {
      ++tree.counts_[length];
      covered += 1 << (kLongestCode - length);
    }
    if (covered != 1 << kLongestCode) return std::nullopt;
    tree.symbols_.resize(symbol_count);
    std::iota(tree.symbols_.begin(), tree.symbols_.end(), 0);
    std::ranges::stable_sort(tree.symbols_, {}, [&](int symbol) { return lengths[symbol]; });
    return tree;
  }

  /// With every bit inverted, the codes count up from the shortest. Read has made sure that one always fits.
  int Decode(BitReader& bits) const {
    int rank = 0;
    int shorter = 0;
    for (int length = 1;; ++length) {
      rank = 2 * rank + (bits.Take(1) ^ 1);
      if (rank < counts_[length]) return symbols_[shorter + rank];
      rank -= counts_[length];
      shorter += counts_[length];
    }
  }

 private:
  std::array<int, kLongestCode + 1> counts_{};
  /// In the order of their codes.
  std::vector<int> symbols_;
};

}  // namespace

bool Explode(const ZipEntry& entry, const ChunkSource& source, const ChunkSink& sink) {
  BitReader bits(source);
  const bool coded_literals = entry.flags & ZipEntry::kImplodedWithLiteralTree;
  const auto literals = coded_literals ? CodeTree::Read(bits, kLiteralSymbols) : std::nullopt;
  const auto lengths = CodeTree::Read(bits, kCopySymbols);
  const auto distances = CodeTree::Read(bits, kCopySymbols);
  if ((coded_literals && !literals) || !lengths || !distances) return false;
  const int low_distance_bits = entry.flags & ZipEntry::kImplodedWithLargeWindow ? 7 : 6;
  const int shortest_copy = coded_literals ? 3 : 2;

  // The window, then what the sink has not had yet. A copy from before the start gives zeros.
  std::string output(kWindowSize, '\0');
  for (std::int64_t left = entry.size; left > 0;) {
    if (bits.Take(1) == 1) {
      output += static_cast<char>(literals ? literals->Decode(bits) : bits.Take(8));
      --left;
    } else {
      const int low = bits.Take(low_distance_bits);
      const int distance = (distances->Decode(bits) << low_distance_bits) + low + 1;
      int length = lengths->Decode(bits);
      if (length == kCopySymbols - 1) length += bits.Take(8);
      for (length += shortest_copy; length > 0; --length, --left) output += output[output.size() - distance];
    }
    if (bits.ran_out()) return false;
    if (left <= 0 || output.size() >= kZipChunkSize) {
      if (!sink(std::string_view(output).substr(kWindowSize))) return false;
      output.erase(0, output.size() - kWindowSize);
    }
  }
  return true;
}

}  // namespace ostrabel::platform
