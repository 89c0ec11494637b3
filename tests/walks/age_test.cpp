/*
 * Drives the age page of a simulated lab PC by key strokes and compares the screen, the printed
 * text and the bytes of VESDRA.LBL with fixed values. The fixture owns the PC, and its helper
 * deletes the label file before the launch, so that the program has to ask for the constants.
 * Tests that need those constants call the helper first and go on from the main menu where it
 * leaves them. The others launch the PC themselves and rely on the label file that it already has.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AgeWalk : public testing::Test {
 protected:
  // A file that is already gone is no error here, since std::filesystem::remove then just returns
  // false.
  void Remove(std::string_view file) { std::filesystem::remove(pc.HostPath(file)); }

  // Call this before any Launch in a test: it deletes the labels, launches the program itself and
  // ends at the main menu with the constants stored.
  void TypeConstants() {
    Remove("VESDRA.LBL");
    pc.Launch().Press("A").Answer("Cann't find file: VESDRA.LBL", "Space U Enter");
    EXPECT_TRUE(pc.ShowsAt(15, 31, "________ "));
    // A dose rate per alpha count rate, which is per ks and cm2.
    EXPECT_TRUE(pc.Shows("  cm-2              G|  TUGDR="));
    pc.Type("1.5 1,25 1x 1.14 1700 110 90 1800 80 140 68 20 ");
    EXPECT_TRUE(pc.ShowsAt(5, 31, "    1.5000"));
    pc.Answer("R(EDO, C(ONTINUE?", "C").Await(kMainMenu);
  }

  LabPc pc;
};

TEST_F(AgeWalk, TheConstantsAreStoredWithTheLabels) {
  TypeConstants();
  const std::vector<std::uint8_t> file = pc.ReadBytes("VESDRA.LBL");
  // The offsets below reach up to byte 5756, so a file of another size has to end the test here,
  // before the iterators run past its end.
  ASSERT_EQ(file.size(), 5757);
  const auto bytes = [&](int offset, int count) {
    return std::vector(file.begin() + offset, file.begin() + offset + count);
  };
  EXPECT_THAT(bytes(5643, 9), ElementsAre(0x20, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F));
  EXPECT_THAT(bytes(5700, 9), ElementsAre(0x20, 0, 0, 0, 0, 0, 0, 0x54, 0x40));
  EXPECT_THAT(bytes(5757 - 24, 24), testing::Each(0));
  EXPECT_THAT(bytes(269, 12), ElementsAre(19, 0, 32, 0, 0x9D, 0xFF, 0x9D, 0xFF, 5, 0, 6, 0));
}

TEST_F(AgeWalk, TheStoredConstantsSurviveEscapeAFullDiskAndMissingLabels) {
  const std::vector<std::uint8_t> file = pc.ReadBytes("VESDRA.LBL");
  pc.Launch().Press("U Enter R 2 Space R E").Answer(kMainMenu, "U Enter C").Await(kMainMenu);
  EXPECT_EQ(pc.ReadBytes("VESDRA.LBL"), file);

  // The fault stays in force to the end of the test, so the file could not be rewritten in the
  // last step either.
  pc.machine().files().SetWriteFault([] { return platform::IoCode::kDiskWriteError; });
  pc.Press("U Enter R 2 Space C").Answer("UNABLE TO OPEN VESDRA.LBL", "Space");
  Remove("Labels.txt");
  pc.Press("U Enter").Answer("Can't use Labels.txt: File not found", "Space").Await(kMainMenu);
  EXPECT_EQ(pc.ReadBytes("VESDRA.LBL"), file);
}

TEST_F(AgeWalk, TheEditorDotsEachLineOfTheLabelsAsItReadsThem) {
  pc.Launch().Press("U").Await("HIT <ENTER> KEY TO CONTINUE.");
  int dots_shown = 0;  // Each one as it comes, the file being read without a wait.
  // Hooked up after the intro has appeared, so that the screens presented before the Enter key are
  // not counted.
  pc.OnPresent([&](const platform::Machine&) { ++dots_shown; });
  pc.machine().TakeKey({platform::kEnter});
  // 30 lines of the left page over the 24 of the intro, then 34 of the right page, of which the first gets
  // none.
  pc.Await(std::string(33, '.'));
  EXPECT_TRUE(pc.ShowsAt(13, 14, " " + std::string(30, '.') + " "));
  EXPECT_TRUE(pc.ShowsAt(14, 14, " " + std::string(33, '.') + " "));
  EXPECT_EQ(dots_shown, 24 + 30 + 33);
}

TEST_F(AgeWalk, TheResultsFollowEveryChangeOfTheInputs) {
  TypeConstants();
  pc.Press("A");
  EXPECT_TRUE(pc.ShowsAt(6, 43, "U: 1700.000 110.000  90.000"));
  pc.Type(" DEMO\rNNNN1500\r60\r50\r10\r0.1\r0.01\r0.8\r0.04\r0.008\r0.2\r0.8\r0.2\r2\r1\r15\r");
  pc.Type("0.6\r0.03\r0.012\r0.25\r0.1\r0.416\r1.5\r");
  // One input is still missing, so no age may appear yet.
  EXPECT_FALSE(pc.Shows("Age (years)"));
  pc.Type("1\rP");
  const std::string age_line = "  Age (years)     3913.4 +-  358.01";
  EXPECT_TRUE(pc.ShowsAt(2, 41, age_line));
  // The rows add up: alpha 119.16, beta 173.80 and gamma 103.12 make 396.08, the gamma sum
  // including the 15.00 of cosmic. Errors combine as the root of their squares: 5.02 and 7.65 give
  // 9.15.
  for (const char* result : {"Total mrad/a  396.08  cosmic   15.00", "Alpha    27.42   91.74          119.16",
                             "Beta     18.33   42.13  113.33  173.80",
                             "Gamma    10.83   53.23   24.06  103.12", "Dose measurements              4.16",
                             "Dose-rate measurements         2.80", "Rock fraction                 0.013",
                             "RANDOM                         5.02", "Calibration                    5.19",
                             "(not used)                    0.000", "Th/U ratio                     1.22",
                             "Count-rate corrections        0.190", "Water content                  5.48",
                             "SYSTEMATIC                     7.65", "OVERALL                        9.15"}) {
    EXPECT_TRUE(pc.Shows(result)) << result;
  }
  EXPECT_THAT(pc.printed_text(), HasSubstr("Sample Identifier: DEMO"));
  EXPECT_THAT(pc.printed_text(), HasSubstr("\n     " + age_line));
  EXPECT_TRUE(pc.printed_text().ends_with('\f'));

  pc.Press("Y P");
  EXPECT_FALSE(pc.Shows("Age (years)"));
  EXPECT_THAT(pc.printed_text(), HasSubstr("Age (years)      0.000 +-"));
  pc.Press("Esc Esc Esc").Type("200\r10\r");
  EXPECT_TRUE(pc.Shows("3985.1 +-  334.74"));
  EXPECT_TRUE(pc.Shows("Total mrad/a  388.94"));
  EXPECT_TRUE(pc.Shows("Beta (TLD)                      166.67"));
  EXPECT_TRUE(pc.ShowsAt(13, 43, " ERROR ANALYSIS "));

  // Without the cosmic part the total falls by its 15.00, from 388.94 to 373.94.
  pc.Press("Esc 0 Enter");
  EXPECT_TRUE(pc.ShowsAt(3, 56, " 373.94  cosmic         "));
  pc.Press("N").Press("?").Answer("1 Gy = 100 rad", "Space");
  EXPECT_FALSE(pc.Shows("Age (years)"));
  pc.Press("Tab E").Await(kMainMenu);
}

}  // namespace
}  // namespace ostrabel::test
