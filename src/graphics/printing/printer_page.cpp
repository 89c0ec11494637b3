#include "graphics/printing/printer_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::graphics {
namespace {

using platform::Paper;
using platform::RasterLanguage;
using platform::Resolution;
using records::PrinterType;
using records::Round;

/// What can be printed on, in inches.
struct Sheet {
  Paper paper;
  double width;
  double length;
};

constexpr Sheet kNarrow{Paper::kAsLoaded, 8, 10};
constexpr Sheet kWide{Paper::kAsLoaded, 13.6, 10};
constexpr Sheet kLetter{Paper::kLetter, 8, 10};
constexpr Sheet kLegal{Paper::kLegal, 8, 13};
constexpr Sheet kA4{Paper::kA4, 7.76, 10.6};

/// A mode counts through the resolutions on the first sheet, then on the second.
struct Driver {
  PrinterType type;
  RasterLanguage language;
  std::vector<Resolution> resolutions;
  std::vector<Sheet> sheets;
};

const Driver* FindDriver(PrinterType type) {
  static const std::vector<Resolution> kPcl{{75, 75}, {100, 100}, {150, 150}, {300, 300}};
  static const std::vector<Driver> kDrivers{
      {PrinterType::kEpson9Pin,
       RasterLanguage::kEscP9Pin,
       {{60, 72}, {120, 144}, {240, 216}},
       {kNarrow, kWide}},
      {PrinterType::kEpson24Pin,
       RasterLanguage::kEscP24Pin,
       {{180, 180}, {360, 360}, {360, 180}},
       {kNarrow, kWide}},
      {PrinterType::kLaserJet, RasterLanguage::kPcl, kPcl, {kLetter, kLegal}},
      {PrinterType::kLaserJetA4, RasterLanguage::kPcl, kPcl, {kA4, kA4}},
      {PrinterType::kDeskJet500C, RasterLanguage::kPcl, kPcl, {kLetter, kA4}},
      {PrinterType::kProPrinterX24, RasterLanguage::kProPrinter, {{180, 180}, {360, 180}}, {kNarrow, kWide}}};
  const auto found = std::ranges::find(kDrivers, type, &Driver::type);
  return found == kDrivers.end() ? nullptr : &*found;
}

/// Letters of 0.08 by 0.12 inch at the resolution that the page is printed at, as long as the eighty of a
/// screen line fit.
platform::Font LetteringFor(Resolution dpi, int page_width) {
  return {std::min(Round(0.08 * dpi.x), page_width / 80), Round(0.12 * dpi.y)};
}

Device PageDevice(Sheet sheet, Resolution dpi, bool landscape) {
  if (landscape) {
    std::swap(sheet.width, sheet.length);
    std::swap(dpi.x, dpi.y);
  }
  constexpr int kDotsPerLineWidth = 150;
  const int width = Round(sheet.width * dpi.x);
  int height = Round(sheet.length * dpi.y);
  if (!landscape) {
    // Upright, the plot takes the top of the sheet in the proportion of the sheet's dots turned on their
    // side. Where there are more dots across than down it would run on past the sheet, which it fills
    // instead.
    height = std::min(height, Round(1.0 * (width - 1) / (height - 1) * (width - 1)) + 1);
  }
  return {.width = width,
          .height = height,
          .max_x = width - 1,
          .max_y = height - 1,
          .font = LetteringFor(dpi, width),
          .line_width = std::max(1, std::min(dpi.x, dpi.y) / kDotsPerLineWidth),
          .palette = PaperPalette(),
          .colours = kMonoRoles,
          .is_printer = true};
}

}  // namespace

std::optional<PrinterPage> SelectPrinterDriver(const records::PrinterRecord& printer) {
  const Driver* driver = FindDriver(printer.printer_type);
  if (driver == nullptr) return std::nullopt;
  const std::size_t mode = printer.graphics_mode & ~records::kLandscapeMode;
  const std::size_t resolutions = driver->resolutions.size();
  if (mode >= resolutions * driver->sheets.size()) return std::nullopt;

  const Resolution dpi = driver->resolutions[mode % resolutions];
  const Sheet sheet = driver->sheets[mode / resolutions];
  const bool landscape = (printer.graphics_mode & records::kLandscapeMode) != 0;
  return PrinterPage{PageDevice(sheet, dpi, landscape), {driver->language, dpi, sheet.paper}, landscape};
}

platform::RasterFormat ScreenDumpFormat(const records::PrinterRecord& printer, int width) {
  const Driver* driver = FindDriver(printer.printer_type);
  if (driver == nullptr) {
    // Only its text commands tell what kind of printer this is.
    const std::string commands = printer.condensed_command + printer.normal_command;
    const bool pcl = records::Contains(commands, "\x1B&") || records::Contains(commands, "\x1B(s");
    driver = FindDriver(pcl ? PrinterType::kLaserJet : PrinterType::kEpson9Pin);
  }
  const auto fitting = std::ranges::find_if(driver->resolutions,
                                            [width](Resolution dpi) { return width <= kA4.width * dpi.x; });
  return {driver->language, fitting == driver->resolutions.end() ? driver->resolutions.back() : *fitting};
}

}  // namespace ostrabel::graphics
