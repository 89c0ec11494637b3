/*
 * Asks the operator, step by step, for everything that describes one printer, and writes each
 * answer straight into the record that the caller passed. EditPrinter fixes the order: name,
 * condensed command, normal command, then the way plots are printed. The name comes first because
 * the later steps show it in their title. Direct graphics lead on to a type menu and from there to
 * the mode dialog. There is no undo across the steps; an answer stands once it is given.
 */
#include "files/parameters/printer_editor.h"

#include <fmt/core.h>

#include "files/parameters/fields.h"
#include "files/parameters/printer_mode_dialog.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"

namespace ostrabel::files {
namespace {

using records::PrinterRecord;
using records::PrinterType;

// Rows 19 to 25. StartStep uses the first three of them, and the answers begin on row 22.
constexpr ui::Rect kArea = {1, 19, platform::kColumns, 7};
constexpr int kTextCol = 3;

void StartStep(ui::Console& console, const PrinterRecord& printer, std::string_view subject,
               std::string_view advice) {
  ui::ClearRect(console, kArea);
  console.WriteAttrAt(fmt::format(" Edit {} ", printer.name.empty() ? "new printer" : printer.name), 19, 2,
                      ui::kReverse);
  console.WriteAt(subject, 20, kTextCol);
  console.WriteAt(advice, 21, kTextCol);
}

void EnterName(ui::Console& console, PrinterRecord& printer) {
  const bool is_new = printer.name.empty();
  StartStep(console, printer, "Current name: " + (is_new ? "none" : printer.name),
            is_new ? "  Edit an existing printer to see examples of hex command strings"
                   : "Enter new name below or hit <Enter> to accept old one");
  AskAt(console, 22, kTextCol, "    New name: ");
  const std::string name = ui::ReadLine(console);
  if (!name.empty()) printer.name = name.substr(0, PrinterRecord::kMaxNameLength);
}

// The old command is shown in hex, three columns to a byte. Enter alone keeps it, so an existing
// command can't be emptied that way.
void EnterCommand(ui::Console& console, const PrinterRecord& printer, std::string_view kind,
                  std::string& command) {
  StartStep(console, printer, fmt::format("{} print command hex string:", kind),
            command.empty() ? "Enter new string below (edit existing printer to see examples)"
                            : "Enter new string below or hit <Enter> to accept old one");
  console.GotoXY(kTextCol, 22);
  for (const char byte : command) console.Write(records::HexByte(byte) + ' ');
  // A long command runs on into the next row.
  AskAt(console, console.text().cursor().row + 1, kTextCol, "  ");
  const std::string typed = ui::ReadLine(console);
  if (!typed.empty()) command = records::ParseHexCommand(typed);
}

// The digit of a menu item is the numeric value of its PrinterType, so items and enumerators must
// stay in step. Backing out returns the present type, and the caller then still goes on to the
// mode dialog for it.
PrinterType AskPrinterType(ui::Console& console, PrinterType present) {
  const ui::Overlay overlay(console);
  ui::DrawFrame(console, {40, 5, 40, 11}, "Select printer type");
  const char key = ui::RunMenu(console, {.col = 42,
                                         .row = 7,
                                         .items = {{'0', "0 - no direct graphic output"},
                                                   {'1', "1 - EPSON 9 pin "},
                                                   {'3', "3 - EPSON 24 pin"},
                                                   {'5', "5 - HP LaserJet/DeskJet "},
                                                   {'7', "7 - DJ500C with black ink cartridge"},
                                                   {'9', "9 - IBM X24 ProPrinter (native mode)"}},
                                         .space_key = ui::kBackOutKey});
  // Key 5 covers both LaserJet types. A printer already set to A4 must keep that type, since the
  // type is the only place where a LaserJet's A4 paper is recorded.
  if (key == ui::kBackOutKey || (key == '5' && present == PrinterType::kLaserJetA4)) return present;
  return PrinterType{key - '0'};
}

void ChooseGraphics(ui::Console& console, PrinterRecord& printer) {
  ui::ClearRect(console, kArea);
  console.WriteAt("Screen dumps or direct graphic to printer?", 19, kTextCol);
  // Type and mode are set together, so that no driver mode from earlier direct graphics is left
  // behind.
  const auto dump = [&] {
    printer.printer_type = PrinterType::kScreenDump;
    printer.graphics_mode = records::kScreenDumpMode;
  };
  const auto direct = [&] {
    SelectPrinterMode(console, printer, AskPrinterType(console, printer.printer_type));
  };
  ChooseField(console, {kTextCol, 20, 'D'},
              {{'D', "Press D for screen dumps", dump}, {'G', "   or G for hi-res graphic", direct}});
}

}  // namespace

void EditPrinter(ui::Console& console, PrinterRecord& printer) {
  console.CursorOn();
  // Keys typed ahead on the previous screen would otherwise be taken as the start of the name.
  console.FlushKeys();
  EnterName(console, printer);
  EnterCommand(console, printer, "Condensed", printer.condensed_command);
  EnterCommand(console, printer, "Normal", printer.normal_command);
  ChooseGraphics(console, printer);
}

}  // namespace ostrabel::files
