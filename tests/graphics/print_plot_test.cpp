/*
 * Checks the way of a plot or a screen to paper: the choice of a page for a printer type and mode,
 * the drawing of the plot on that page, and the output as a picture in a folder or as bytes for a
 * device. The Printing fixture keeps the dots of the plot drawn last in drawn_, and the tests
 * decode the output and compare it with them. Derived fixtures change only the printer that the
 * simulated PC has.
 */
#include "graphics/printing/print_plot.h"

#include <gmock/gmock.h>

#include "graphics/plot_frame.h"
#include "graphics/printing/printer_page.h"
#include "support/graphics_test.h"
#include "support/printout_reader.h"

namespace ostrabel::graphics {
namespace {

using platform::RasterLanguage;
using records::PrinterRecord;
using records::PrinterType;

PrinterRecord Direct(int type, int mode) { return {"direct", PrinterType{type}, mode}; }

TEST(PrinterPage, FollowsTypeAndMode) {
  struct Case {
    int type, mode;
    platform::Resolution dpi;
    int width, height;
    platform::Font font;
  };
  // Upright pages are as long as their dots across, scaled by the sheet's dots across over its dots down.
  const Case cases[] = {{1, 0, {60, 72}, 480, 320, {5, 9}},        {1, 5, {240, 216}, 3264, 2160, {19, 26}},
                        {3, 2, {360, 180}, 2880, 1800, {29, 22}},  {3, 3, {180, 180}, 2448, 1800, {14, 22}},
                        {3, 18, {360, 180}, 1800, 2880, {14, 43}}, {5, 3, {300, 300}, 2400, 1920, {24, 36}},
                        {5, 21, {100, 100}, 1300, 800, {8, 12}},   {6, 16, {75, 75}, 795, 582, {6, 9}},
                        {7, 22, {150, 150}, 1590, 1164, {12, 18}}, {9, 3, {360, 180}, 4896, 1800, {29, 22}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", mode " << c.mode);
    // value() throws when there is no page, which fails the test before the fields are read.
    const PrinterPage page = SelectPrinterDriver(Direct(c.type, c.mode)).value();
    EXPECT_EQ(page.format.dpi, c.dpi);
    EXPECT_EQ(page.device.width, c.width);
    EXPECT_EQ(page.device.height, c.height);
    EXPECT_EQ(page.device.font, c.font);
  }
  // Types 0 and 2 have no driver; the other pairs name a mode past the end of their type's list.
  for (const auto& [type, mode] : {std::pair{0, 0}, {2, 0}, {1, 6}, {9, 4}, {3, 255}}) {
    EXPECT_FALSE(SelectPrinterDriver(Direct(type, mode))) << type << ' ' << mode;
  }
}

TEST(PrinterPage, PrintsLettersOfOneSizeOnPaperInEveryMode) {
  for (const int type : {1, 3, 5, 6, 7, 9}) {
    for (const int landscape : {0, records::kLandscapeMode}) {
      // The loop has no upper bound and relies on the modes of a type being numbered from 0
      // without a gap: it stops at the first one that gives no page.
      for (int mode = 0;; ++mode) {
        const std::optional<PrinterPage> page = SelectPrinterDriver(Direct(type, mode + landscape));
        if (!page) break;
        SCOPED_TRACE(testing::Message() << "type " << type << ", mode " << mode + landscape);
        // The page is turned in landscape, and the letters with it.
        platform::Resolution dpi = page->format.dpi;
        // Type 3 in mode 18 has 360 by 180 dots per inch on the sheet. Turned, its letters are
        // 0.08 * 180 = 14 dots wide and 0.12 * 360 = 43 high.
        if (page->landscape) std::swap(dpi.x, dpi.y);
        // Half a dot is the most that rounding to whole dots can add.
        EXPECT_NEAR(page->device.font.width, 0.08 * dpi.x, 0.5);
        EXPECT_NEAR(page->device.font.height, 0.12 * dpi.y, 0.5);
      }
    }
  }
}

class Printing : public test::GraphicsTest {
 protected:
  explicit Printing(const test::PcOptions& options = {}) : GraphicsTest(options) {
    // The plot comes before the bar, so drawn_ does not contain the bar.
    Draw(plot_);
    DrawCommandBar(graphics_, bar_);
  }

  // Serves both for the screen and as the callback that draws the printer's page. After a print
  // through that callback, drawn_ holds the dots of the page and no longer those of the screen.
  void Draw(Plot& plot) {
    DrawPlotFrame(plot, {.title = "Look", .x = kTemperatureAxis, .y = {"INTENSITY", 0, 1000}});
    drawn_ = test::DotsOf(plot.bitmap());
  }

  /// Whatever comes of it, the operator finds the screen as it was.
  bool Print(const PrinterRecord& printer) {
    // Taken with the bar in place, so the bar has to be back as well when printing is over.
    const test::Dots before = test::DotsOf(plot_.bitmap());
    bool printed = false;
    pc_.Start(
        [&] { printed = PrintPlot(graphics_, printer, [&](Plot& plot) { Draw(plot); }, {.bar = &bar_}); });
    pc_.Finish();
    EXPECT_FALSE(graphics_.TextModeActive());
    EXPECT_TRUE(test::DotsOf(plot_.bitmap()) == before);
    return printed;
  }

  const CommandBar bar_ = CornerCommandBar(graphics_.layout(), "Look", {"P(rint"});
  test::Dots drawn_;
};

TEST_F(Printing, TheFolderGetsAnUprightPictureOfTrueShape) {
  ASSERT_TRUE(Print(Direct(5, 16 + 1)));
  ASSERT_TRUE(Print(Direct(1, 16)));
  ASSERT_TRUE(Print({}));
  ASSERT_EQ(pc_.printed_pictures().size(), 3);

  const test::PngPicture nine_pin = test::ReadPng(pc_.printed_pictures()[1]);
  // In mode 0 type 1 has 60 by 72 dots per inch, so dots copied one to one would distort the
  // shape. The picture is 36 dots larger than its content in both directions.
  EXPECT_EQ(std::pair(nine_pin.width, nine_pin.height), std::pair(720 + 36, 576 + 36));
  // An empty printer record gives the screen itself, at its own width and without a margin.
  EXPECT_EQ(test::ReadPng(pc_.printed_pictures()[2]).width, 640);

  // Draws the same plot on a page of its own to get the dots to expect; drawn_ now belongs to this
  // page.
  Plot page(SelectPrinterDriver(Direct(5, 16 + 1))->device, console_.clock());
  Draw(page);
  test::Dots inside_margin;
  // The picture has a margin of 25 dots at the left and the top, and it stays upright although the
  // mode is a landscape one.
  for (const auto& [x, y] : drawn_) inside_margin.emplace(x + 25, y + 25);
  EXPECT_TRUE(test::ReadPng(pc_.printed_pictures()[0]).dark == inside_margin);
}

TEST_F(Printing, TheFolderGetsAPictureOfTheTextScreen) {
  graphics_.LeaveGraphics();
  console_.WriteAttrAt(" ", 25, 80, ui::kReverse);
  ASSERT_TRUE(PrintScreen(console_, {}));
  const test::Dots dark = test::ReadPng(pc_.printed_pictures().at(0)).dark;
  // The text screen has 80 by 25 cells of 8 by 16 dots. Ordinary blanks come out dark, and only
  // the one reversed cell in the last corner stays light.
  EXPECT_EQ(dark.size(), 640 * 400 - 8 * 16);
  EXPECT_FALSE(dark.contains({639, 399}));
}

TEST_F(Printing, SaysWhatItWaitsForOnTheWayToThePrinterAndBack) {
  pc_.Start([&] {
    // Holds the program until the script hands it a key, so that nothing is printed earlier.
    console_.WaitKey();
    PrintPlot(graphics_, Direct(5, 16 + 1), [&](Plot& plot) { Draw(plot); },
              {.wait_message = "to the printer", .return_message = "back to the screen"});
  });
  pc_.machine().TakeKey({' '});
  pc_.Await("to the printer").Await("back to the screen").Finish();
  EXPECT_EQ(pc_.printed_pictures().size(), 1);
}

TEST_F(Printing, AModeThatDoesNotExistEndsTheProgram) {
  pc_.Start([&] { PrintPlot(graphics_, Direct(3, 255), [](Plot&) {}); });
  EXPECT_EQ(pc_.Answer("Can't initialize graphic mode for printer output.", "Space").Finish(), 1);
}

class PrintingOnADevice : public Printing {
 protected:
  PrintingOnADevice() : Printing({.raster_printer = true}) {}
};

TEST_F(PrintingOnADevice, ALandscapePageIsTurnedAndEjected) {
  ASSERT_TRUE(Print(Direct(3, 16 + 2)));
  test::Dots turned;
  // The upright page is 1800 dots wide and 2880 high. Turned by a quarter, its top left dot lands
  // at the right edge of the sheet, at (2879, 0).
  for (const auto& [x, y] : drawn_) turned.emplace(2879 - y, x);
  EXPECT_TRUE(test::ReadRaster(pc_.printed_bytes(), RasterLanguage::kEscP24Pin, {360, 180}) == turned);
  // The form feed at the end makes the printer eject the sheet.
  EXPECT_EQ(pc_.printed_bytes().back(), '\f');
}

TEST_F(PrintingOnADevice, AScreenDumpIsInThePrintersLanguageAndWithoutTheBar) {
  const records::PrinterTable printers = records::DefaultPrinterTable();
  for (const auto& [slot, format] :
       {std::pair<int, platform::RasterFormat>{1, {RasterLanguage::kEscP9Pin, {120, 144}}},
        {2, {RasterLanguage::kPcl, {100, 100}}}}) {
    // The printed bytes pile up over both rounds, so each round has to read from where it began.
    const std::size_t start = pc_.printed_bytes().size();
    ASSERT_TRUE(Print(printers[slot]));
    ASSERT_EQ(pc_.printed_bytes().substr(start, 2), "\r\n");
    // drawn_ was taken before the bar was added, so a match means that the bar was left out.
    EXPECT_TRUE(test::ReadRaster(pc_.printed_bytes().substr(start + 2), format.language, format.dpi) ==
                drawn_);
  }
}

TEST_F(PrintingOnADevice, ATitleOnItsBandStaysReadable) {
  ASSERT_TRUE(PrintScreen(console_, Direct(5, 0)));
  const test::Dots dots = test::ReadRaster(pc_.printed_bytes(), RasterLanguage::kPcl, {100, 100});
  for (const auto& dot : test::DotsOf(plot_.bitmap())) {
    // On paper every lit colour becomes a dark dot except that of the bar's title. Its letters
    // stay blank, or they would vanish in the dark band behind them.
    ASSERT_EQ(dots.contains(dot), plot_.bitmap().At({dot.first, dot.second}) != kColourRoles.bar_title);
  }
}

TEST_F(PrintingOnADevice, TheTextScreenGoesOutAsLinesWithoutControlCharacters) {
  graphics_.LeaveGraphics();
  console_.WriteAt("a\x1B\x0C b", 2, 3);
  ASSERT_TRUE(PrintScreen(console_, {}));
  // The first line break is the empty row 1. In row 2 two blanks lead up to column 3, the two
  // control characters turn into blanks, and the blanks after the b are cut off.
  EXPECT_THAT(pc_.printed_bytes(), testing::StartsWith("\r\n  a   b\r\n\r\n"));
  // One line for each row of the screen, the empty ones included.
  EXPECT_EQ(std::ranges::count(pc_.printed_bytes(), '\n'), 25);
}

class PrintingWithThePrinterOff : public Printing {
 protected:
  PrintingWithThePrinterOff() : Printing({.printer_ready = false}) {}
};

TEST_F(PrintingWithThePrinterOff, DoesNothing) {
  // Print also checks that the screen is unchanged, so a printer that is not ready must not
  // disturb it either.
  EXPECT_FALSE(Print(Direct(5, 0)));
  EXPECT_FALSE(PrintScreen(console_, {}));
  EXPECT_TRUE(pc_.printed_pictures().empty());
}

}  // namespace
}  // namespace ostrabel::graphics
