/*
 * Runs the screen on which the printers of the current profile are chosen, added, edited and
 * deleted. The commands work directly on the store's live table, where slot 0 is a copy of the
 * default printer and the printers offered for choice start at slot 1. SetupPrinters first
 * compares the stored default with the live one, then repeats the menu, compacting the table after
 * each command. The file is written once more on Q, so changes made on the screen reach it
 * together.
 */
#include "files/parameters/printer_setup.h"

#include <fmt/core.h>

#include "files/parameters/fields.h"
#include "files/parameters/printer_editor.h"
#include "records/text.h"
#include "ui/frames.h"

namespace ostrabel::files {
namespace {

using records::PrinterTable;

constexpr int kTextCol = 4;
constexpr int kFirstPrinterRow = 6;

void DrawBackdrop(ui::Console& console, const ParameterStore& store) {
  console.NormalVideo();
  console.ClearScreen();
  ui::DrawFrame(console, {2, 2, 45, 17}, "PRINTER SETUP");
  console.WriteAttrAt(fmt::format(" {} ", store.parameters().profile_name), 19, 2, ui::kReverse);
}

void ShowFileTrouble(ui::Console& console) {
  console.WriteAttrAt(fmt::format(" Can't find {} file ", kInfoFile), 8, kTextCol, ui::kReverse);
  console.WriteAttrAt(fmt::format(" or error in {} file ", kInfoFile), 9, kTextCol, ui::kReverse);
  console.WriteAt(" Click to Exit ", 11, kTextCol);
  console.Beep();
  console.WaitClickOrKey();
}

// Asks at the cursor, which stands below the menu, and reads the answer `rows_below` further down.
records::PrinterRecord* AskPrinter(ui::Console& console, PrinterTable& table, int rows_below) {
  const int row = console.text().cursor().row;
  AskAt(console, row, kTextCol, "Enter printer number (\"E\" to escape)");
  if (rows_below > 0) console.GotoXY(kTextCol, row + rows_below);
  console.Write(" ?= ");
  console.CursorOn();
  for (;;) {
    const char key = console.GetKey();
    if (key == '\n' || key == ui::kEscape || key == 'E') return nullptr;
    const int slot = key - '0';
    if (slot >= 1 && slot <= records::PrinterCount(table)) return &table[slot];
  }
}

// The fields hold for one showing of the menu, as their texts and the printer count are fixed
// here. The caller rebuilds them after each command.
std::vector<Field> PrinterFields(ui::Console& console, PrinterTable& table) {
  std::vector<Field> fields;
  const int count = records::PrinterCount(table);
  for (int slot = 1; slot <= count; ++slot) {
    const std::string_view method = table[slot].direct_graphics() ? "direct h/r graphic" : "screen dump";
    // Choosing a printer copies it over slot 0. The slot number is captured by value, because the
    // loop variable is gone when the action runs.
    fields.push_back({records::kDigits[slot], fmt::format("{} {} - {}", slot, table[slot].name, method),
                      [&table, slot] { table[0] = table[slot]; }});
  }
  fields.emplace_back();
  if (count < records::kMaxPrinters) {
    // The first slot after the last printer; the test above keeps it within the table. If the name
    // is left empty, the slot is dealt with by the compaction that follows the command.
    fields.push_back({'N', "N(ew printer", [&, count] { EditPrinter(console, table[count + 1]); }});
  }
  fields.push_back({'E', "E(dit printer", [&] {
                      if (auto* printer = AskPrinter(console, table, 1)) EditPrinter(console, *printer);
                    }});
  fields.push_back({'D', "D(elete printer", [&] {
                      // Only empties the slot. Until SetupPrinters compacts the table, there may
                      // be a gap in it.
                      if (auto* printer = AskPrinter(console, table, 0)) *printer = {};
                    }});
  fields.push_back({'Q', "Q)uit"});
  return fields;
}

char ChoosePrinterCommand(ui::Console& console, ParameterStore& store) {
  DrawBackdrop(console, store);
  console.WriteAt("Default printer: " + store.default_printer().name, 4, kTextCol);
  console.WriteAt("'Edit' the printer to select screen dump mode", 23, 2);
  console.WriteAt("       or direct high resolution printout mode.", 24, 2);
  const std::vector<Field> fields = PrinterFields(console, store.printer_table());
  // The blank separator counts as a field, so this is the row right below the menu. With two
  // printers and room for more there are seven fields, which gives row 13.
  AskAt(console, kFirstPrinterRow + static_cast<int>(fields.size()), kTextCol, "Select option ");
  return ChooseField(console, {kTextCol, kFirstPrinterRow, 'Q'}, fields);
}

}  // namespace

void SetupPrinters(const ParameterContext& context) {
  ui::Console& console = context.console;
  ParameterStore& store = context.store;

  // A file that names another default printer is not the one that was loaded, and must not be written over.
  // One that names none yet is given the printers that the program runs with at once.
  const auto stored = store.StoredProfile();
  const bool recorded = store.StoresPrinterTable();
  // Compared before the menu runs, since choosing another default there makes the two names differ
  // for a good reason.
  if (!stored || (recorded && stored->printer_table[0].name != store.default_printer().name)) {
    DrawBackdrop(console, store);
    ShowFileTrouble(console);
    return;
  }
  if (!recorded) platform::Require(store.SavePrinterTable());

  while (ChoosePrinterCommand(console, store) != 'Q') records::CompactPrinterTable(store.printer_table());
  platform::Require(store.SavePrinterTable());
}

}  // namespace ostrabel::files
