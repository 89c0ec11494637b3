// The printed pages of a growth-curve analysis.
#pragma once

#include "analysis/growth/solving/growth_step.h"
#include "records/printer_table.h"
#include "ui/printer_channel.h"

namespace ostrabel::analysis {

/// One solution, with the runs that it came from.
void PrintSolutionLine(ui::PrinterChannel& out, const AnalysisContext& context, const GrowthStep& step);

/// Multiple aliquots: every solution of the last range computation.
void PrintGrowthReport(ui::PrinterChannel& out, const records::PrinterRecord& printer,
                       const AnalysisContext& context);

/// Single aliquots: the disks, and the solution of each.
void PrintMaximumIntensities(ui::PrinterChannel& out, const records::PrinterRecord& printer,
                             const AnalysisContext& context);

}  // namespace ostrabel::analysis
