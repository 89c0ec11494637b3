// A ZIP archive, decoded and extracted.
#include <algorithm>

#include "fuzz/target.h"
#include "platform/zip/zip_extractor.h"
#include "support/scratch_directory.h"
#include "support/zip_samples.h"

namespace ostrabel::fuzz {
namespace {

namespace fs = std::filesystem;
using platform::ZipArchive;
using platform::ZipEntry;
using platform::ZipStatus;

/// A few bytes can honestly stand for gigabytes, which would only cost time.
constexpr std::size_t kLongestContents = 1 << 20;

// Gives the unpacked bytes, or nothing if the decoder reports anything but success. The stated
// size is an upper bound for a failed entry too, so it is checked before the status; the exact
// size and the CRC are asked only of a sound one.
std::optional<std::string> Contents(const ZipArchive& archive, const ZipEntry& entry) {
  std::string contents;
  const ZipStatus status = archive.Decode(entry, [&](std::string_view chunk) {
    // The chunk is added before the limit is tested, so the contents can pass 1 MiB by part of a
    // chunk.
    contents += chunk;
    return contents.size() <= kLongestContents;
  });
  Check(std::ssize(contents) <= entry.size, "an entry gives no more than its stated size");
  if (status != ZipStatus::kOk) return std::nullopt;
  Check(std::ssize(contents) == entry.size && platform::Crc32(contents) == entry.crc,
        "a sound entry has its stated size and CRC");
  return contents;
}

void Extract(const ZipArchive& archive, const ZipEntry& entry, const std::optional<std::string>& contents) {
  // Checked first, so that a fault here cannot make the fuzzer write all over the host.
  std::string name = entry.name;
  // A backslash counts as a separator here, so that "..\x" is seen to climb out of the target as
  // "../x" does.
  std::ranges::replace(name, '\\', '/');
  // The added slash keeps a sibling from passing for the target: "../targetx" becomes "/targetx/"
  // and fails, while "../target" becomes "/target/" and passes. An absolute name replaces the
  // whole path and fails as well.
  const std::string path = (fs::path("/target") / name).lexically_normal().string() + '/';
  Check(!platform::IsSafeEntryName(entry.name) || path.starts_with("/target/"), "a safe name stays inside");

  // The target lies one level below the scratch directory, so that anything made beside it shows
  // up in the walk.
  const test::ScratchDirectory scratch;
  const bool extracted =
      platform::ZipExtractor(scratch.path() / "target").Extract(archive, entry) == ZipStatus::kOk;
  std::vector<std::string> files;
  std::error_code too_deep;
  // With an error code, a directory that cannot be entered ends the walk instead of throwing.
  for (fs::recursive_directory_iterator item(scratch.path()), end; item != end; item.increment(too_deep)) {
    Check(item.depth() > 0 || (item->path().filename() == "target" && item->is_directory()),
          "nothing is made beside the target directory");
    if (item->is_regular_file(too_deep)) files.push_back(test::ReadHostFile(item->path()));
  }
  // Either no file is left, as after a failure or for a directory, or exactly one that holds the
  // decoded contents.
  Check(files.empty() || (extracted && files == std::vector{contents.value()}), "only a sound file is left");
}

// The input is used twice: as the contents of an entry that is packed and unpacked again, and as
// an archive in its own right.
void Run(std::string_view input) {
  const auto repacked = ZipArchive::FromBytes(platform::BuildArchive({test::Packed("X", input)})).value();
  Check(Contents(repacked, repacked.entries().at(0)) == input, "what is packed unpacks as it was");

  const auto archive = ZipArchive::FromBytes(std::string(input));
  if (!archive) return;
  for (const ZipEntry& entry : archive->entries()) {
    const auto contents = Contents(*archive, entry);
    // The extractor is given no limit of its own, so an entry that states more than 1 MiB is only
    // decoded.
    if (entry.size <= std::int64_t{kLongestContents}) Extract(*archive, entry, contents);
  }
}

Seeds MakeSeeds() {
  Seeds seeds = {test::SampleArchive(),
                 platform::BuildArchive({test::Packed("BIN/", ""), test::Packed("BIN/RUN", "#!", true)})};
  for (const platform::PackedFile& file : test::OneOfEachKind())
    seeds.push_back(platform::BuildArchive({file}));
  return seeds;
}

}  // namespace

const Target kZip = {"zip", Run, MakeSeeds};

}  // namespace ostrabel::fuzz
