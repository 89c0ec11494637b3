/*
 * Translates between the field numbers of the age form and the members that the age is computed
 * from and reported in. Tables pair the numbers with pointers to members: AgeForm::inputs() walks
 * one of them to fill an AgeInputs, and FieldText() picks a result through another. FieldText()
 * leaves numbers to NumberText(), which settles sign, decimals and width, while FieldWidth() gives
 * the normal width, for numbers and blanks alike.
 */
#include "analysis/age/age_fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "records/numbers.h"

namespace ostrabel::analysis {
namespace {

constexpr int kSupralinearityField = 7;
constexpr int kLastDoseRateField = 56;
constexpr int kFirstVarianceField = 59;
constexpr int kLastVarianceField = 69;
constexpr int kWideField = 10;

// The position is the field number minus 1, so the order here decides which option each of the
// fields 1 to 4 stands for.
constexpr bool AgeOptions::*kOptions[] = {&AgeOptions::beta_tld, &AgeOptions::gamma_tld,
                                          &AgeOptions::separate_u_th_counts, &AgeOptions::gamma_from_sample};

template <typename Values>
struct Field {
  int number;
  double Values::*value;
};

using In = AgeInputs;
// AgeForm::inputs() goes through this table from end to end, so a gap in the numbers, such as 24,
// does no harm.
constexpr Field<In> kInputs[] = {
    {5, &In::equivalent_dose},
    {6, &In::equivalent_dose_error},
    {7, &In::supralinearity},
    {8, &In::supralinearity_error},
    {9, &In::a_value},
    {10, &In::a_value_error},
    {11, &In::count_rate},
    {12, &In::u_count_rate},
    {13, &In::th_count_rate},
    {14, &In::count_added},
    {15, &In::count_taken_off},
    {16, &In::water},
    {17, &In::saturation},
    {18, &In::saturation_error},
    {19, &In::beta_factor},
    {20, &In::k2o},
    {21, &In::beta_tld},
    {22, &In::beta_tld_error},
    {23, &In::cosmic},
    {25, &In::rock_fraction},
    {26, &In::soil_water},
    {27, &In::soil_count_rate},
    {28, &In::soil_count_added},
    {29, &In::soil_count_half_taken_off},
    {30, &In::rock_count_rate},
    {31, &In::soil_k2o},
    {32, &In::rock_k2o},
    {33, &In::soil_u_count_rate},
    {34, &In::soil_th_count_rate},
    {35, &In::rock_u_count_rate},
    {36, &In::rock_th_count_rate},
    {37, &In::gamma_tld},
    {38, &In::gamma_tld_error},
};

using Out = AgeResults;
// FieldText() subtracts the first number and uses the rest as an index, so that field 57 is found
// at index 16. The numbers must therefore run on without a gap or a swap.
constexpr Field<Out> kResults[] = {
    {41, &Out::total},
    {42, &Out::alpha},
    {43, &Out::beta},
    {44, &Out::gamma},
    {45, &Out::alpha_share},
    {46, &Out::beta_share},
    {47, &Out::gamma_share},
    {48, &Out::alpha_u},
    {49, &Out::beta_u},
    {50, &Out::gamma_u},
    {51, &Out::alpha_th},
    {52, &Out::beta_th},
    {53, &Out::gamma_th},
    {54, &Out::beta_k},
    {55, &Out::gamma_k},
    {56, &Out::cosmic},
    {57, &Out::age},
    {58, &Out::age_error},
    {59, &Out::random_variance},
    {60, &Out::systematic_variance},
    {61, &Out::dose_variance},
    {62, &Out::dose_rate_variance},
    {63, &Out::rock_variance},
    {64, &Out::calibration_variance},
    {65, &Out::spare_variance},
    {66, &Out::th_u_variance},
    {67, &Out::count_variance},
    {68, &Out::water_variance},
    {69, &Out::overall_variance},
    {70, &Out::beta_u_th_share},
    {71, &Out::gamma_u_th_share},
    {72, &Out::beta_k_share},
    {73, &Out::gamma_k_share},
    {74, &Out::net_count_rate},
    {75, &Out::soil_net_count_rate},
    {76, &Out::weighted_soil_water},
    {77, &Out::weighted_soil_count_rate},
    {78, &Out::weighted_rock_count_rate},
    {79, &Out::mixture_k2o},
};

/// The errors enter the age only squared, and the fields 24, 39 and 40 not at all: their signs tell nothing.
/// Every other value is shown with the sign that the age is computed with, so that a mistyped minus or a
/// negative dose rate or age cannot pass for a positive one.
constexpr int kUnsignedFields[] = {6, 8, 10, 18, 22, 24, 38, 39, 40, kAgeErrorField};

std::string NumberText(int field, double signed_value) {
  const double value = std::ranges::find(kUnsignedFields, field) == std::end(kUnsignedFields)
                           ? signed_value
                           : std::abs(signed_value);
  // A negative supralinearity keeps its sign here and so counts as less than 1: -250 gets three
  // decimals, where another field would give it two.
  const double size = field == kSupralinearityField ? value : std::abs(value);
  const int decimals = size < 1 ? 3 : size < 1000 ? 2 : 1;
  const std::string text =
      records::FormatFixed(value, size < 10000 ? FieldWidth(field) : kWideField, decimals);
  // With one decimal, 123456789 needs 11 characters, more than the widest number field, so it
  // comes out as 1.23E+08, padded to 10.
  return text.size() <= kWideField ? text : fmt::format("{:{}.2E}", value, kWideField);
}

}  // namespace

bool AgeForm::option(int field) const { return options.*kOptions[field - 1]; }

void AgeForm::SetOption(int field, bool answer) { options.*kOptions[field - 1] = answer; }

AgeInputs AgeForm::inputs() const {
  AgeInputs inputs;
  // The value is taken whether or not field_entered is set. A field left alone passes on the 0
  // that age_values starts with.
  for (const auto& field : kInputs) inputs.*field.value = age_values[field.number];
  return inputs;
}

int FieldWidth(int field) {
  if (field == kIdentifierField) return 18;
  if (field <= kLastOptionField) return 1;
  return field == 5 || field == 7 || field == 9 || field == 57 ? kWideField : 7;
}

std::string FieldText(int field, const AgeForm& form, const std::optional<AgeResults>& results) {
  if (field == kIdentifierField) return form.sample_identifier;
  if (field <= kLastOptionField) return form.option(field) ? "Y" : "N";
  if (field <= kLastInputField) return NumberText(field, form.age_values[field]);

  const double value = results ? *results.*kResults[field - kResults[0].number].value : 0;
  // Up to field 56 a zero turns into blanks of the field's own width, which keeps the rest of the
  // line in place. From 57 on, a computed zero is shown as a number.
  if (!results || (value == 0 && field <= kLastDoseRateField)) return std::string(FieldWidth(field), ' ');
  const bool is_variance = field >= kFirstVarianceField && field <= kLastVarianceField;
  // The root turns the squared percentage back into a plain one: a variance of 25 is shown as 5.
  return NumberText(field, is_variance ? std::sqrt(value) : value);
}

}  // namespace ostrabel::analysis
