/*
 * Writes the results of an analysis to the printer as plain text pages, each ended by a form feed.
 * The fits are read from the context or the step and are not solved again here, so a range must
 * have been computed before either of the two reports is printed. PrintHeading switches the
 * printer to condensed type, and the report that called it has to send the normal command itself
 * before it ends. Columns line up by fixed field widths, so a heading string and the format of its
 * rows must change together.
 */
#include "analysis/growth/reports/printouts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "analysis/growth/solving/solve_range.h"

namespace ostrabel::analysis {
namespace {

using processing::GrowthGroup;
using processing::GrowthGroups;

// Value and error choose their decimals separately, in fields of nine characters: 250.04 is
// written as 250.0, 12.5 as 12.500 and 0.5 as 0.5000. The limits are strict, so exactly 100 still
// gets three decimals and exactly 1 gets four.
std::string WritePlusMinus(const fitting::FitResult& fit) {
  const auto field = [](double x) {
    const int decimals = std::abs(x) > 100 ? 1 : std::abs(x) > 1 ? 3 : 4;
    return fmt::format("{:9.{}f}", x, decimals);
  };
  return field(fit.ed) + "+-" + field(fit.ed_error);
}

/// The status and, for a clean fit, the chi-square of both sets.
std::string Note(const Solution& solution, std::string_view gap = "  ") {
  const fitting::FitResult& fit = solution.fit;
  std::string message(FitStatusMessage(fit.status));
  if (!solution.clean()) return message;
  return fmt::format("{}{}chi^2 = {:.1f}/{:.1f}", message, gap, fit.set1.chi_square, fit.set2.chi_square);
}

// The gap is passed on to Note, where it parts the message from the chi-squares of a clean fit and
// has no effect on other solutions.
std::string Result(const Solution& solution, std::string_view gap = "  ") {
  return fmt::format("{:8.3f}+-{:8.3f}  {}", solution.fit.ed, solution.fit.ed_error, Note(solution, gap));
}

// Gives one half of a row, or empty text when the group has no such position or the run there is
// deleted. A filled half is 3 + 1 + 10 + 1 + 7 + 1 + 12 = 35 characters wide, the width that
// print_row pads to, as long as no value outgrows its field.
std::string RunColumns(const records::RunTable& runs, const GrowthGroup& group, int position) {
  if (position >= group.size() || group.members[position].deleted) return {};
  const processing::GrowthMember& member = group.members[position];
  return fmt::format("{:3} {:10.3f} {:>7} {:12.2f}", member.index, member.dose, runs[member.index].bleach_tag,
                     member.intensity);
}

// Prints the two groups side by side. The left half is padded even when empty, which keeps the
// right half in its column when group 2 is the longer one.
void PrintGrowthRuns(ui::PrinterChannel& out, const records::RunTable& runs, const GrowthGroups& groups) {
  const auto print_row = [&out](std::string_view left, std::string_view right) {
    out.PrintLine(fmt::format("{:35}         {}", left, right));
  };
  constexpr std::string_view kColumns = "Run    Dose     Bleach    Intensity";
  out.PrintLine();
  print_row("________________ 1 ________________", "________________ 2 ________________");
  print_row(kColumns, kColumns);
  // The last pass lies one past the longer group, where both halves come back empty, so the table
  // ends with a blank row.
  for (int i = 0; i <= std::max(groups.group1.size(), groups.group2.size()); ++i) {
    print_row(RunColumns(runs, groups.group1, i), RunColumns(runs, groups.group2, i));
  }
}

// Here a member's index is a position in the aliquot table, whereas in RunColumns it is a position
// in the run table.
void PrintDisks(ui::PrinterChannel& out, std::string_view heading, const files::AliquotTable& table,
                const GrowthGroup& group) {
  out.PrintLine();
  out.PrintLine(heading);
  out.PrintLine("Disk Intensity     Doses ");
  for (const processing::GrowthMember& member : group.members) {
    const files::AliquotEntry& entry = table[member.index];
    out.PrintLine(
        fmt::format("{:3} {:10.1f}   {}", entry.disk(), entry.group.largest_signal, entry.dose_text));
  }
}

// The title goes out before the condensed command, so what follows it is what the command affects.
void PrintHeading(ui::PrinterChannel& out, const records::PrinterRecord& printer,
                  const AnalysisContext& context, std::string_view subject) {
  out.PrintLine();
  out.PrintLine(fmt::format("{} for file {}    {}", context.Title(), context.data.name(), subject));
  out.SendCommand(printer.condensed_command);
}

void PrintFitChoice(ui::PrinterChannel& out, const FitChoice& choice) {
  out.PrintLine(fmt::format("Function fitted: {}", FunctionTypeName(choice.function)));
  out.PrintLine(fmt::format("Error model used: {}", ErrorModelName(choice.error_model)));
}

// Regions keep their number in both tables: by_region[number] is the solution of
// regions()[number], and unused numbers are passed over.
void PrintRegions(ui::PrinterChannel& out, const AnalysisContext& context) {
  out.PrintLine("Integrated solutions for ROI");
  for (int number = 0; number < records::kRoiCount; ++number) {
    const records::Roi& region = context.regions()[number];
    if (!region.in_use()) continue;
    const auto [low, high] = RegionBounds(context, region);
    // Argument 0 is the field width of both bounds: 2 for channels, so 5 and 12 give " 5-12", and
    // 3 for temperatures, so 240 and 300 give "240-300".
    out.PrintLine(fmt::format("{1:{0}}-{2:{0}} {3}", context.osl() ? 2 : 3, low, high,
                              Result(context.solutions.by_region[number])));
  }
}

}  // namespace

// The runs come from the step's own groups, so the list shows what was used for this solution.
// With single aliquots there is no such list and the page holds just the heading and the result.
void PrintSolutionLine(ui::PrinterChannel& out, const AnalysisContext& context, const GrowthStep& step) {
  const int value = context.ValueOf(step.index);
  const std::string place = context.mode.single_aliquot()
                                ? fmt::format("DISK {}", value)
                                : fmt::format("{} {}", value, context.osl() ? "Channel" : "C");
  out.PrintLine();
  out.PrintLine(fmt::format("{} for FILE {} AT {}", context.Title(), context.data.name(), place));
  if (!context.mode.single_aliquot()) PrintGrowthRuns(out, context.data.runs(), step.groups);
  out.Print(
      fmt::format("SOLUTION: ED = {}        {}\f", WritePlusMinus(step.solution.fit), Note(step.solution)));
}

void PrintGrowthReport(ui::PrinterChannel& out, const records::PrinterRecord& printer,
                       const AnalysisContext& context) {
  // Both ends are grid indices, which ValueOf turns into temperatures or channels for print. Their
  // middle index also picks the intensities listed at the top.
  const auto [low, high] = context.integrated;
  PrintHeading(out, printer, context, "Intensities at midrange");
  // A shine-down has next to no light left at midrange, so it is listed by its first channel.
  PrintGrowthRuns(out, context.data.runs(), SelectGroups(context, context.osl() ? 0 : (low + high) / 2));
  out.PrintLine(fmt::format("Method: {}", FitMethodName(context.type->method)));
  if (const auto minutes = context.BleachTime())
    out.PrintLine(fmt::format("Bleaching time: {:.1f} min.", *minutes));
  PrintFitChoice(out, context.choice);

  out.PrintLine("        Result                   Note");
  // Both ends of the computed range are included, and places whose fit failed are printed too,
  // with their status as the note.
  for (int index = context.computed.low; index <= context.computed.high; ++index) {
    out.PrintLine(fmt::format("{:3} {}", context.ValueOf(index), Result(context.solutions.by_index[index])));
  }
  PrintRegions(out, context);
  // Normal type is restored here so that the integrated result below stands out from the condensed
  // table.
  out.SendCommand(printer.normal_command);
  out.PrintLine();

  const Solution& integrated = context.solutions.integrated;
  out.PrintLine();
  out.PrintLine(fmt::format("Integrated solution between{}{:4} and{:4}{}", context.osl() ? " Ch " : "",
                            context.ValueOf(low), context.ValueOf(high), context.osl() ? "" : "C"));
  // The result appears twice, first with decimals that follow its size and then with three fixed
  // decimals and the note: 250.04 reads 250.0 and then 250.040.
  out.PrintLine(fmt::format("{}     {}", WritePlusMinus(integrated.fit), Result(integrated, "        ")));
  out.Print("\f");
}

void PrintMaximumIntensities(ui::PrinterChannel& out, const records::PrinterRecord& printer,
                             const AnalysisContext& context) {
  const files::AliquotTable& table = context.data.aliquots();
  const GrowthGroups groups = SelectGroups(context, 0);
  PrintHeading(out, printer, context, "Maximum intensities");
  PrintDisks(out, "________ Correction disks _________", table, groups.group1);
  PrintDisks(out, "__________ Dosed disks ____________", table, groups.group2);
  out.PrintLine();
  PrintFitChoice(out, context.choice);
  if (context.mode.additive()) {
    // The heat treatment is read from the first computed disk alone and stands for the whole page.
    const files::AliquotEntry& first = table[context.AliquotAt(context.computed.low)];
    out.PrintLine(fmt::format("Thermal treatment: {}C/{}sec", first.preheat_temperature, first.preheat_time));
  }

  out.PrintLine("Disk    Result                   Note");
  for (int index = context.computed.low; index <= context.computed.high; ++index) {
    const Solution& solution = context.solutions.by_index[index];
    const fitting::FitResult& fit = solution.fit;
    // Print leaves the line open, and the PrintLine below closes it, with empty text when there is
    // no chi-square to add.
    out.Print(fmt::format("{:3} {:8.3f} +-{:8.3f}   {}", context.ValueOf(index), fit.ed, fit.ed_error,
                          FitStatusMessage(fit.status)));
    // Additive disks take their chi-square from set 1 and the other single-aliquot methods from
    // set 2.
    const fitting::FittedSet& curve = context.mode.additive() ? fit.set1 : fit.set2;
    out.PrintLine(solution.clean() ? fmt::format("  chi^2 = {:.1f}", curve.chi_square) : "");
  }
  out.SendCommand(printer.normal_command);
  out.PrintLine();
  out.Print("\f");
}

}  // namespace ostrabel::analysis
