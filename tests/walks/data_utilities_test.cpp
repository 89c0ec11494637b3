/*
 * Types its way to Compute's data utilities on a simulated PC and checks what they show or export.
 * A test writes a data file with known counts, opens it by keys, and reads fixed screen rows or
 * the text file left in DATA. The expected figures follow from those counts, so the two must
 * change together.
 */
#include <gtest/gtest.h>

#include "support/data_files.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

void OpenInCompute(LabPc& pc, const std::string& name) { pc.Launch().Type("CMF" + name + "\rCCC"); }

TEST(DataUtilities, ThePlateauOfFreshlySubtractedCurvesEndsWithTheShortest) {
  LabPc pc;
  // Net of the flat 100, the natural is 10 * i and the dosed glow 30 * i, so the ratio is 10 / (30
  // - 10) = 0.500 at every point.
  const auto background = [](int disk) { return Glow(disk).Background().Points([](int) { return 100; }); };
  WriteDataFile(
      pc, "DATA\\TLA.DAT",
      {Glow(1).Natural().Points([](int i) { return 100 + 10 * i; }), background(1),
       Glow(2).Natural().Beta(100).Points([](int i) { return 100 + 30 * i; }), background(2).LastPoint(79)});
  OpenInCompute(pc, "TLA.DAT");
  pc.Press("S S").Answer("Re-do subtraction", "E").Type("P0\rD2\rDC").Await("click or hit any key");
  // The columns start at 200 and 300, so ten rows end at 390 and the prompt stands on row 14.
  // Full-length curves fill fifteen rows, to 490.
  EXPECT_TRUE(pc.ShowsAt(3, 1, "  200  0.500 +/-  0.000      300  0.500 +/-  0.000"));
  EXPECT_TRUE(pc.ShowsAt(14, 1, "click or hit any key"));
  pc.Press("C").Answer("Check fade", "C").Answer("<Number of an AGED run>,", "E").Answer("Check fade", "L");
  pc.Answer("S(ubtracted", "E").Answer("Check fade", "E");
  EXPECT_EQ(pc.Exit(), 0);
}

TEST(DataUtilities, ThePlateauTestTakesRunsThatTheAnalysisLeftOut) {
  LabPc pc;
  const auto glow = [](double level) {
    return Glow(1).Natural().Subtracted({-1, 0, 0}, [=](int) { return level; });
  };
  WriteDataFile(
      pc, "DATA\\MIX.DAT",
      {glow(1000), glow(1500).Beta(100), Shine(6, {0, 2, 2, 0}).Natural().Subtracted({1, 1234, 567})});
  OpenInCompute(pc, "MIX.DAT");
  pc.Press("C").Answer("different devices", "Q").Type("P0\rD1\rDC").Await("click or hit any key");
  EXPECT_TRUE(pc.ShowsAt(3, 1, "  200  2.000 +/-  0.000      350  2.000 +/-  0.000"));
  EXPECT_TRUE(pc.ShowsAt(17, 1, "  340  2.000 +/-  0.000      490  2.000 +/-  0.000"));
}

TEST(DataUtilities, AShineIsExportedAtTheLengthThatItsSubtractionGaveIt) {
  LabPc pc;
  // At 20 counts per second, the background takes 2 from a 0.1 s channel and 20 from a 1 s one:
  // 1236 leaves 1234, and 341 leaves 321.
  WriteDataFile(pc, "DATA\\OSL.DAT",
                {Shine(1, {0, 2, 2, 0}).Natural().Channels({1236, 569, 341, 65}).BackgroundRate(20)});
  OpenInCompute(pc, "OSL.DAT");
  pc.Press("S R E").Type("IT6S0\rDC").Await("Write to OSL.AS4 OK? (Y/N)").Type("Ydemo\r");
  pc.Await("1 curves transferred. hit any key to continue");
  EXPECT_EQ(pc.ReadText("DATA\\OSL.AS4"),
            "demo\r\n0,\"N  \",1,0,0,0,0,0\r\n"
            "0.10000\t1234.00\t0.10000\t12340.0\r\n"
            "0.10000\t567.000\t0.20000\t5670.00\r\n"
            "1.00000\t321.000\t1.20000\t321.000\r\n"
            "1.00000\t45.0000\t2.20000\t45.0000\r\n*\r\n\r\n");
}

TEST(DataUtilities, RegenerativeSignalsAreExportedFromAFileWithReservedSpace) {
  LabPc pc([](records::SystemParameters& parameters) {
    parameters.sar_luminescence_window = {0, 0.2};
    parameters.sar_background_window = {0.8, 1.0};
    parameters.sar_shine_time = 1;
  });
  const auto shine = [](double beta_time, double counts) {
    const auto channel = [=](int i) { return i <= 2 ? counts : 10; };
    return Shine(7, {0, 10, 0, 0}).Regenerative().Beta(beta_time).Points(channel).Subtracted({-1}, channel);
  };
  WriteDataFile(pc, "DATA\\SAR.DAT",
                {shine(0, 500).Natural(), shine(20, 110), shine(100, 900).Natural(), shine(20, 130)},
                {.place_holders = 2});
  pc.Launch().Type("CSRFSAR.DAT\rCC").Await("  7  tst: 2.0;  rgn: 0.0, 10.0");
  // The two reserved places must not be listed as a disk 0.
  EXPECT_FALSE(pc.Shows("  0  tst:"));
  pc.Type("CIT7S7\rDCYS").Await("1 disks transferred. hit any key to continue");
  // The signal is channels 1 and 2 less channels 9 and 10: 2 * 500 - 2 * 10 = 980 for the natural,
  // 2 * 110 - 20 = 200 for its test dose.
  EXPECT_EQ(pc.ReadText("DATA\\SAR.ASC"),
            "\"SUBT. region of interest INTEGRALS for file SAR.DAT by run#, * indicates incomplete\"\r\n"
            "\"Single Aliquot Regenerative data\"\r\n"
            "\"Time bases for OSL: \"   0  10   0   0\r\n"
            "\"Time channels for OSL: \"   1   2\r\n"
            "\"Time channels for Bgd: \"   9  10\r\n"
            "\"\" \"disk\" \"dose\" \"Regenerative\" \"dose\" \"Test\"\r\n"
            "  7   0.00   980.00   2.00   200.00\r\n"
            "  7  10.00  1780.00   2.00   240.00\r\n");
}

}  // namespace
}  // namespace ostrabel::test
