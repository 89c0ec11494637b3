#include "analysis/age/age_report.h"

#include <algorithm>
#include <span>

#include "analysis/age/form_layout.h"
#include "records/text.h"

namespace ostrabel::analysis {
namespace {

constexpr char kVerticalRule = '\xB3';
/// The line of the right page on which the screen heads the errors. The report has its own heading.
constexpr int kErrorHeadingLine = 11;

std::string LabelLine(const records::LabelEntry& entry, const AgeForm& form,
                      const std::optional<AgeResults>& results) {
  std::string text = entry.text;
  std::ranges::replace(text, kVerticalRule, ' ');
  // From the right, so that a wide number pushes the rest of the line along and covers nothing.
  for (int place = std::ssize(entry.field_number) - 1; place >= 0; --place) {
    const int field = entry.field_number[place];
    const int column = entry.field_column[place];
    if (field < 0) continue;
    text =
        records::PadRight(text, column).replace(column, FieldWidth(field), FieldText(field, form, results));
  }
  return "     " + (records::Trim(text).empty() ? "" : text);
}

std::string OptionsLine(const AgeOptions& options) {
  std::string line = "Computation options: ";
  if (options.beta_tld) line += "Beta TLD   ";
  if (options.gamma_tld) line += "Gamma TLD    ";
  if (options.separate_u_th_counts) line += "Use separate U, Th counts   ";
  if (options.gamma_from_sample) line += "Gamma data from sample";
  return line;
}

}  // namespace

std::string AgeReport(const AgeForm& form, const records::LabelFile& file) {
  const FormLayout layout = BuildFormLayout(file.labels, form.options);
  const AgeInputs inputs = form.inputs();
  const std::optional<AgeResults> results =
      ReadyToCompute(form, layout) ? ComputeAge(inputs, form.options, file.constants) : AgeResults{};

  std::string report;
  const auto add_lines = [&](std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) report += line + "\r\n";
  };
  const auto add_entries = [&](std::span<const int> entries) {
    for (const int entry : entries) add_lines({LabelLine(file.labels.entries[entry], form, results)});
  };

  add_lines({"Sample Identifier: " + form.sample_identifier, std::string(79, '_'), OptionsLine(form.options),
             "", "__________INPUT PARAMETERS _______________________", ""});
  add_entries(std::span(layout.left.lines).subspan(kHeaderLines));
  // Under a gamma dosimeter these are off the screen, but they still enter the errors.
  if (form.options.gamma_tld && ((results && results->soil_net_count_rate > 0) || inputs.soil_water > 0)) {
    add_lines({"", "     SOIL AND ROCK DATA:"});
    add_entries(SoilAndRockEntries(form.options));
  }

  const std::span right = layout.right.lines;
  add_lines({"", "", "__________VESDRA 4.1 AGE COMPUTATION _____________"});
  add_entries(right.first(kErrorHeadingLine).subspan(1));
  add_lines({"__________ERROR ANALYSIS _________________________", ""});
  add_entries(right.first(right.size() - 1).subspan(kErrorHeadingLine + 1));
  return report + '\f';
}

}  // namespace ostrabel::analysis
