// The dialog in which the resolution, paper and orientation of a graphics printer are chosen.
#pragma once

#include "records/printer_table.h"
#include "ui/console.h"

namespace ostrabel::files {

/// Makes `printer` one of `type` and, if that has modes, lets the operator choose one. The choice starts from
/// the present mode when the printer stays in its family. A4 paper makes a LaserJet type 6, other paper
/// type 5.
void SelectPrinterMode(ui::Console& console, records::PrinterRecord& printer, records::PrinterType type);

}  // namespace ostrabel::files
