// The questions that describe one printer: its name, its two commands and how it takes a plot.
#pragma once

#include "records/printer_table.h"
#include "ui/console.h"

namespace ostrabel::files {

/// An empty answer keeps what was there, so a new printer may be left without a name.
void EditPrinter(ui::Console& console, records::PrinterRecord& printer);

}  // namespace ostrabel::files
