/*
 * Computes ages from a completely filled form and checks the numbers, the printed report and the
 * layout of the screen against each other. FullForm supplies the inputs and StarterLabels the
 * texts. The label file carries the same constants that ComputeAge is given, so the report and the
 * direct calculation must arrive at the same values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/age/age_report.h"
#include "analysis/age/form_layout.h"
#include "records/text.h"
#include "support/starter_lab.h"

namespace ostrabel::analysis {
namespace {

using testing::HasSubstr;

constexpr records::AgeConstants kConstants{1.5, 1.25, 1.14, 1700, 110, 90, 1800, 80, 140, 68, 20};

// Takes only the labels from the installed file and puts kConstants beside them, so the expected
// numbers do not depend on the constants stored there.
records::LabelFile StarterLabels() {
  test::TestPc pc;
  test::InstallStarterLab(pc);
  return {records::DecodeLabelFile(pc.ReadBytes("VESDRA.LBL")).value().labels, kConstants};
}

/// Every input typed. Bits 0 to 3 of `options` answer the four options.
AgeForm FullForm(int options) {
  AgeForm form{.age_values = {0,    0,    0,     0,     0,     1500, 60, 50,  10,  0.1, 0.01, 0.8, 0.3,
                              0.5,  0.04, 0.008, 0.2,   0.8,   0.2,  1,  2,   200, 10,  15,   0,   0.1,
                              0.25, 0.6,  0.03,  0.012, 0.416, 1.5,  1,  0.2, 0.4, 0.1, 0.25, 110, 7}};
  form.field_entered.set();
  // Options count from 1 but bits from 0: a value of 5 switches on options 1 and 3.
  for (int option = 0; option < 4; ++option) form.SetOption(option + 1, (options >> option & 1) != 0);
  return form;
}

TEST(Age, AgreesWithAnIndependentCalculationUnderEverySetOfOptions) {
  // The index is the bit pattern given to FullForm. Option 4 has no effect while option 2 is on,
  // so rows 2 and 10 are equal, as are 3 and 11, 6 and 14, 7 and 15.
  const std::pair<double, double> expected[] = {
      {3913.3727, 358.00570}, {3985.1449, 334.73935}, {3846.5233, 325.29814}, {3915.8427, 323.43514},
      {4017.1038, 365.17951}, {4096.7345, 342.67600}, {3895.6827, 326.56110}, {3970.5275, 326.80038},
      {3589.2515, 326.95169}, {3649.5355, 305.63774}, {3846.5233, 325.29814}, {3915.8427, 323.43514},
      {3701.5599, 335.26123}, {3769.0668, 314.08090}, {3895.6827, 326.56110}, {3970.5275, 326.80038},
  };
  for (int options = 0; options < 16; ++options) {
    const AgeForm form = FullForm(options);
    const AgeResults results = ComputeAge(form.inputs(), form.options, kConstants).value();
    EXPECT_NEAR(results.age, expected[options].first, 1e-4) << options;
    EXPECT_NEAR(results.age_error, expected[options].second, 1e-5) << options;
  }
}

TEST(Age, AZeroWithoutAnErrorIsNormalButAnUndefinedQuotientGivesNoResult) {
  // Zeroing 9 together with 10, or 7 together with 8, still gives an age. Field 5 goes to 0 while
  // its error, field 6, keeps 60, and that leaves no result.
  const struct {
    std::vector<int> zeroed;
    bool has_result;
  } cases[] = {{{9, 10}, true}, {{7, 8}, true}, {{5}, false}, {{9, 19, 37}, false}};
  for (const auto& c : cases) {
    AgeForm form = FullForm(3);
    for (const int field : c.zeroed) form.age_values[field] = 0;
    EXPECT_EQ(ComputeAge(form.inputs(), form.options, kConstants).has_value(), c.has_result) << c.zeroed[0];
  }
}

TEST(Age, TheReportHoldsEveryFieldOfTheScreenUnderEverySetOfOptions) {
  const records::LabelFile file = StarterLabels();
  for (int options = 0; options < 16; ++options) {
    const AgeForm form = FullForm(options);
    const auto results = ComputeAge(form.inputs(), form.options, kConstants);
    const FormLayout layout = BuildFormLayout(file.labels, form.options);
    const std::string report = AgeReport(form, file);
    for (const FormPage& page : {layout.left, layout.right}) {
      EXPECT_LE(page.lines.size(), platform::kRows);
      for (const Slot& slot : page.slots) {
        if (slot.field < kHeaderSlots) continue;
        EXPECT_THAT(report, HasSubstr(FieldText(slot.field, form, results))) << options << ' ' << slot.field;
      }
    }
    EXPECT_EQ(records::Contains(report, "SOIL AND ROCK DATA"), form.options.gamma_tld);
  }
}

TEST(Age, ShowsTheErrorsAsMagnitudesAndEveryOtherValueWithTheSignThatItIsComputedWith) {
  AgeForm form = FullForm(0);
  // Field 5 holds 1500 and field 7 held 50. With -3050 their sum turns from 1550 to -1550, so the
  // age is row 0 of the expected table with its sign reversed, while its error stays 358.01.
  form.age_values[7] = -3050;
  // An error enters the age only squared.
  form.age_values[6] = -60;
  EXPECT_THAT(AgeReport(form, StarterLabels()), HasSubstr("Age (years)    -3913.4 +-  358.01"));

  form.age_values[16] = -0.2;
  const std::pair<int, std::string_view> fields[] = {{6, "  60.00"}, {7, " -3050.000"}, {16, " -0.200"}};
  for (const auto& [field, text] : fields) EXPECT_EQ(FieldText(field, form, std::nullopt), text) << field;
}

TEST(Age, LabelsWithAMisplacedFieldAreRefused) {
  const records::Labels good = StarterLabels().labels;
  // The untouched labels have to pass first, or the refusals below would prove nothing.
  EXPECT_EQ(FindLabelFault(good), std::nullopt);
  const struct {
    int entry, place, column, field;
  } cases[] = {{4, 0, 19, 99}, {4, 0, 19, 57}, {41, 0, 14, 5}, {4, 1, 38, 6},  {4, 1, 10, 6},
               {4, 3, 33, 6},  {4, 0, -99, 5}, {1, 0, 22, 2},  {41, 1, 31, 58}};
  for (const auto& c : cases) {
    // Each case starts from a fresh copy, so a refusal can come only from its own change.
    records::Labels labels = good;
    labels.entries[c.entry].field_column[c.place] = c.column;
    labels.entries[c.entry].field_number[c.place] = c.field;
    EXPECT_NE(FindLabelFault(labels), std::nullopt) << c.entry << ' ' << c.column << ' ' << c.field;
  }
}

}  // namespace
}  // namespace ostrabel::analysis
