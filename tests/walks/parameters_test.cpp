/*
 * Checks that parameter edits made from the menus outlive the program. Each test drives one LabPc
 * by key presses. The first exits and launches again on the same machine, so the second start can
 * only know the profile from disk. The second compares TLINFO.DTA byte for byte with a copy taken
 * before the launch and patched by hand.
 */
#include <gtest/gtest.h>

#include "records/bytes.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

TEST(Parameters, ASavedProfileIsTheOneThatTheNextStartUses) {
  LabPc pc;
  pc.Launch().Press("P").Await("Irrad date: 14-Mar-2026");
  pc.Press(R"(U N 1 C "Big carousel" Enter E)").Answer(kMainMenu, R"(P R "2" Enter O * S 4 E)");
  pc.Await("MAIN OSTRABEL MENU QX80 auto system");
  EXPECT_EQ(pc.Exit(), 0);

  pc.Launch().Await(" Big carousel ").Press("P").Await("Ramprate:   2 C/sec").Press("U 0 E");
  pc.Await("MAIN OSTRABEL MENU QX50 auto system");
}

TEST(Parameters, ANewPrinterBecomesTheDefaultAndOnlyThePrinterRecordChanges) {
  LabPc pc;
  std::vector<std::uint8_t> expected = pc.ReadBytes("TLINFO.DTA");
  pc.Launch().Press("S");
  EXPECT_TRUE(pc.ShowsAt(4, 4, "Default printer: HP PCL compatible"));
  EXPECT_TRUE(pc.ShowsAt(7, 4, "2 HP PCL compatible - screen dump"));
  pc.Type("NLAB\r1B 45\r12\r").Press("G 3 Down Down Tab Down Tab Down A");
  EXPECT_TRUE(pc.ShowsAt(8, 4, "3 LAB - direct h/r graphic"));
  pc.Press("3").Await("Default printer: LAB").Press("Q");
  EXPECT_EQ(pc.Exit(), 0);

  // The same record is expected in both places, 300 bytes apart. The codes typed in hex, 1B 45 and
  // 12, are stored as raw bytes.
  for (const int slot : {2400, 2700}) {
    records::StoreText(expected, slot, 19, "LAB");
    expected[slot + 20] = 3;
    expected[slot + 21] = 0x15;
    records::StoreText(expected, slot + 22, 38, "\033E");
    records::StoreText(expected, slot + 61, 38, "\x12");
  }
  EXPECT_EQ(pc.ReadBytes("TLINFO.DTA"), expected);
}

}  // namespace
}  // namespace ostrabel::test
