// The page that a printer offers in each of its graphics modes.
#pragma once

#include <optional>

#include "graphics/plot.h"
#include "platform/printer/raster.h"
#include "records/printer_table.h"

namespace ostrabel::graphics {

struct PrinterPage {
  /// The page as it is read, so already turned in landscape.
  Device device;
  platform::RasterFormat format;
  bool landscape = false;
};

/// Nothing for a printer that takes screen dumps, and for a type or mode that does not exist.
[[nodiscard]] std::optional<PrinterPage> SelectPrinterDriver(const records::PrinterRecord& printer);

/// The coarsest resolution of this printer at which so many pixels fit across the paper.
[[nodiscard]] platform::RasterFormat ScreenDumpFormat(const records::PrinterRecord& printer, int width);

}  // namespace ostrabel::graphics
