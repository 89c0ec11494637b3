/*
 * Turns the codes of methods, error models, function types and statuses into names and properties
 * by table lookup. A function type is first traced to its row in `kFunctionFamilies`, and its
 * order is the distance from that row's code. Statuses go through one table that holds both the
 * message and the verdict, so the two cannot drift apart. Codes outside the tables fall back to an
 * empty row and are not an error.
 */
#include "fitting/vocabulary.h"

#include <algorithm>

namespace ostrabel::fitting {
namespace {

// With the codes 16, 32 and 48 as bases, these limits end the families at 30, 46 and 55, so that
// none runs into the next.
constexpr int kHighestDegree = 14;
constexpr int kMostDecayTerms = 7;

// Indexed by the value of `FitMethod`, so the order here must follow the enum.
constexpr std::array<std::string_view, 11> kMethodNames{
    "",
    "Test a fit",
    "Additive",
    "Total bleach",
    "Partial bleach",
    "Regenerative",
    "Reg/Add - slide",
    "F/SGlow ceramic",
    "Single aliquot",
    "OSL decay corr.",
    "Alpha eff: a-val",
};

constexpr std::array<std::string_view, 7> kErrorModelNames{
    "Equal Errs", "Arbt. Errs", "Calc. Errs", "Fixed %E", "Fixed %V", "Fixed* %E", "Fixed* %V",
};

enum class Verdict { kUnknown, kAccepted, kFatal };

struct StatusRow {
  std::string_view message;
  // The default matters: a status outside the table gets it, and is then neither fatal nor
  // accepted.
  Verdict verdict = Verdict::kUnknown;
};

// Indexed by the negated status.
constexpr std::array<StatusRow, 23> kStatuses{{
    {"O.K.", Verdict::kAccepted},
    {"Input control data error", Verdict::kFatal},
    {"Invalid error value", Verdict::kFatal},
    {"Invalid signal value - zero or negative", Verdict::kFatal},
    {"Insufficient data for error evaluation", Verdict::kFatal},
    {"Unknown function type", Verdict::kFatal},
    {"Invalid number of function parameters", Verdict::kFatal},
    {"Invalid covariance matrix elements", Verdict::kFatal},
    {"Cannot find minimum of Chi-square", Verdict::kFatal},
    {"Cannot fit function with initial parameters", Verdict::kFatal},
    {"Fitting problem is ill-conditioned:", Verdict::kFatal},
    {"Warning: unsuccessful inversion of matrix by SVD", Verdict::kAccepted},
    {"Warning: unsuccessful minimum finding", Verdict::kAccepted},
    {"Warning: cannot make covariance matrix", Verdict::kAccepted},
    {"Warning: unsuccessful initial fit", Verdict::kAccepted},
    {"Warning: unsuccessful root finding", Verdict::kAccepted},
    {"Too many data points", Verdict::kFatal},
    {"Error during inversion of matrix", Verdict::kFatal},
    {"Warning: numeric value too big", Verdict::kAccepted},
    {"Method removed for testing purposes", Verdict::kAccepted},
    {"Warning: method does not converge", Verdict::kAccepted},
    {"Solution not available", Verdict::kAccepted},
    {"Not enough test dose points for SAR method", Verdict::kFatal},
}};

// Both bounds are checked because the index comes straight from an enum that may hold any number,
// such as one cast from an order.
template <typename Row, std::size_t kSize>
Row RowOrEmpty(const std::array<Row, kSize>& table, int index) {
  return index >= 0 && index < std::ssize(table) ? table[index] : Row{};
}

StatusRow RowOf(FitStatus status) { return RowOrEmpty(kStatuses, -static_cast<int>(status)); }

int HighestOrder(FunctionType family) {
  if (family == FunctionType::kPolynomial || family == FunctionType::kUserFunction) return kHighestDegree;
  return family == FunctionType::kExponentialDecay ? kMostDecayTerms : 0;
}

// A family without orders spans its own code only. Code 18 is a polynomial, as it lies in 16..30;
// 31 belongs to no family.
bool IsMember(FunctionType type, FunctionType family) {
  return type >= family && type <= WithOrder(family, HighestOrder(family));
}

const FunctionFamily& RowOf(FunctionType type) {
  const auto* row = std::ranges::find_if(
      kFunctionFamilies, [type](const FunctionFamily& family) { return IsMember(type, family.code); });
  // The front row is kNone, so a gap in the codes, such as 5, is treated as no function.
  return row == kFunctionFamilies.end() ? kFunctionFamilies.front() : *row;
}

}  // namespace

FunctionType FamilyOf(FunctionType type) { return RowOf(type).code; }

int OrderOf(FunctionType type) {
  const FunctionType family = FamilyOf(type);
  // Without the test for kNone, an unknown code such as 5 would be reported as having order 5.
  return family == FunctionType::kNone ? 0 : static_cast<int>(type) - static_cast<int>(family);
}

int ParameterCount(FunctionType type) {
  const FunctionFamily& family = RowOf(type);
  // Each decay term brings an amplitude and a rate, each polynomial degree one coefficient. Code
  // 50 has 1 + 2 * 2 = 5 parameters, code 18 has 1 + 1 * 2 = 3.
  const int per_order = family.code == FunctionType::kExponentialDecay ? 2 : 1;
  return family.parameter_count + per_order * OrderOf(type);
}

bool IsPolynomial(FunctionType type) {
  return type == FunctionType::kLinear || type == FunctionType::kQuadratic || type == FunctionType::kCubic ||
         IsMember(type, FunctionType::kPolynomial);
}

bool IsLine(FunctionType type) {
  return type == FunctionType::kLinear || type == WithOrder(FunctionType::kPolynomial, 1);
}

bool IsSaturating(FunctionType type) {
  return type == FunctionType::kSaturatingExp || type == FunctionType::kLinearPlusSaturatingExp;
}

bool IsUserFunction(FunctionType type) { return IsMember(type, FunctionType::kUserFunction); }

bool IsDecay(FunctionType type) { return IsMember(type, FunctionType::kExponentialDecay); }

bool IsFatal(FitStatus status) { return RowOf(status).verdict == Verdict::kFatal; }

bool IsAccepted(FitStatus status) { return RowOf(status).verdict == Verdict::kAccepted; }

std::string_view FitMethodName(FitMethod method) {
  return RowOrEmpty(kMethodNames, static_cast<int>(method));
}

std::string_view ErrorModelName(ErrorModel model) {
  return RowOrEmpty(kErrorModelNames, static_cast<int>(model));
}

// All orders of a family share one name; a caller that wants to show the degree must add it from
// `OrderOf`.
std::string_view FunctionTypeName(FunctionType type) { return RowOf(type).name; }

std::string_view FitStatusMessage(FitStatus status) { return RowOf(status).message; }

}  // namespace ostrabel::fitting
