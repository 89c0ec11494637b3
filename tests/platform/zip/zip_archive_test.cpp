/*
 * Builds zip archives in memory from packed samples, decodes them entry by entry and compares the
 * status with the one expected. Both forms of Check end in ZipArchive::Decode, so the bound on the
 * output size is tested along with the status. Sound samples, false headers, long outputs, cut or
 * altered bytes and reference archives all go through that path.
 */
#include "platform/zip/zip_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/locations.h"
#include "support/zip_samples.h"

namespace ostrabel::platform {
namespace {

using test::Bits;
using test::Fields;
using test::Imploded;
using test::OneOfEachKind;
using test::Packed;
using test::PackedByHand;

// Adds up the chunks as they arrive, because a failing decode may already have handed some out.
// Whatever the status, their sum must stay within the size the entry declares.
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

TEST(ZipArchiveTest, DecodesEachMethodAndNoticesEachLie) {
  for (const PackedFile& sound : OneOfEachKind()) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(sound.entry.method) << "/" << sound.entry.flags);
    // Changes only the header fields of a copy. The packed bytes stay as they were, so the status
    // comes from the mismatch between the two.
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
  // The fixed seed gives the same bytes on each run.
  std::ranges::generate(noise,
                        [random = std::mt19937(1)]() mutable { return static_cast<char>(random() % 64); });
  EXPECT_EQ(Check(Packed("X", noise)), ZipStatus::kOk);

  // Runs of 'a' that grow by one with each code.
  Fields codes{{256, 9}, {1, 9}, {256, 10}, {1, 10}, {'a', 11}};
  std::size_t size = 1;
  // Code 257 yields two bytes and each later code one more, hence code - 255. With the first 'a',
  // codes up to 1999 give 1521640 bytes.
  for (int code = 257; code < 2000; size += code++ - 255) codes.emplace_back(code, 11);
  EXPECT_EQ(Check(PackedByHand(ZipMethod::kShrunk, 0, std::string(size, 'a'), Bits(codes))), ZipStatus::kOk);

  // "abc", then copies of 320 bytes from three back.
  Fields copies{{1, 1}, {'a', 8}, {1, 1}, {'b', 8}, {1, 1}, {'c', 8}};
  // A stored distance of 2 means three back, and the length is 63 + 255 + 2 = 320.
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
      // The status is ignored, since a changed byte need not matter to the result. What counts is
      // that decoding ends within the declared size.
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
  // Keeps an empty or wrong folder from passing unnoticed.
  EXPECT_GE(decoded, 7);
}

}  // namespace
}  // namespace ostrabel::platform
