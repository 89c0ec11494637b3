/*
 * Walks through files that mix glows with OSL shines, written straight to the data directory and
 * then opened from the compute menu. The first walk follows one set of runs from the choice of
 * device and conditions through the growth curve screens, and reads stars and reverse video off
 * the screen to learn what is selected and offered. The second reaches the choice from a menu that
 * has no file open yet, and checks that the device chosen decides which subtraction screen
 * follows.
 */
#include <gmock/gmock.h>

#include <vector>

#include "support/data_files.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

TEST(MeasurementConditions, TheGlowsOfAMixedFileAreChosenAndOfferTheirAnalyses) {
  LabPc pc([](records::SystemParameters& p) {
    p.tl_integral_low = 300;
    p.tl_integral_high = 400;
  });
  // Gives a net curve with the same count at every generated point, so that glows differ by their
  // level wherever the integration limits lie.
  const auto glow = [](int disk, double beta, double counts) {
    return Glow(disk).Natural().Beta(beta).Subtracted({-1, 0, 0}, [counts](int) { return counts; });
  };
  WriteDataFile(pc, "DATA\\MIX.DAT",
                {glow(1, 0, 1000), glow(2, 100, 1500), glow(3, 200, 2000),
                 glow(4, 100, 500).Bleached(30, true, "NONE"), glow(5, 200, 1000).Bleached(30, true, "NONE"),
                 Shine(6, {0, 2, 2, 0}).Natural().Subtracted({1, 1234, 567, 321, 45})});

  pc.Launch().Press("C M F \"MIX.DAT\" Enter C C C G").Await("MIX.DAT has been taken with different devices");
  EXPECT_TRUE(pc.ShowsAt(4, 16, " TL OSL "));
  // One pattern for each of the six runs in the file, on rows 9 to 14; the row advances inside the
  // loop body.
  for (int row = 9; const char* stars : {" *   * ", " *     ", "       ", " *     ", "       ", "       "})
    EXPECT_EQ(pc.TextAt(row++, 16, 7), stars);
  pc.Answer("Ramprate: 5C/s", "Q").Answer("Growthcurve", "G S").Await("DESELECT  runs to DISCARD");
  // Runs are numbered from 0, so run 4 is the last glow and run 5 the shine, which the choice of
  // glows must leave out.
  EXPECT_TRUE(pc.Shows("  4 N+"));
  EXPECT_FALSE(pc.Shows("  5 N"));

  pc.Press("C").Await(" 1)    30 minNONE");
  // Returns every starred column from 15 to 50 in a row, so a comparison also fails on a star too
  // many. The screen is read at each call.
  const auto stars = [&](int row) {
    std::vector<int> columns;
    for (int col = 15; col <= 50; ++col) {
      if (pc.TextAt(row, col, 1) == "*") columns.push_back(col);
    }
    return columns;
  };
  EXPECT_EQ(stars(6), std::vector{50});             // Unbleached
  EXPECT_EQ(stars(8), (std::vector{16, 48}));       // Regeneration
  EXPECT_EQ(stars(13), (std::vector{16, 48, 50}));  // Slide
  for (const int row : {7, 9, 10, 11, 12}) EXPECT_TRUE(stars(row).empty()) << "row " << row;
  pc.Press("X").Await("GROWTH CURVE ANALYSIS OF:");
  // Reverse video marks the analyses on offer. Their keys are gathered from top to bottom, so the
  // comparison covers both those offered and those withheld.
  std::string offered;
  for (int row = 6; row <= 15; ++row) {
    if (pc.AttributeAt(row, 5) == platform::kReverse) offered += pc.TextAt(row, 5, 1);
  }
  EXPECT_EQ(offered, "128");
  // The limits are the 300 and 400 set in the system parameters above.
  pc.Press("E E P").Await("Limits for integrals: 300 to 400C");
}

TEST(MeasurementConditions, AreOfferedWhenAMenuWithoutAFileOpensOne) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\MIX.DAT", {Glow(1).Natural(), Shine(2, {0, 2, 2, 0}).Natural()});
  const std::string open = "F F \"MIX.DAT\" Enter C C C";
  // Esc leaves the file list with nothing open, so the menu itself has to open the file.
  pc.Launch().Press("C M Esc").Answer("File..open new", open).Answer("different devices", "2 S");
  pc.Answer("MIX.DAT open", "S").Answer(" OSL BG SUBTRACTION ", "E");
  // The same file is opened again, this time without the 2 for the device, and S now leads to the
  // other subtraction screen.
  pc.Answer("MIX.DAT open", open).Answer("MIX.DAT open", "S").Await(" SUBTRACT MIX.DAT ");
}

}  // namespace
}  // namespace ostrabel::test
