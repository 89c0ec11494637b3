// The lines in which a batch program is listed, on the screen and on paper.
#pragma once

#include <string>

#include "programs/batch/batch_table.h"
#include "records/printer_table.h"
#include "records/system_parameters.h"
#include "ui/console.h"

namespace ostrabel::programs {

/// What a data-file or pause record says, with a blank at each end.
[[nodiscard]] std::string MarkedRecordText(const BatchTable& table, int slot,
                                           std::string_view data_directory);

[[nodiscard]] std::string ScreenRunLine(const records::BatchRecord& run, int slot);

/// The centre wavelength of one of the block's light sources; 0 when it has none.
[[nodiscard]] int WavelengthOf(const records::OslParameterBlock& block, int source);

/// `block` names the light sources. Nothing happens when the printer is not ready.
void PrintBatchProgram(ui::Console& console, const records::PrinterRecord& printer, const BatchTable& table,
                       const records::OslParameterBlock& block, std::string_view data_directory);

}  // namespace ostrabel::programs
