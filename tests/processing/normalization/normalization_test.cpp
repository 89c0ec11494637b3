/*
 * Drives the normalization menu with keys and clicks on files written for the purpose, then reads
 * back the stored curves, where element 0 is the factor and -1 stands for none. The fixture writes
 * a data file, opens it and starts the menu, so its tests go from runs to key presses to the
 * contents of A.SUB. The last test has no menu and calls the factor statistics directly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "processing/normalization/norm_factors.h"
#include "processing/normalization/normalization_menu.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

using namespace test;
using testing::ElementsAre;

// Elements 0 to 2 hold the factor, 2.5 and 1, and the counts begin at element 3. The tests
// therefore look for divided counts from element 3 on.
CurveRun Net(int disk, double counts, double factor = -1) {
  return Glow(disk).Subtracted({factor, 2.5, 1}, [counts](int) { return counts; });
}

class Normalization : public testing::Test {
 protected:
  TestPc& Start(const std::vector<CurveRun>& runs) {
    WriteDataFile(pc, "DATA\\A.DAT", runs);
    lab.Open("DATA\\A.DAT");
    return pc.Start([this] { NormalizationMenu(lab.workspace); });
  }
  std::vector<double> Stored(int element) {
    std::vector<double> values;
    for (const auto& record : StoredSubtracted(pc, "DATA\\A.SUB")) values.push_back(record.values[element]);
    return values;
  }

  TestWorkspace lab{{.mouse = true}};
  // Refers into lab, so lab has to be declared, and thereby built, first.
  TestPc& pc = lab.pc;
};

TEST_F(Normalization, NormRecordsGiveFactorsThatAverageOneAndASecondTimeChangesNothing) {
  // Of the two normalization records of disk 1 the later counts: 9 and 11 average 10, which gives
  // 0.9 and 1.1, and both 90 / 0.9 and 110 / 1.1 are 100. A stored factor of 0 is treated as none,
  // and the run on disk -3 is the one left out.
  Start({Net(1, 90), Net(2, 110, 0), Net(1, 1).Normalization(), Net(1, 9).Normalization(),
         Net(2, 11).Normalization(), Net(-3, 5)});
  EXPECT_TRUE(pc.Shows("have not been normalized"));
  EXPECT_TRUE(pc.Shows("1 run(s) left out"));
  // The x is refused, 203 becomes 200C on the 5C grid, and 7 is raised to 15C, the temperature of
  // element 3.
  pc.Type("NL7\rUx\r203\r");
  EXPECT_TRUE(pc.ShowsAt(12, 17, "L(ower limit    15C"));
  EXPECT_TRUE(pc.ShowsAt(13, 17, "U(pper limit   200C"));
  pc.Press("E").Answer("  1 :   0.900", "S").Answer("within  +/- 1sd (68%)  2", "Space C N");
  // The menu tells of the file as it found it.
  pc.Await("Data in the file have not been normalized");
  EXPECT_THAT(Stored(0), ElementsAre(0.9, 1.1, 0.9, 0.9, 1.1, -1));
  EXPECT_THAT(Stored(1), testing::Each(2.5));
  EXPECT_NEAR(Stored(3)[0], 100, 1e-12);
  EXPECT_NEAR(Stored(99)[1], 100, 1e-12);

  const auto once = pc.ReadBytes("DATA\\A.SUB");
  pc.Press("N E C N E").Finish();
  EXPECT_EQ(pc.ReadBytes("DATA\\A.SUB"), once);
}

TEST_F(Normalization, APassThatAWriteErrorCutShortIsCompletedByTheNext) {
  Start({Net(1, 9).Normalization(), Net(1, 90), Net(2, 11).Normalization(), Net(2, 110)});
  // Lets the first write through and fails those after it; the count lives in the lambda, which is
  // why it is mutable.
  lab.console.files().SetWriteFault([left = 1]() mutable {
    return left-- > 0 ? platform::IoCode::kOk : platform::IoCode::kDiskWriteError;
  });
  pc.Press("N E C N").Answer(" WRITE ERR#101 ", "Space").Finish();
  EXPECT_TRUE(lab.data.io_failed());
  EXPECT_THAT(Stored(0), ElementsAre(0.9, -1, -1, -1));

  lab.console.files().SetWriteFault({});
  lab.Open("DATA\\A.DAT");
  pc.Start([this] { NormalizationMenu(lab.workspace); }).Press("N E C N E").Finish();
  // Record 0 enters this pass as 10 with the factor 0.9 and must count as 9 again. Taken as 10, it
  // would give factors of 10 / 10.5 and 11 / 10.5, and the curves would miss 100.
  EXPECT_THAT(Stored(50), testing::Pointwise(testing::DoubleNear(1e-9), {10.0, 100.0, 10.0, 100.0}));
}

TEST_F(Normalization, TypedFactorsReachTheCurvesOnlyWhenSaved) {
  Start({Net(1, 100, 2), Shine(21, {0, 2, 0, 0}).Subtracted({-1, 8, 6}), Net(22, 100)});
  pc.Press("M Enter \"4\" Enter C E");
  EXPECT_THAT(Stored(0), ElementsAre(2, -1, -1));
  // A factor is read as every typed number is: "3 " is none, and a comma is a decimal point.
  pc.Press("M Right Down Enter \"-3\" Enter Enter \"3 \" Enter").Click(4, 25).Type("2,0\r").Click(24, 3);
  pc.Press("N");
  pc.Answer("Some data in the file are normalized", "E").Finish();
  // The 100 of disk 1 was stored under factor 2, so the undivided count is 200 and factor 4 makes
  // it 50. Element 1 is a count in the shine, 8 / 2 = 4, but no count in a glow curve, where it
  // stays 2.5.
  EXPECT_THAT(Stored(0), ElementsAre(4, 2, -1));
  EXPECT_THAT(Stored(1), ElementsAre(2.5, 4, 2.5));
  EXPECT_THAT(Stored(50), ElementsAre(50, 0, 100));
}

TEST_F(Normalization, AnotherFileServesOnceTheDisksThatItLacksAreDeselected) {
  WriteDataFile(pc, "DATA\\B.DAT", {Net(2, 30), Net(1, 10), Net(4, 0)});
  Start({Net(1, 100), Net(2, 300), Net(3, 7), Net(4, 7)});
  pc.Press("R F \"A\" Enter C C C").Answer("This file is alredy open", "Space");
  pc.Press("F \"B\" Enter C C C").Answer(" 1 disk missing ", "R Down Down Space C");
  pc.Answer("File has curves for required disks", "A N E C N");
  // Disk 4 has no signal in B.DAT and gets no factor, yet its 0 enters the mean: (10 + 30 + 0) / 3
  // = 13.33, so 10 and 30 give 0.75 and 2.25.
  EXPECT_THAT(Stored(0), ElementsAre(0.75, 2.25, -1, -1));
  EXPECT_DOUBLE_EQ(Stored(50)[0], Stored(50)[1]);
  EXPECT_FALSE(pc.Shows("Normalize and save to file"));
  // The disk left out stays out until the menu ends.
  pc.Press("M").Await("Normalization factors (div) in file A.DAT");
  EXPECT_TRUE(pc.ShowsAt(6, 2, " no disk 3 "));
  pc.Press("C E").Finish();
  EXPECT_EQ(lab.data.name(), "A.DAT");
}

TEST_F(Normalization, CurvesWithoutSignalGiveNoFactors) {
  Start({Net(1, 100), Net(1, -2).Normalization()}).Press("N E").Answer("No factors", "Space E").Finish();
  EXPECT_THAT(Stored(0), testing::Each(-1));
}

TEST(NormFactorStatistics, CountsTheBandsOfTheLogarithmsAndNamesOutliers) {
  std::map<int, double> factors = {{0, -1}};
  for (int disk = 1; disk <= 16; ++disk) factors[disk] = 0.7;
  EXPECT_THAT(NormFactorStatistics(factors).outside, ElementsAre(0, 0, 0));

  factors[9] *= std::exp(4);
  // One logarithm lies 4 above the other fifteen, so the mean lies 0.25 above them. The squares
  // add up to 15 * 0.0625 + 14.0625 = 15, and division by 16 - 1 gives a deviation of 1. Disk 9 is
  // then 3.75 deviations out, beyond all three bands. The entry of -1 is not counted.
  const FactorStatistics statistics = NormFactorStatistics(factors);
  EXPECT_EQ(statistics.count, 16);
  EXPECT_NEAR(statistics.deviation, 1, 1e-12);
  EXPECT_THAT(statistics.outside, ElementsAre(1, 1, 1));
  EXPECT_THAT(statistics.outliers, ElementsAre(9));
}

}  // namespace
}  // namespace ostrabel::processing
