#include "support/zip_samples.h"

namespace ostrabel::test {

using platform::PackedFile;
using platform::ZipEntry;
using platform::ZipMethod;

std::string Bits(const Fields& fields) {
  std::string bytes;
  int count = 0;
  for (const auto& [value, width] : fields) {
    for (int bit = 0; bit < width; ++bit, ++count) {
      if (count % 8 == 0) bytes += '\0';
      bytes.back() |= (value >> bit & 1) << count % 8;
    }
  }
  return bytes;
}

PackedFile PackedByHand(ZipMethod method, int flags, std::string_view contents, std::string data) {
  PackedFile file = Packed("X", contents);
  file.entry.method = method;
  file.entry.flags = flags;
  file.entry.compressed_size = std::ssize(data);
  file.data = std::move(data);
  return file;
}

// Uses a code before it is known (259), widens the codes, prunes, and learns the freed 258 anew.
PackedFile Shrunk() {
  const Fields codes{{'a', 9},  {'b', 9},  {257, 9}, {259, 9},  {256, 9},  {1, 9},
                     {'c', 10}, {256, 10}, {2, 10},  {'d', 10}, {258, 10}, {259, 10}};
  return PackedByHand(ZipMethod::kShrunk, 0, "abababacdcdaba", Bits(codes));
}

// In these trees all codes have one length, so that a symbol's code is the symbol inverted and reversed.
PackedFile Imploded(int flags) {
  const bool literal_tree = flags & ZipEntry::kImplodedWithLiteralTree;
  const int low_bits = flags & ZipEntry::kImplodedWithLargeWindow ? 7 : 6;
  const std::string flat_tree = "\x03\xF5\xF5\xF5\xF5";
  const std::string trees = (literal_tree ? "\x0F" + std::string(16, '\xF7') : "") + flat_tree + flat_tree;
  const Fields two_bytes{{1, 1}, {literal_tree ? 0x79 : 'a', 8}, {1, 1}, {literal_tree ? 0xB9 : 'b', 8}};
  // The longest length symbol, with a byte more, from two back; then the shortest from before the start.
  const Fields copies{{0, 1}, {1, low_bits}, {0x3F, 6}, {0, 6},   {literal_tree ? 4 : 5, 8},
                      {0, 1}, {0, low_bits}, {0x2F, 6}, {0x3F, 6}};
  Fields fields = two_bytes;
  fields.insert(fields.end(), copies.begin(), copies.end());
  std::string contents;
  while (contents.size() < 72) contents += "ab";
  contents.append(literal_tree ? 3 : 2, '\0');
  return PackedByHand(ZipMethod::kImploded, flags, contents, trees + Bits(fields));
}

std::vector<PackedFile> OneOfEachKind() {
  return {Packed("X", "hello"),
          Packed("X", std::string(1000, 'x')),
          Shrunk(),
          Imploded(0),
          Imploded(2),
          Imploded(4),
          Imploded(6)};
}

}  // namespace ostrabel::test
