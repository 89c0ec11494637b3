#include "platform/zip/zip_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/locations.h"
#include "support/zip_samples.h"

namespace ostrabel::platform {
namespace {

using test::Packed;

/// Numbers of the given widths, packed lowest bit first.
using Fields = std::vector<std::pair<int, int>>;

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

/// Uses a code before it is known (259), widens the codes, prunes, and learns the freed 258 anew.
PackedFile Shrunk() {
  const Fields codes{{'a', 9},  {'b', 9},  {257, 9}, {259, 9},  {256, 9},  {1, 9},
                     {'c', 10}, {256, 10}, {2, 10},  {'d', 10}, {258, 10}, {259, 10}};
  return PackedByHand(ZipMethod::kShrunk, 0, "abababacdcdaba", Bits(codes));
}

/// In these trees all codes have one length, so that a symbol's code is the symbol inverted and reversed.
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

ZipStatus Check(const ZipArchive& archive, const ZipEntry& entry) {
  std::int64_t size = 0;
  const ZipStatus status = archive.Decode(entry, [&](std::string_view chunk) {
    size += std::ssize(chunk);
    return true;
  });
  EXPECT_LE(size, entry.size);
  return status;
}

ZipStatus Check(const PackedFile& file) {
  const auto archive = ZipArchive::FromBytes(BuildArchive({file}));
  return Check(archive.value(), archive->entries().at(0));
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

TEST(ZipArchiveTest, DecodesEachMethodAndNoticesEachLie) {
  for (const PackedFile& sound : OneOfEachKind()) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(sound.entry.method) << "/" << sound.entry.flags);
    const auto changed = [&](auto change) {
      PackedFile file = sound;
      change(file.entry);
      return Check(file);
    };
    EXPECT_EQ(Check(sound), ZipStatus::kOk);
    EXPECT_EQ(changed([](ZipEntry& e) { e.crc ^= 1; }), ZipStatus::kBadCrc);
    EXPECT_EQ(changed([](ZipEntry& e) { e.size -= 1; }), ZipStatus::kDamaged);
    EXPECT_EQ(changed([](ZipEntry& e) { e.size = 0xFFFFFFF0; }), ZipStatus::kDamaged);
    EXPECT_EQ(changed([](ZipEntry& e) { e.compressed_size -= 2; }), ZipStatus::kDamaged);
    EXPECT_EQ(changed([](ZipEntry& e) { e.compressed_size += 1; }), ZipStatus::kDamaged);
    EXPECT_EQ(changed([](ZipEntry& e) { e.flags |= ZipEntry::kEncrypted; }), ZipStatus::kSkipped);
  }
}

TEST(ZipArchiveTest, DecodesFilesOfManyChunks) {
  std::string noise(3 * kZipChunkSize, '\0');
  std::ranges::generate(noise,
                        [random = std::mt19937(1)]() mutable { return static_cast<char>(random() % 64); });
  EXPECT_EQ(Check(Packed("X", noise)), ZipStatus::kOk);

  // Runs of 'a' that grow by one with each code.
  Fields codes{{256, 9}, {1, 9}, {256, 10}, {1, 10}, {'a', 11}};
  std::size_t size = 1;
  for (int code = 257; code < 2000; size += code++ - 255) codes.emplace_back(code, 11);
  EXPECT_EQ(Check(PackedByHand(ZipMethod::kShrunk, 0, std::string(size, 'a'), Bits(codes))), ZipStatus::kOk);

  // "abc", then copies of 320 bytes from three back.
  Fields copies{{1, 1}, {'a', 8}, {1, 1}, {'b', 8}, {1, 1}, {'c', 8}};
  for (int i = 0; i < 3000; ++i) copies.insert(copies.end(), {{0, 1}, {2, 6}, {0x3F, 6}, {0, 6}, {255, 8}});
  std::string text;
  while (text.size() < 3 + 3000 * 320) text += "abc";
  const std::string trees = Imploded(0).data.substr(0, 10);
  EXPECT_EQ(Check(PackedByHand(ZipMethod::kImploded, 0, text, trees + Bits(copies))), ZipStatus::kOk);
}

TEST(ZipArchiveTest, SurvivesEveryCutAndEveryChangedByte) {
  const std::string sound = BuildArchive(OneOfEachKind());
  for (std::size_t at = 0; at < sound.size(); ++at) {
    EXPECT_FALSE(ZipArchive::FromBytes(sound.substr(0, at)));
    for (const int flipped : {0x01, 0xFF}) {
      std::string bytes = sound;
      bytes[at] ^= flipped;
      const auto archive = ZipArchive::FromBytes(bytes);
      if (!archive) continue;
      for (const ZipEntry& entry : archive->entries()) Check(*archive, entry);
    }
  }
}

TEST(ZipArchiveTest, DecodesTheArchivesOfOtherPackers) {
  const auto reference = test::ReferenceDirectory();
  if (!reference) GTEST_SKIP() << "no reference data";
  int decoded = 0;
  for (const auto& file : std::filesystem::directory_iterator(*reference / "zip")) {
    const auto archive = ZipArchive::Open(file.path());
    ASSERT_TRUE(archive) << file;
    for (const ZipEntry& entry : archive->entries()) {
      const bool known = entry.method == ZipMethod::kShrunk || entry.method == ZipMethod::kImploded;
      EXPECT_EQ(Check(*archive, entry), known ? ZipStatus::kOk : ZipStatus::kSkipped) << file;
      decoded += known;
    }
  }
  EXPECT_GE(decoded, 7);
}

}  // namespace
}  // namespace ostrabel::platform
