/*
 * Runs the print menu on small files and compares what reaches the printer, often character by
 * character, so column widths, line ends and form feeds are part of what is checked. The fixture
 * writes the runs to T.DAT and starts the menu; a test then types its choices and reads the
 * printed text, or the raw bytes where printer commands matter. Parameters and printer settings
 * that a report depends on are set in lab before the menu starts.
 */
#include <gmock/gmock.h>

#include "support/print_menu_test.h"

namespace ostrabel::processing {
namespace {

using test::CurveRun;
using test::Glow;
using test::ShortShine;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using Reports = test::PrintMenuTest;

// The raw points lie one above the subtracted ones, so a printed number tells which of the two
// sets was read. Elements 0 to 2 of the subtracted curve are 1, 50 and 3.
CurveRun FlatGlow(int disk, double level) {
  return Glow(disk).Points([=](int) { return level + 1; }).Subtracted({1, 50, 3}, [=](int) { return level; });
}

TEST_F(Reports, ACurveIsPrintedRawOrSubtractedInRowsOfFive) {
  Start({FlatGlow(1, 70).Natural().LastPoint(5).Bleached(30, true), Glow(1).Background()});
  // The file has runs 0 and 1, so 2 is refused, as is x. Run 1 is a background and has no
  // subtracted curve to print.
  pc.Type("R2\rx\r0\r").Type("S1\r").Answer("Bad run#, was BG", "Space").Type("S0\rP");
  // A row is always five values wide: the curve ends at point 5, yet the second row, from 25C, is
  // filled to point 9.
  EXPECT_EQ(pc.printed_text(),
            "\r\nRAW data for file T.DAT run#  0   N   B30M\r\n"
            "    0C          71          71          71          71          71\r\n"
            "   25C          71          71          71          71          71\r\n\f"
            "\r\nSUBTRACTED data for file T.DAT run#  0   N   B30M\r\n"
            "    0C           1          50           3          70          70\r\n"
            "   25C          70          70          70          70          70\r\n\f\f");
}

TEST_F(Reports, SecondGlowsAreComparedPerUnitOfDoseAndListedByDisk) {
  Start({FlatGlow(5, 100).Beta(10), FlatGlow(4, 300).Beta(20), FlatGlow(3, 50).Beta(10),
         FlatGlow(9, 1).Natural(), FlatGlow(2, 0).Beta(10), FlatGlow(1, 200).Beta(10)});
  // Limits may be typed in either order and are brought to the grid, so 503 and 2 become 0 to
  // 500C. As reference, run 3 is refused for want of a dose and run 6 because the runs end at 5.
  pc.Type("N503\r2\r").Answer("Integrals from   0 to 500C  ok? Y(es", "Y").Type("3\r6\r0\r");
  // Signal per dose over that of the reference, 100 / 10: run 1 gives (300 / 20) / 10 = 1.5 and
  // run 5 gives (200 / 10) / 10 = 2. The list is sorted by disk and reads down the columns. The
  // undosed run 3 is left out.
  EXPECT_EQ(pc.printed_text(),
            "Normalization factors relative to intensity and dose of run  0\r\nfor file T.DAT\r\n\r\n"
            "disk run  factor    disk run  factor    disk run  factor    disk run  factor    \r\n"
            "  1    5  2.0000      3    2  0.5000      5    0  1.0000    \r\n"
            "  2    4  0.0000      4    1  1.5000    \r\n\f");
  // Run 4 is dosed but has a level of 0, and nothing can be divided by that.
  pc.Type("N300\r400\r 4\r").Await("The reference run has no signal");
}

TEST_F(Reports, NothingIsAskedThatTheFileCannotAnswer) {
  Start({}).Press("N").Answer("no second glow", "Space R").Answer("File has no records.", "Space");
  pc.SetPrinterReady(false);
  pc.Press("F").Answer("NO PRINTER", "Space E").Finish();
  EXPECT_EQ(pc.printed_bytes(), "");
}

TEST_F(Reports, AllSelectedCurvesAreIntegratedInCondensedPrint) {
  // The empty region in the middle gets no column. At 5C a point, 50 to 61 is 250-305C.
  lab.parameters.osl_block.tl_roi_table = {{{50, 61}, {}, {70, 81}}};
  lab.default_printer.condensed_command = "<";
  lab.default_printer.normal_command = ">";
  Start({FlatGlow(1, 10).Natural().Remark("first"), Glow(1).Background(), FlatGlow(2, 99),
         Glow(3).LastPoint(75).Gamma(10).Alpha(30).Subtracted({1, 0, 0}, [](int) { return 2; })});
  lab.data.runs()[2].selected = false;
  pc.Press("I S");
  // Both ends of a region count: points 50 to 61 are twelve, and 12 * 10 = 120. Run 3 ends at
  // point 75, so its second region has six of its twelve points, 6 * 2 = 12, and gets the
  // asterisk.
  EXPECT_EQ(pc.printed_bytes(),
            "<   \"SUBT. region of interest INTEGRALS for file T.DAT by run#, * indicates incomplete\"\r\n"
            "\"\" \"\" \"disk\" \"dose\" \"250-305C\" \"350-405C\"\r\n"
            "         0  1 0.00      120       120   first\r\n"
            "         3  3 3.00       24        12*  \r\n>\f");
}

TEST_F(Reports, TheFirstRecordOfTheFileChoosesTheRegionsOfTlOrOsl) {
  lab.parameters.osl_block.tl_roi_table = {{{50, 61}}};
  lab.parameters.osl_block.osl_roi_table = {{{1, 2}}};
  Start({test::Shine(1, {0, 2, 0, 0}).Natural().Subtracted({1, 4, 6}), FlatGlow(2, 10)});
  // A deselected run is not listed, but as the first record it still decides that the OSL regions
  // are used.
  lab.data.runs()[0].selected = false;
  pc.Press("I S");
  // The glow curve is read through the OSL region as well: its elements 1 and 2 are 50 and 3,
  // hence 53.
  EXPECT_THAT(pc.printed_text(), HasSubstr("\"dose\" \"Ch  1-  2\"\r\n         1  2 0.00       53 "));
  EXPECT_TRUE(lab.mode.osl_data);
}

TEST_F(Reports, TlTestDosesShareTheirLineWithTheNextShine) {
  lab.mode.aliquots = files::AliquotMode::kSingleRegenerative;
  // Each region is a single channel, the first for the signal and the second for its background,
  // so a shine's net signal is its counts less 10.
  lab.parameters.sar_block.channels = {{1, 1}, {2, 2}};
  lab.parameters.sar_luminescence_window = {0, 1};
  lab.parameters.sar_background_window = {1, 2};
  const auto glow = [](double height) {
    // The whole glow is one point at 22, which is 110C and inside the 70-150C peak, so its
    // integral is simply the height.
    return Glow(7).Regenerative().Beta(20).LastPoint(32).Points([=](int i) { return i == 22 ? height : 0; });
  };
  const auto shine = [](double counts) {
    return test::Shine(7, {0, 0, 2, 0}).Regenerative().Channels({counts, 10});
  };
  Start({glow(50), shine(510).Natural(), glow(60), shine(110).Beta(20), shine(910).Natural().Beta(100),
         glow(70), shine(130).Beta(20)});
  pc.Press("I R");
  EXPECT_THAT(pc.printed_text(), HasSubstr("\"dose\" \" 70-150C\" \"Ch  1-  1\" \"Ch  2-  2\"\r\n"
                                           "         0  7 2.00       50        510        10   \r\n"));
  pc.Press("I S").Await("1 disks transferred.");
  // The OSL columns are net: 510 - 10 = 500 with its test shine at 110 - 10 = 100, then 910 - 10 =
  // 900 with 130 - 10 = 120. The peak is given in points, 14 to 30, where the other report gives
  // 70-150C.
  EXPECT_THAT(pc.printed_text(),
              EndsWith("\"Temperatures for TL peak: \"  14  30\r\n"
                       "\"Temperatures for TL Bgd: \"   0  10\r\n"
                       "\"\" \"disk\" \"dose\" \"\" \"Regenerative\" \"dose\" \"\" \"Test\"\r\n"
                       "\"\" \"\" \"TL\" \"OSL\" \"\" \"TL\" \"OSL\"\r\n"
                       "  7   2.00    60.00   500.00   2.00 \"    \"   100.00\r\n"
                       "  7  10.00    70.00   900.00   2.00    70.00   120.00\r\n\f"));
}

TEST_F(Reports, TheSynopsisListsEveryRunUpToTheLast) {
  // 100 s of beta at 0.10 Gy/sec is the 1.00E1 Gy in the last line.
  Start({Glow(1).Natural().Remark("x"), Glow(1).Background(), Glow(2).Beta(100).Bleached(30, true)})
      .Press("F");
  EXPECT_EQ(pc.printed_text(),
            "\r\n\r\n\r\n\r\n\r\nSYNOPSIS OF FILE DATA\\T.DAT\r\n" + std::string(131, '=') +
                "\r\n\r\n 5C SPACING,      0.10 Gy/sec  Sr-90         0.10 u-2/sec Am-241\r\n\r\n"
                "RUN DISK CURVE  RUN DESCRIPTION        IRRAD DATE         BLEACH TYPE         REMARK\r\n"
                "  0   1    0    N                    21-Dec-1998     0.0min         ( none  )  x\r\n"
                "  1   1    0    Background           21-Dec-1998     0.0min         ( none  )  \r\n"
                "  2   2    1    1.00E1     Gy BETA   21-Dec-1998    30.0min before  ( none  )  \r\n\f");
}

TEST_F(Reports, AdditiveDataAreReportedByDiskEvenWhenNoneWasDosed) {
  const auto infrared = [](records::AliquotRecord& record) {
    record.light_source = 8;
    record.light_source_text = "IR LEDS";
    // Full power is 255, so 51 prints as 20.0%.
    record.power = 51;
    record.time_bases.sample_temperature = 30;
  };
  StartAdditive({ShortShine(3, 90).Preheat(220, 10).Subtracted(80.5).With(infrared),
                 ShortShine(3, 70).Preheat(220, 10).Subtracted(60)});
  EXPECT_FALSE(pc.Shows("I(ntegrate"));
  pc.Type("R0\rS0\rF");
  // Neither measurement has a dose, so the list of dosed disks keeps its heading and stays empty,
  // while disk 3 stands with its two turns among the correction disks.
  for (const char* part :
       {"correction disk#  3  pre-heated at 220 for 10sec\r\nturn   dose   OSL\r\n  1     0.0  90\r\n",
        "  1     0.0  80.5\r\n  2     0.0  60.0\r\n\r\n",
        "\r\n1.00sec  IR LEDS 20.0%max shine at 30C and pre-heated at 220C for 10sec \r\nirradiated on ",
        "Dosed disks \r\nrec# dsk#  turns  remark\r\n\r\nCorrection disks\r\nrec# dsk#  turns  remark\r\n"
        "  0    3      2   valid\r\n"}) {
    EXPECT_THAT(pc.printed_text(), HasSubstr(part));
  }
}

TEST_F(Reports, OnlyUndosedNaturalsAreReadAsDosimeters) {
  records::CalibrationRecord record{.regions = {{{200, 200}}}};
  record.lines[0] = {.slope = 2000, .intercept_error = 10};
  // The calibration must be on the disk before its name is typed; the name is entered in lower
  // case and without extension.
  pc.WriteFile("CALIBDAT\\DOSE1.CAL", EncodeCalibrationRecord(record));
  // Run 0 is natural but dosed and run 1 is not natural, which leaves run 2.
  Start({FlatGlow(1, 5).Natural().Beta(10), FlatGlow(2, 5), FlatGlow(3, 1000).Natural()});
  pc.Press("C").Answer("No dosimeter data loaded!", "C G").Type("dose1\r ");
  pc.Answer("Dosimeter calibration from DOSE1.CAL", "C");
  // The error is the intercept error over the slope, 10 / 2000 = 0.005, printed as 5.000mGy.
  EXPECT_EQ(pc.printed_text(),
            "T.DAT   Dosimeter calibration from DOSE1.CAL\r\n\r\nRun  2 disk   3:\r\n"
            "ROI 0: 200-200C Integral=      2000.0        500.000+/- 5.000mGy\r\n\r\n\f");
}

}  // namespace
}  // namespace ostrabel::processing
