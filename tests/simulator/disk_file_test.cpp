/*
 * Checks that a carousel written as text reads back equal, and that altered text gives nothing at
 * all instead of a partly filled carousel. Both tests use the same two disks, one of them with
 * grains. The second test spoils the good text in one place per case.
 */
#include "simulator/samples/disk_file.h"

#include <gmock/gmock.h>

namespace ostrabel::simulator {
namespace {

AliquotState Heated(double brightness, double fill) {
  AliquotState aliquot{
      .brightness = brightness, .pending_gain = 0.125, .irradiations = 2, .laboratory_dose = 30};
  aliquot.fill.fill(fill);
  // A third has no finite decimal form, so it comes back equal only if enough digits are written.
  aliquot.fill.back() = 1.0 / 3;
  return aliquot;
}

CarouselState TwoDisks() {
  // The tiny fill of 1e-220 needs an exponent in the text; a fixed number of decimals would turn
  // it into zero.
  DiskState first{
      .place = {.load = 2, .position = 0}, .reads = 3, .aliquot = Heated(0.9631324898621669, 1e-220)};
  first.grains.emplace(-4, Heated(0.01, 0.5));
  first.grains.emplace(17, Heated(0.02, 0.25));
  // A disk may stem from an earlier load than the carousel's current one, but not from a later
  // one.
  const DiskState second{.place = {.load = 1, .position = 1}, .reads = 0, .aliquot = Heated(1.1, 0.058)};
  return {.load = 2, .disks = {first, second}};
}

TEST(DiskFile, KeepsEveryDiskAndGrainToTheLastDigit) {
  const CarouselState carousel = TwoDisks();
  const auto read = DecodeCarousel(EncodeCarousel(carousel), 2);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, carousel);
}

// Whatever is wrong with the file, the carousel gets fresh disks rather than disks made up from it.
TEST(DiskFile, RefusesAFileThatIsDamagedOrIsOfAnotherCarousel) {
  const std::string good = EncodeCarousel(TwoDisks());
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    // If a pattern is no longer in the text, find returns npos and replace throws, so a change of
    // the format cannot leave a case testing the unaltered text.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* what;
    std::string text;
    // The position count is checked against the text: the unaltered file of two disks is refused
    // when three are asked for.
    int positions;
  } kCases[] = {
      {"empty", "", 2},
      {"another heading", replaced("disks 1", "disks 2"), 2},
      {"cut in a line", good.substr(0, good.size() - 5), 2},
      {"another carousel", good, 3},
      {"a disk of a later load", replaced("load 2", "load 1"), 2},
      {"a disk out of its place", replaced("disk 1 ", "disk 5 "), 2},
      {"a trap fuller than full", replaced(" 0.058 ", " 1.5 "), 2},
      {"no number", replaced(" 0.058 ", " nan "), 2},
      {"a word too many", replaced("\ngrain 17", " 1\ngrain 17"), 2},
      {"a grain twice", replaced("grain 17", "grain -4"), 2},
  };
  for (const auto& [what, text, positions] : kCases) {
    EXPECT_EQ(DecodeCarousel(text, positions), std::nullopt) << what;
  }
}

}  // namespace
}  // namespace ostrabel::simulator
