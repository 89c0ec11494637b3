/*
 * Reads and writes the printer slots as fixed 100-byte records through one shared Layout, so an
 * offset is stated once for both directions. The remaining functions work on the decoded table
 * alone: they supply its defaults, count its list, close its gaps, and turn typed hexadecimal into
 * a command string.
 */
#include "records/printer_table.h"

#include <cctype>

#include "records/text.h"

namespace ostrabel::records {
namespace {

void Layout(auto fields, auto& printer) {
  fields.Text(0, PrinterRecord::kMaxNameLength, printer.name);
  fields.U8(20, printer.printer_type);
  fields.U8(21, printer.graphics_mode);
  fields.Text(22, PrinterRecord::kMaxCommandLength, printer.condensed_command);
  fields.Text(61, PrinterRecord::kMaxCommandLength, printer.normal_command);
}

bool IsFilled(const PrinterRecord& printer) { return !printer.name.empty(); }

bool IsHexDigit(unsigned char c) { return std::isxdigit(c) != 0; }

}  // namespace

PrinterTable DecodePrinterTable(ByteView bytes) {
  PrinterTable table;
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    Layout(FieldReader(bytes).At(slot * PrinterRecord::kSize), table[slot]);
  }
  return table;
}

void PatchPrinterTable(ByteSpan bytes, const PrinterTable& table) {
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    const ByteSpan record = bytes.subspan(slot * PrinterRecord::kSize, PrinterRecord::kSize);
    // Clears the whole record first, so that nothing of a former printer stays behind the empty
    // texts. A slot without a name that still has a type or a command does not count as empty
    // here.
    if (table[slot] == PrinterRecord{}) std::ranges::fill(record, 0);
    Layout(FieldWriter(record), table[slot]);
  }
}

PrinterTable DefaultPrinterTable() {
  const PrinterRecord epson = {
      .name = "EPSON Esc compatib.", .condensed_command = "\x0F", .normal_command = "\x12"};
  const PrinterRecord pcl = {.name = "HP PCL compatible",
                             .condensed_command = "\x1B(s0p-1b10V\x1B&k2S\x1B&l8D",
                             .normal_command = "\x1B(s0p0b12V\x1B&k0S\x1B&l6D"};
  return {pcl, epson, pcl};
}

int PrinterCount(const PrinterTable& table) {
  // A gap ends the count: with slots 1, 2 and 4 filled the result is 2.
  const auto list = std::span(table).subspan(1);
  return static_cast<int>(std::ranges::find_if_not(list, IsFilled) - list.begin());
}

void CompactPrinterTable(PrinterTable& table) {
  // The partition keeps the order of the named printers and returns the first slot after them,
  // from which the rest is reset. Slot 0 takes no part.
  std::fill(std::stable_partition(table.begin() + 1, table.end(), IsFilled), table.end(), PrinterRecord{});
}

std::string ParseHexCommand(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  std::string command;
  while (text.size() > 1 && command.size() < PrinterRecord::kMaxCommandLength) {
    const std::string item(text.begin(), std::ranges::find_if_not(text, IsHexDigit));
    // One digit or three end the parse, and the bytes before them are kept: "1B 4 45" gives 1B
    // alone.
    if (item.size() != 2) break;
    command += static_cast<char>(StrToWord("$" + item).value());
    text.remove_prefix(std::min(item.size() + 1, text.size()));
  }
  return command;
}

}  // namespace ostrabel::records
