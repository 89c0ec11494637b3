// Labels.txt and VESDRA.LBL, laid out, shown and printed as the age form.
#include <algorithm>

#include "analysis/age/age_pages.h"
#include "analysis/age/age_report.h"
#include "fuzz/target.h"
#include "support/starter_lab.h"

namespace ostrabel::fuzz {
namespace {

using records::LabelFile;

/// Every input is typed. The low four bits of `options` answer the four questions.
analysis::AgeForm FilledForm(std::size_t options) {
  analysis::AgeForm form;
  for (int field = 1; field <= analysis::kLastOptionField; ++field) {
    // Field n takes bit n - 1, so options of 5, binary 0101, answer yes to fields 1 and 3.
    form.SetOption(field, (options >> (field - 1) & 1) != 0);
  }
  // The values are 1, 1/2, 1/3 and so on: none is zero and no two are the same.
  for (int field = 0; field <= analysis::kLastInputField; ++field) form.age_values[field] = 1.0 / (field + 1);
  form.field_entered.set();
  return form;
}

void UseLabels(const LabelFile& file, std::string_view input) {
  // Labels with a fault go no further. They have still been through CheckSaving(), which both
  // callers run first.
  if (analysis::FindLabelFault(file.labels)) return;
  // The answers follow from the input's hash, so the input needs no bytes of its own for them.
  const analysis::AgeForm form = FilledForm(std::hash<std::string_view>()(input));
  // Layout and results must come from the same options, since the slots of one are filled from the
  // other.
  const analysis::FormLayout layout = BuildFormLayout(file.labels, form.options);
  const auto results = ComputeAge(form.inputs(), form.options, file.constants);
  const std::string report = AgeReport(form, file);
  for (const analysis::Slot& slot : layout.right.slots) {
    const std::string text = FieldText(slot.field, form, results);
    // Lower-case letters are not allowed, so "nan" and "inf" fail, while an exponent such as
    // 1.5E-3 passes.
    Check(text.find_first_not_of(" 0123456789.+-E") == std::string::npos, "a result is a number or blank");
  }
  Check(report.ends_with('\f'), "the report is a whole page");

  test::TestPc pc;
  ui::Console console(pc.machine());
  // The screens are drawn for their own sake: they have to finish, and their text is not compared.
  analysis::ShowAgeScreen(console, file.labels);
  analysis::ShowConstants(console, file.constants);
  ShowLeftPage(console, file.labels, layout.left, form);
  ShowRightPage(console, file.labels, layout.right, results);
}

void CheckSaving(const LabelFile& file) {
  // This also fails when the saved bytes do not load at all, since an empty result equals no file.
  Check(records::DecodeLabelFile(EncodeLabelFile(file)) == file, "saved labels load as they were");
}

void RunLabelFile(std::string_view input) {
  const auto file = records::DecodeLabelFile(platform::BytesOf(input));
  if (!file) return;
  CheckSaving(*file);
  UseLabels(*file, input);
}

void RunLabelsText(std::string_view text) {
  // The text holds labels without constants, so those of the starter lab complete the file. They
  // are decoded once.
  static const records::AgeConstants constants =
      records::DecodeAgeConstants(platform::BytesOf(test::StarterText(records::kLabelFileName))).value();
  const auto labels = records::ParseLabelsText(text);
  if (!labels) return;
  CheckSaving({*labels, constants});
  UseLabels({*labels, constants}, text);
}

}  // namespace

const Target kLabelFile = {"label_file", RunLabelFile,
                           [] { return Seeds{test::StarterText(records::kLabelFileName)}; }};
const Target kLabelsText = {"labels_text", RunLabelsText,
                            [] { return Seeds{test::StarterText(records::kLabelsTextName)}; }};

}  // namespace ostrabel::fuzz
