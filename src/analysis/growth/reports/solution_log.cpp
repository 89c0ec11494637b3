/*
 * Builds one block of the comma-separated log as a string and leaves the writing to the caller.
 * SolutionLogBlock puts a heading first, then a row per place, and for multiple aliquots also the
 * regions and the integrated range. A row is assembled from the inside out, by SetFields for a
 * fitted function, FitFields for the sets that the method uses and SolutionFields for the whole
 * result. The column names in Heading must keep step with the fields written by these three, or
 * the values land under the wrong names.
 */
#include "analysis/growth/reports/solution_log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "analysis/growth/solving/solve_range.h"
#include "records/file_names.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::analysis {
namespace {

using fitting::FitMethod;
using fitting::FunctionType;

constexpr int kDecimals = 4;
constexpr int kSeparatorLength = 68;

// The fallback writes a polynomial term by term, so order 4 gives "F(X) = A1 + A2 X^1 + A3 X^2 +
// A4 X^3 + A5 X^4 ".
std::string Formula(FunctionType type) {
  switch (FamilyOf(type)) {
    case FunctionType::kLinear:
      return "F(X) = A1 + A2 X";
    case FunctionType::kQuadratic:
      return "F(X) = A1 + A2 X + A3 X^2";
    case FunctionType::kCubic:
      return "F(X) = A1 + A2 X + A3 X^2 + A4 X^3";
    case FunctionType::kSaturatingExp:
      return "F(X) = A1 + A2 exp(-A3 X)";
    case FunctionType::kLinearPlusSaturatingExp:
      return "F(X) = A1 + A2 X + A3 exp(-A4 X)";
    default:
      break;
  }
  std::string formula = "F(X) = A1 ";
  for (int power = 1; power <= OrderOf(type); ++power)
    formula += fmt::format("+ A{} X^{} ", power + 1, power);
  return formula;
}

std::string EstimateFields(double value, double error) {
  return WriteScientific(value, kDecimals) + "," + WriteScientific(error, kDecimals);
}

// Writes five fields and then two for each possible parameter, and ends in a comma so that another
// set can follow directly. R^2 is left empty for functions that are not polynomials, and the
// probability becomes a percentage: 0.05 is written as 5.0.
std::string SetFields(const fitting::FittedSet& set, int point_count) {
  const fitting::GrowthFunction& function = set.function;
  std::string fields = fmt::format("\"{}\",{},{},{:.1f},{:.1f},", Formula(function.type), point_count,
                                   IsPolynomial(function.type) ? fmt::format("{:.4f}", set.r_squared) : "",
                                   set.chi_square, 100 * set.probability);
  for (int i = 0; i < fitting::kMaxParameters; ++i) {
    // Parameters that the function lacks still take up their two empty fields, which keeps the
    // second set in its columns.
    const bool fitted = i < function.parameter_count();
    fields += fitted ? EstimateFields(function.parameters[i], ParameterError(function, i)) + "," : ",,";
  }
  return fields;
}

std::string FitFields(const Solution& solution) {
  const fitting::FitResult& fit = solution.fit;
  const int count1 = fit.set1.points.size();
  const int count2 = fit.set2.points.size();
  // One function describes both sets here, so its point count is their sum. The five bare commas
  // skip the function, points, R^2, chi^2 and P% columns of the second set.
  if (solution.slid()) {
    // The scale stands where the first parameter of a second function would.
    return SetFields(fit.set1, count1 + count2) + ",,,,," +
           EstimateFields(fit.slide_scale.value, fit.slide_scale.error);
  }
  // A regenerative fit has its curve in set 2, which is written under the headings of the first
  // function.
  switch (solution.method) {
    case FitMethod::kRegenerative:
      return SetFields(fit.set2, count2);
    case FitMethod::kPartialBleach:
    case FitMethod::kCeramic:
    case FitMethod::kAlphaEfficiency:
      return SetFields(fit.set1, count1) + SetFields(fit.set2, count2);
    default:
      return SetFields(fit.set1, count1);
  }
}

// Both outcomes end the line themselves, so callers add no line break.
std::string SolutionFields(const Solution& solution) {
  if (!solution.to_be_logged()) return "\" solution not available \"\r\n";
  return fmt::format("{:8.3f},{:8.3f},\"{}\",\"{}\",\"{}\",{}\r\n", solution.fit.ed, solution.fit.ed_error,
                     FitStatusMessage(solution.fit.status), FitMethodName(solution.method),
                     ErrorModelName(solution.error_model), FitFields(solution));
}

// The bleaching line is present only when the context has a bleaching time. The loop over
// parameters has the same limit as the one in SetFields.
std::string Heading(const AnalysisContext& context, std::string_view today) {
  std::string text = fmt::format("\"{}\"\r\n\"Results for file: \",\"{}\",\"on\",\"{}\"\r\n",
                                 std::string(kSeparatorLength, '='), context.data.name(), today);
  if (const auto minutes = context.BleachTime()) {
    text += fmt::format("\" Selected bleaching time: \",{:.1f},\"min\"\r\n", *minutes);
  }
  text += R"("No#","from","to","Result","Error","Note","Method","Error model",)";
  for (const int set : {1, 2}) {
    text += fmt::format(R"("Function#{0}","Pts#{0}","R^2","chi^2","P%",)", set);
    for (int i = 1; i <= fitting::kMaxParameters; ++i) text += fmt::format(R"("a{}","+/-",)", i);
  }
  return text + "\r\n";
}

}  // namespace

std::string WriteScientific(double x, int decimals) {
  // Zero has no logarithm, so it is written before one is taken.
  if (x == 0) return records::FormatFixed(0, 0, decimals);
  // The exponent is read off natural logarithms in doubles. A power of ten then often comes out one step
  // down, and a million reads 10.0000E+5: the same number to any program that reads the log.
  const double logarithm = std::log(std::abs(x)) / std::log(10.0);
  // Subtracting 0.5 before rounding gives the whole number below: 1234.5 has logarithm 3.09, 2.59
  // rounds to 3, and the text is 1.2345E+3. For 0.05 it is -1.30, -1.80 rounds to -2, and the text
  // is 5.0000E-2.
  const int exponent = records::Round(logarithm - 0.5);
  // The logarithm was taken of the absolute value, so the sign has to be put back on the mantissa.
  const std::string mantissa =
      records::FormatFixed(std::copysign(std::pow(10, logarithm - exponent), x), 0, decimals);
  return exponent == 0 ? mantissa : fmt::format("{}E{:+}", mantissa, exponent);
}

std::string SolutionLogBlock(const AnalysisContext& context, std::string_view today) {
  const SolutionTable& table = context.solutions;
  const bool disks = context.mode.single_aliquot();
  std::string text = Heading(context, today);

  const int last = context.osl() ? processing::kGrowthIndexCount - 1 : context.WholeGrid().high;
  for (int index = 0; index <= last; ++index) {
    // Disks without a loggable solution are left out, while an unsolved temperature or channel
    // keeps its row and says that no solution is available.
    if (disks && !table.by_index[index].to_be_logged()) continue;
    // The empty field after the value is the "to" column, which only regions and the range fill.
    text += fmt::format("{:2}, {},,{}", index, context.ValueOf(index), SolutionFields(table.by_index[index]));
  }
  if (disks) return text;

  for (int number = 0; number < records::kRoiCount; ++number) {
    if (!table.by_region[number].to_be_logged()) continue;
    const auto [low, high] = ShownRegionBounds(context, context.regions()[number]);
    text += fmt::format("\"ROI#{}\",{},{},{}", number, low, high, SolutionFields(table.by_region[number]));
  }
  return text + fmt::format("\"Range\",{},{},{}", context.ValueOf(context.integrated.low),
                            context.ValueOf(context.integrated.high), SolutionFields(table.integrated));
}

// The extension is compared in upper case and its length includes the dot, so at most three
// characters may follow it. Anything shorter than that passes, because the listed data extensions
// all have three.
bool IsLogFileName(std::string_view name) {
  constexpr std::size_t kMaxBase = 8;
  constexpr std::size_t kMaxExtension = 4;
  constexpr std::string_view kDataExtensions[] = {".DAT", ".SUB", ".SAD", ".SAB", ".DAS", ".DTA"};
  // Those of the further counters end in the counter's number.
  constexpr std::string_view kCounterStems[] = {".DA", ".SU", ".SD", ".SB", ".DS"};

  const std::string extension = records::UpperStr(records::GetExtPart(name));
  if (!records::CheckNameCharacters(name) || records::GetNamePart(name).size() > kMaxBase ||
      extension.size() > kMaxExtension) {
    return false;
  }
  if (extension.size() < kMaxExtension) return true;
  // A final digit is cut off before the comparison: ".DA2" becomes ".DA" and is refused, as ".DAT"
  // is by the other list, while ".LGF" is in neither and is accepted.
  return records::IsDigit(extension.back())
             ? std::ranges::count(kCounterStems, extension.substr(0, kMaxExtension - 1)) == 0
             : std::ranges::count(kDataExtensions, extension) == 0;
}

}  // namespace ostrabel::analysis
