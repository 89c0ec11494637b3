/*
 * Prints through MakePrinter to the PRINTOUT folder, to a file and to devices that fail, and
 * compares what is left on the host.
 */
#include "platform/printer/host_printers.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace ostrabel::platform {
namespace {

void PrintReport(Printer& printer) {
  ASSERT_TRUE(printer.Ready());
  EXPECT_EQ(printer.WriteText("  "), IoCode::kOk);
  EXPECT_EQ(printer.WriteCommand("\x1BM"), IoCode::kOk);
  EXPECT_EQ(printer.WriteText("220\xF8\r\n\f"), IoCode::kOk);
}

TEST(HostPrinters, TheFolderGetsReadableFilesAndKeepsThoseOfEarlierStarts) {
  test::TestPc pc;
  const std::uint8_t picture[] = {'P', 'N', 'G'};
  for (const bool with_text : {true, false, true}) {
    const auto printer = MakePrinter("", pc.machine().files());
    // The second printer gets no report, and its lone form feed makes no text file: three
    // pictures, but two texts.
    if (with_text) PrintReport(*printer);
    EXPECT_EQ(printer->WritePicture(picture), IoCode::kOk);
    EXPECT_EQ(printer->WriteText("\f"), IoCode::kOk);
  }

  EXPECT_EQ(test::HostTree(pc.HostPath("PRINTOUT")),
            "PLOT0001.PNG PLOT0002.PNG PLOT0003.PNG TEXT0001.TXT TEXT0002.TXT");
  // The folder's text drops the escape command, turns 0xF8 into a UTF-8 degree sign and CR LF into
  // a newline. The second form feed is the one sent after the picture.
  EXPECT_EQ(pc.ReadText("PRINTOUT\\TEXT0002.TXT"), "  220°\n\f\f");
  EXPECT_EQ(pc.ReadText("PRINTOUT\\PLOT0003.PNG"), "PNG");
}

TEST(HostPrinters, AFileGetsEveryByteAfterWhatItHolds) {
  test::TestPc pc;
  pc.WriteFile("LP", "old");
  PrintReport(*MakePrinter(pc.HostPath("LP"), pc.machine().files()));
  EXPECT_EQ(pc.ReadText("LP"), "old  \x1BM220\xF8\r\n\f");
}

TEST(HostPrinters, OneThatIsAbsentOrFullSaysSo) {
  test::TestPc pc;
  for (const std::string setting : {"none", "/dev/no-such-printer", "/dev/full"}) {
    const auto printer = MakePrinter(setting, pc.machine().files());
    // /dev/full can be opened but refuses every write, so a printer that is ready may still report
    // a fault.
    EXPECT_EQ(printer->Ready(), setting == "/dev/full") << setting;
    EXPECT_EQ(printer->WriteText("x"), IoCode::kDeviceWriteFault) << setting;
  }
}

}  // namespace
}  // namespace ostrabel::platform
