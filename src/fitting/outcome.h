// How a step of the solver ended.
#pragma once

#include <string_view>

#include "fitting/vocabulary.h"

namespace ostrabel::fitting {

struct [[nodiscard]] Outcome {
  constexpr Outcome(FitStatus code = FitStatus::kOk, std::string_view detail = {})
      : status(code), message(detail) {}

  [[nodiscard]] bool failed() const { return IsFatal(status); }

  /// This outcome, or the warning of an earlier step when this one has nothing to report.
  [[nodiscard]] Outcome Or(Outcome earlier) const { return status == FitStatus::kOk ? earlier : *this; }

  /// This outcome, unless it is that warning.
  [[nodiscard]] Outcome Without(FitStatus warning) const { return status == warning ? Outcome{} : *this; }

  FitStatus status;
  std::string_view message;
};

/// The value of a step that can fail; it means nothing when the step did.
template <typename T>
struct [[nodiscard]] Attempt {
  Outcome outcome;
  T value{};
};

/// The ways in which a problem is ill-conditioned. The texts go to screens and logs exactly as they are.
namespace failure {

constexpr Outcome IllConditioned(std::string_view detail) { return {FitStatus::kIllConditioned, detail}; }

inline constexpr Outcome kTooBig = IllConditioned("numeric value too big; ");
inline constexpr Outcome kTooManyParameters = IllConditioned("too many parameters?; ");
inline constexpr Outcome kNoSolution = IllConditioned("solution doesn't exist; ");
inline constexpr Outcome kNoRegeneratedSolution = IllConditioned("problem has no solution; ");
inline constexpr Outcome kNotIncreasing = IllConditioned("function not increasing; ");
inline constexpr Outcome kNotIncreasingAtZero = IllConditioned("function not increasing at 0; ");
inline constexpr Outcome kNotIncreasingAtDose = IllConditioned("function not increasing at ED; ");
inline constexpr Outcome kNotSaturating = IllConditioned("function not increasing or not saturating; ");
inline constexpr Outcome kBadAtZero = IllConditioned("function is negative or not increasing at 0; ");
inline constexpr Outcome kParallelCurves = IllConditioned("functions not increasing at intercept; ");
inline constexpr Outcome kNoRootBelowZero = IllConditioned("no acceptable real solutions; ");
inline constexpr Outcome kNoRootAboveZero = IllConditioned("no accaptable real solutions; ");
inline constexpr Outcome kNotRealRoot = IllConditioned("not real root; ");
inline constexpr Outcome kNoRootsInRange = IllConditioned("no roots in expected range; ");
inline constexpr Outcome kNoRootInBracket = IllConditioned("no root in expected range; ");
inline constexpr Outcome kNoError = IllConditioned("can't compute error; ");

}  // namespace failure
}  // namespace ostrabel::fitting
