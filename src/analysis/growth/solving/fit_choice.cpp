/*
 * Turns the operator's choice of fit into the decay function for the solver and into the line of
 * text that describes it.
 */
#include "analysis/growth/solving/fit_choice.h"

#include <fmt/core.h>

#include "records/text.h"

namespace ostrabel::analysis {

using fitting::FunctionType;

// Zero terms stand for a straight line, not for a missing correction.
FunctionType FitChoice::decay_function() const {
  return decay_terms == 0 ? FunctionType::kLinear : WithOrder(FunctionType::kExponentialDecay, decay_terms);
}

std::string FormatFitDescription(const FitChoice& choice, bool with_decay) {
  constexpr int kWidth = 42;
  std::string text;
  if (FamilyOf(choice.function) == FunctionType::kPolynomial) {
    text = fmt::format("{}dg ", OrderOf(choice.function));
  }
  text += fmt::format("{} (", FunctionTypeName(choice.function));
  // The percentage is shown for this error model alone; relative_error is a fraction, so 0.05
  // reads "5.0%".
  if (choice.error_model == fitting::ErrorModel::kFixedError) {
    text += fmt::format("{:.1f}% ", 100 * choice.relative_error);
  }
  text += fmt::format("{}) ", ErrorModelName(choice.error_model));
  if (with_decay) {
    text += choice.decay_terms == 0 ? "[linear decay]" : fmt::format("[{} exp. decay]", choice.decay_terms);
  }
  return records::PadRight(text, kWidth);
}

}  // namespace ostrabel::analysis
