/*
 * Runs stored glow curves and shines through Compute's background subtraction and compares the
 * .SUB records with values worked out by hand. Both tests also repeat a subtraction with unchanged
 * input, which must leave the .SUB file the same byte for byte, before typing a shift or a rate
 * that changes it.
 */
#include <gmock/gmock.h>

#include "support/data_files.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

using records::Curve;

TEST(Subtract, GlowCurvesLoseTheirBackgroundsAndFollowATypedShift) {
  LabPc pc;
  // Backgrounds are flat at 100, so the net value at point i is just slope * i, such as 500 at
  // point 50 for slope 10.
  const auto line = [](double slope) { return [slope](int i) { return 100 + slope * i; }; };
  WriteDataFile(
      pc, "DATA\\TLA.DAT",
      {Glow(1).Natural().Points(line(10)), Glow(1).Background().Points(line(0)),
       Glow(2).Natural().Beta(100).Points(line(30)), Glow(2).Background().LastPoint(79).Points(line(0))});
  const auto measured = pc.ReadBytes("DATA\\TLA.DAT");

  pc.Launch().Press("C M F \"TLA.DAT\" Enter C C C").Answer("Compute (raw data only)", "S");
  pc.Answer("First-time subtraction", "S").Await("Re-do subtraction");
  std::vector<records::SubtractedRecord> expected = {{{1}}, {{1}}};
  for (int i = 3; i <= 99; ++i) expected[0].values[i] = 10 * i;
  // The second background ends at point 79, so the net curve does too and the rest stays zero.
  for (int i = 3; i <= 79; ++i) expected[1].values[i] = 30 * i;
  EXPECT_EQ(StoredSubtracted(pc, "DATA\\TLA.SUB"), expected);
  const auto subtracted = pc.ReadBytes("DATA\\TLA.SUB");
  pc.Press("S");
  EXPECT_EQ(pc.ReadBytes("DATA\\TLA.SUB"), subtracted);

  pc.Press("M \"7.5\" Enter C").Await("These shifts entered manually").Answer(" 0  1  7.5", "X S S E");
  expected[0].values[1] = 7.5;
  // At a spacing of 5, a shift of 7.5 is 1.5 points, or 15 on this slope: point 50 drops from 500
  // to 485. Point 99 gets 970, the unshifted value of point 97, not 975.
  for (int i = 3; i <= 98; ++i) expected[0].values[i] = 10 * i - 15;
  expected[0].values[99] = 970;
  EXPECT_EQ(StoredSubtracted(pc, "DATA\\TLA.SUB"), expected);

  pc.Answer("Normalize", "N").Answer("Data in the file are normalized", "E E");
  EXPECT_EQ(pc.Exit(), 0);
  EXPECT_EQ(pc.ReadBytes("DATA\\TLA.DAT"), measured);
}

TEST(Subtract, EachShineLosesItsOwnStoredRateOrATypedOne) {
  LabPc pc;
  const auto shine = [](int disk) {
    return Shine(disk, {0, 2, 2, 0}).Natural().Channels({1236, 569, 341, 65});
  };
  WriteDataFile(pc, "DATA\\OSL.DAT", {shine(1).BackgroundRate(20), shine(2).BackgroundRate(50).LastPoint(3)});
  const auto net = [&](int record) { return StoredSubtracted(pc, "DATA\\OSL.SUB").at(record).values; };

  pc.Launch().Press("C M F \"OSL.DAT\" Enter C C C S").Answer("current BG =   20.0cts/sec", "R");
  // A rate of 20 takes 2 from each of the first two channels and 20 from the next two: 1236
  // becomes 1234, 341 becomes 321.
  EXPECT_EQ(net(0), (Curve{1, 1234, 567, 321, 45}));
  EXPECT_EQ(net(1), (Curve{1, 1231, 564, 291}));
  const auto subtracted = pc.ReadBytes("DATA\\OSL.SUB");
  pc.Press("R E");
  EXPECT_EQ(pc.ReadBytes("DATA\\OSL.SUB"), subtracted);

  pc.Answer("Growthcurve", "S M \"50\" Enter Y N 0 Enter E E");
  // The typed 50 replaces the stored 20, so channel 4 falls to 65 - 50 = 15; the second record
  // already used 50 and keeps its values.
  EXPECT_EQ(net(0), (Curve{1, 1231, 564, 291, 15}));
  EXPECT_EQ(net(1), (Curve{1, 1231, 564, 291}));
  EXPECT_EQ(pc.Exit(), 0);
}

}  // namespace
}  // namespace ostrabel::test
