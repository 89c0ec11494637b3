// The printers of a profile: how each is switched to condensed print, and how it takes a plot.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/bytes.h"

namespace ostrabel::records {

/// The other numbers up to 15 name drivers that no menu offers.
enum class PrinterType {
  kScreenDump = 0,
  kEpson9Pin = 1,
  kEpson24Pin = 3,
  kLaserJet = 5,  ///< Letter or legal paper.
  kLaserJetA4 = 6,
  kDeskJet500C = 7,
  kProPrinterX24 = 9,
};

/// The bit of a graphics mode that turns the page.
inline constexpr int kLandscapeMode = 16;
/// The graphics mode of a printer for which screen dumps were chosen.
inline constexpr int kScreenDumpMode = 255;

struct PrinterRecord {
  static constexpr int kSize = 100;
  static constexpr int kMaxNameLength = 19;
  static constexpr int kMaxCommandLength = 38;

  std::string name;  ///< Empty in an empty slot.
  PrinterType printer_type = PrinterType::kScreenDump;
  int graphics_mode = 0;
  std::string condensed_command;
  std::string normal_command;

  /// Plots are drawn for the printer, not dumped from the screen.
  [[nodiscard]] bool direct_graphics() const {
    return printer_type >= PrinterType{1} && printer_type <= PrinterType{15};
  }

  bool operator==(const PrinterRecord&) const = default;
};

inline constexpr int kMaxPrinters = 7;

/// Slots 1 to 7 are the list. Slot 0 is the default printer: a copy of one of them as it was when chosen.
using PrinterTable = std::array<PrinterRecord, 1 + kMaxPrinters>;

[[nodiscard]] PrinterTable DecodePrinterTable(ByteView bytes);
/// An empty slot of the list is stored as zeros.
void PatchPrinterTable(ByteSpan bytes, const PrinterTable& table);

/// The table of a profile that has stored none.
[[nodiscard]] PrinterTable DefaultPrinterTable();

/// The filled slots from slot 1 on, up to the first empty one.
[[nodiscard]] int PrinterCount(const PrinterTable& table);

/// Closes the gaps in the list and clears what is left of printers without a name.
void CompactPrinterTable(PrinterTable& table);

/// The bytes of hexadecimal pairs such as "1B 45", each followed by any one separator, up to the first item
/// that is no such pair.
[[nodiscard]] std::string ParseHexCommand(std::string_view text);

}  // namespace ostrabel::records
