/*
 * Sends the text screen, a screen dump or a freshly drawn page to the printer and turns the
 * outcome into a bool. Each Send function first asks whether the printer takes raster: if so it
 * gets text or raster commands, otherwise a PNG picture. Arrived then reports a failure on a text
 * screen of its own. PrintPlot chooses between a dump of the existing plot and a page drawn by the
 * caller's function on a device made for the paper.
 */
#include "graphics/printing/print_plot.h"

#include <string>

#include "graphics/printing/page_pictures.h"
#include "graphics/printing/printer_page.h"
#include "graphics/setup/graphics_choice.h"
#include "platform/screen/png.h"
#include "platform/screen/text_pixels.h"
#include "ui/frames.h"
#include "ui/messages.h"

namespace ostrabel::graphics {
namespace {

using platform::Bitmap;
using platform::IoCode;

/// Shows an empty text screen for the length of its scope.
class TextInterlude {
 public:
  // The bitmap must be read before ShowBitmap(nullptr) takes it off the screen. Members are
  // initialised in the order they are declared, so machine_ has to stand before bitmap_, which is
  // read through it.
  explicit TextInterlude(ui::Console& console)
      : machine_(console.machine()), bitmap_(machine_.bitmap()), text_(console) {
    machine_.ShowBitmap(nullptr);
    console.text().SetWindow({});
    console.NormalVideo();
    console.ClearScreen();
  }
  TextInterlude(const TextInterlude&) = delete;
  TextInterlude& operator=(const TextInterlude&) = delete;
  ~TextInterlude() { machine_.ShowBitmap(bitmap_); }

 private:
  platform::Machine& machine_;
  const Bitmap* bitmap_;
  ui::Overlay text_;
};

bool Arrived(ui::Console& console, IoCode code) {
  if (!Failed(code)) return true;
  const TextInterlude interlude(console);
  ui::ShowErrorText(console, code);
  return false;
}

/// The symbols below the blank would be commands to a printer.
std::string LinesOf(const platform::TextPage& page) {
  std::string lines;
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kColumns; ++col) {
      // The cast matters where char is signed: symbols from 128 up would be negative there, count
      // as below the blank and be lost.
      const char character = page[row * platform::kColumns + col].character;
      lines += static_cast<unsigned char>(character) < ' ' || character == '\x7F' ? ' ' : character;
    }
    // Cuts the blanks at the end of this row. In a blank row the search stops at the line end of
    // the row before; if the first row is blank it finds nothing, and npos + 1 wraps to 0, which
    // empties the string.
    lines.erase(lines.find_last_not_of(' ') + 1);
    lines += "\r\n";
  }
  return lines;
}

IoCode SendText(platform::Printer& printer, platform::TextScreen text) {
  if (printer.takes_raster()) return printer.WriteText(LinesOf(text.page()));
  text.ShowCursor(false);
  return printer.WritePicture(EncodePng(DrawTextScreen(text, platform::Mouse(false), true)));
}

IoCode SendDump(platform::Printer& printer, const records::PrinterRecord& record, const Bitmap& screen) {
  if (!printer.takes_raster()) return printer.WritePicture(EncodePng(screen));
  return printer.WriteCommand(
      EncodeRaster(InBlackAndWhite(screen), ScreenDumpFormat(record, screen.width())));
}

IoCode SendPage(platform::Printer& printer, const PrinterPage& page, const Bitmap& picture) {
  const platform::Resolution dpi = page.format.dpi;
  if (!printer.takes_raster()) {
    // A landscape page was laid out with its resolutions swapped, so they are swapped here too: at
    // 120 by 144 dots per inch, the picture's x axis runs at 144.
    return printer.WritePicture(
        EncodePng(AsOnPaper(picture, page.landscape ? platform::Resolution{dpi.y, dpi.x} : dpi)));
  }
  const std::string raster =
      page.landscape ? EncodeRaster(Turned(picture), page.format) : EncodeRaster(picture, page.format);
  // The form feed ends the page, so that the next output starts on a new sheet.
  return printer.WriteCommand(raster + '\f');
}

// Works on a copy of the plot, so that neither drawing a new one nor clearing the bar's block
// touches the one in graphics. In text mode the copy is drawn from empty and the bar plays no
// part.
bool DumpPlot(Graphics& graphics, const records::PrinterRecord& printer,
              const std::function<void(Plot&)>& draw, const CommandBar* bar) {
  ui::Console& console = graphics.console();
  Plot copy = graphics.plot();
  if (graphics.TextModeActive()) {
    copy.ClearScreen();
    draw(copy);
  } else if (bar != nullptr) {
    ClearLegendBlock(copy, *bar);
  }
  console.printer().PrintLine();
  return Arrived(console, SendDump(console.machine().printer(), printer, copy.bitmap()));
}

}  // namespace

bool PrintScreen(ui::Console& console, const records::PrinterRecord& printer) {
  if (!console.printer().PrinterReady()) return false;
  platform::Machine& machine = console.machine();
  return Arrived(console, machine.bitmap() == nullptr
                              ? SendText(machine.printer(), machine.text())
                              : SendDump(machine.printer(), printer, *machine.bitmap()));
}

bool PrintPlot(Graphics& graphics, const records::PrinterRecord& printer,
               const std::function<void(Plot&)>& draw, const PrintOptions& options) {
  ui::Console& console = graphics.console();
  if (!console.printer().PrinterReady()) return false;
  // Branches off before the interlude, so a dump that succeeds never puts up the empty text
  // screen.
  if (!printer.direct_graphics()) return DumpPlot(graphics, printer, draw, options.bar);

  const TextInterlude interlude(console);
  const std::optional<PrinterPage> page = SelectPrinterDriver(printer);
  if (!page) {
    QuitOnGraphicsFailure(console, "Can't initialize graphic mode for printer output.",
                          "The printer has no such mode: choose another in the printer set-up.");
  }
  console.WriteLine(options.wait_message);
  console.machine().Poll();
  Plot plot(page->device, console.clock());
  draw(plot);
  // The result is kept until the end because the return message is written whether or not the page
  // arrived; an error is reported after it.
  const IoCode sent = SendPage(console.machine().printer(), *page, plot.bitmap());
  if (!options.return_message.empty()) {
    console.WriteLine(options.return_message);
    console.machine().Poll();
  }
  return Arrived(console, sent);
}

}  // namespace ostrabel::graphics
