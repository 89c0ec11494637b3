/*
 * Drives the printer screens from the list of printers down to the dialog for graphics modes.
 * SetupPrinters() works on the stored table and writes to the file, so those tests read it back,
 * while EditPrinter() changes only the record handed to it and needs no file.
 */
#include "files/parameters/printer_setup.h"

#include "files/parameters/parameter_screen_fixture.h"
#include "files/parameters/printer_editor.h"

namespace ostrabel::files {
namespace {

using records::PrinterRecord;
using records::PrinterType;
using PrinterSetup = ParameterScreenTest;

TEST_F(PrinterSetup, DeletingClosesTheGapAndLeavesTheDefaultPrinter) {
  Open(SetupPrinters).Type("1").Type("N\r0F\r\rD").Type("D7E").Type("D1");
  EXPECT_TRUE(pc_.ShowsAt(6, 4, "1 HP PCL compatible - screen dump"));
  pc_.Type("Q").Finish();
  const records::PrinterTable before = records::DefaultPrinterTable();
  // The second and third default printers have moved up into the first two places, and the slots
  // behind them are blank again.
  EXPECT_EQ(Stored().printer_table, (records::PrinterTable{before[1], before[2]}));
}

TEST_F(PrinterSetup, OffersNoEighthPrinter) {
  Open(SetupPrinters);
  for (int slot = 3; slot <= records::kMaxPrinters; ++slot) pc_.Type("NP\r\r\r ");
  EXPECT_FALSE(pc_.Shows("N(ew printer"));
  pc_.Type("E7").Type("Last\r\r\rD").Await("7 Last - screen dump");
}

TEST_F(PrinterSetup, LeavesAFileAloneThatIsNotTheOneLoaded) {
  // Changes the disk after the store was loaded, so the two no longer agree. The screen must then
  // stop, or its own table would overwrite the other one.
  test::ChangeStoredProfile(pc_, [](records::Profile& profile) { profile.printer_table[0].name = "other"; });
  Open(SetupPrinters).Answer("or error in TLINFO.DTA file", "Space").Finish();
  EXPECT_EQ(Stored().printer_table[0].name, "other");
}

TEST_F(PrinterSetup, WritesThePrintersOfAProfileThatLacksThemAtOnce) {
  const std::vector<std::uint8_t> three = pc_.ReadBytes("TLINFO.DTA");
  // The printers are in the fourth record of a profile. Without it the file must be loaded again,
  // so that the store does not go on with the table it read before.
  pc_.WriteFile("TLINFO.DTA", std::span(three).first(3 * records::kParameterRecordSize));
  platform::Require(store_.LoadSystemRecord());
  Open(SetupPrinters).Await("Select option");
  // Read while the screen still waits for its first key, which shows that opening it is enough to
  // write the record.
  const std::vector<std::uint8_t> now = pc_.ReadBytes("TLINFO.DTA");
  ASSERT_EQ(now.size(), 4 * records::kParameterRecordSize);
  EXPECT_TRUE(std::ranges::equal(std::span(now).first(3 * records::kParameterRecordSize),
                                 std::span(three).first(3 * records::kParameterRecordSize)));
  EXPECT_EQ(Stored().printer_table, records::DefaultPrinterTable());
  pc_.Type("Q").Finish();
}

TEST_F(PrinterSetup, TheModeDialogGivesEachFamilyItsOwnModeNumbers) {
  struct Case {
    int type;
    int mode;
    const char* keys;
    int new_type;
    int new_mode;
  };
  // Each row gives type and mode before, the keys, and both after. C drops what was moved in the
  // dialog: type 3 keeps its mode 5, but a type just changed from 0 to 1 starts at mode 0. The key
  // 5 serves types 5 and 6, and Tab with an arrow passes between them, keeping a mode such as 2 or
  // 3.
  const Case cases[] = {
      {3, 5, "D", 0, 255},
      {3, 5, "G 0", 0, 5},
      {3, 5, "G Space Left Down A", 3, 21},
      {3, 5, "G 3 Down C", 3, 5},
      {0, 255, "G 1 Down C", 1, 0},
      {1, 4, "G 9 Up Right Up A", 9, 3},
      {0, 255, "G 5 Up Tab Down A", 5, 7},
      {5, 2, "G 5 Tab Up A", 6, 2},
      {6, 19, "G 5 A", 6, 19},
      {6, 3, "G 5 Tab Down A", 5, 3},
      {0, 0, "G 7 ShiftTab ShiftTab Down A", 7, 4},
  };
  for (const Case& c : cases) {
    PrinterRecord printer = {"P", PrinterType{c.type}, c.mode};
    // The three returns accept the text fields as they are, so the keys of the case begin at the
    // choice of graphics.
    pc_.Start([&] { EditPrinter(console_, printer); }).Type("\r\r\r").Press(c.keys).Finish();
    EXPECT_EQ(printer, (PrinterRecord{"P", PrinterType{c.new_type}, c.new_mode})) << c.keys;
  }
}

TEST_F(PrinterSetup, TheModeDialogTakesClicksOnWhatItOffers) {
  PrinterRecord printer;
  pc_.Start([&] { EditPrinter(console_, printer); }).Type("\r\r\rG7");
  pc_.Click(10, 45).Click(9, 58).Click(9, 70).Click(13, 52).Finish();
  EXPECT_EQ(printer.graphics_mode, 2 + records::kLandscapeMode);
}

}  // namespace
}  // namespace ostrabel::files
