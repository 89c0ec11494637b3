// The kinds of run that the operator tells apart, and the line on which a run is printed.
//
// A run letter is 'A' for a natural; 'B', 'C' or 'D' for a natural with a beta, alpha or gamma dose added;
// 'E', 'F' or 'G' for such a dose alone; and 'H' for a background.
#pragma once

#include <string>
#include <string_view>

#include "records/aliquot_record.h"
#include "records/batch_record.h"
#include "records/curve_record.h"
#include "records/printer_table.h"
#include "ui/console.h"

namespace ostrabel::programs {

inline constexpr char kNaturalRunLetter = 'A';
inline constexpr char kBackgroundRunLetter = 'H';

/// Whether the letter's sample still carries its natural dose.
[[nodiscard]] constexpr bool IsNaturalRunLetter(char letter) { return letter >= 'A' && letter <= 'D'; }

/// 'A' alpha, 'B' beta or 'G' gamma; a blank for a letter without a dose.
[[nodiscard]] char RadiationOf(char run_letter);

/// "Alpha", "Gamma" or "Beta".
[[nodiscard]] std::string_view RadiationName(char radiation);

/// The alpha, gamma or else beta irradiation of a curve record.
[[nodiscard]] auto& IrradiationOf(auto& record, char radiation) {
  if (radiation == 'A') return record.alpha;
  return radiation == 'G' ? record.gamma : record.beta;
}

[[nodiscard]] char RunLetterOf(const records::BatchRecord& run);

/// What irradiation times are counted in: "sec" for a rate in "Gy/sec". Where the rate's unit names no time,
/// the "time" is the dose itself, in "u-2" for `radiation` 'A' and else in "Gy".
[[nodiscard]] std::string DoseUnitName(std::string_view rate_unit, char radiation);

/// "Disk  3  Sample Pos  2 Run  6    N+  40.00 sec Beta (  0.1250Gy/sec ) :remark".
[[nodiscard]] std::string RunLine(const records::CurveRecord& record, int position, char run_letter);
[[nodiscard]] std::string RunLine(const records::AliquotRecord& record, int position, char run_letter);

/// Prints a RunLine under a rule, in condensed print. Nothing happens when the printer is not ready.
void PrintRunLine(ui::Console& console, const records::PrinterRecord& printer, std::string_view run_line);

}  // namespace ostrabel::programs
