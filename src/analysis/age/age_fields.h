// The numbered fields of the age form: the language in which the label file names inputs and results.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "analysis/age/age_formulas.h"

namespace ostrabel::analysis {

inline constexpr int kIdentifierField = 0;
inline constexpr int kLastOptionField = 4;
inline constexpr int kLastInputField = 40;
inline constexpr int kAgeErrorField = 58;
inline constexpr int kLastResultField = 79;

/// What the operator has typed into the form.
struct AgeForm {
  std::string sample_identifier = std::string(11, ' ');
  AgeOptions options;
  std::array<double, kLastInputField + 1> age_values{};
  std::bitset<kLastInputField + 1> field_entered;

  /// For the fields 1 to 4.
  [[nodiscard]] bool option(int field) const;
  void SetOption(int field, bool answer);

  [[nodiscard]] AgeInputs inputs() const;
};

/// The characters that the label leaves for a field. A large number may take up to 10.
[[nodiscard]] int FieldWidth(int field);

/// A field's value as it is shown and printed. Blanks for a result that there is not, or a dose rate of 0.
[[nodiscard]] std::string FieldText(int field, const AgeForm& form, const std::optional<AgeResults>& results);

}  // namespace ostrabel::analysis
