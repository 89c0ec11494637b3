// The function and the error model that the operator has chosen to fit with.
#pragma once

#include <string>

#include "fitting/vocabulary.h"

namespace ostrabel::analysis {

struct FitChoice {
  fitting::FunctionType function = fitting::FunctionType::kLinear;
  fitting::ErrorModel error_model = fitting::ErrorModel::kEqual;
  /// The fraction that the fixed error models are given.
  double relative_error = 1;
  /// Of the correction curve of the additive single-aliquot method. None makes it a line.
  int decay_terms = 1;

  [[nodiscard]] fitting::FunctionType decay_function() const;
};

/// "3dg Polynomial  (5.0% Fixed %E) ", padded to fill the top of the options window.
[[nodiscard]] std::string FormatFitDescription(const FitChoice& choice, bool with_decay);

}  // namespace ostrabel::analysis
