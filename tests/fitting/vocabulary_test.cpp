/*
 * Pins the tables that turn the numeric codes of functions, statuses, methods and error models
 * into names, parameter counts and verdicts. Codes just outside a table have to give an empty
 * name.
 */
#include "fitting/vocabulary.h"

#include <gtest/gtest.h>

#include <set>

namespace ostrabel::fitting {
namespace {

TEST(Vocabulary, FunctionCodesGiveTheirFamilyAndParameterCount) {
  const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): in the order that a case reads.
    int code;
    std::string_view name;
    int parameters;
  } cases[] = {{1, "Linear", 2},
               {4, "Cubic", 4},
               {9, "Lin. + sat. exp.", 4},
               {16, "Polynomial ", 1},
               {30, "Polynomial ", 15},
               {34, "User def. funct.", 3},
               {55, "Exponential dec.", 15},
               {63, "Correction table", 0},
               {3, "", 0},
               {31, "", 0},
               {47, "", 0},
               {56, "", 0},
               {-1, "", 0}};
  // The polynomial codes show the rule for a family: 16 has one parameter and 30 has fifteen, the
  // code less 15. Codes that belong to no family give an empty name and a count of 0.
  for (const auto& [code, name, parameters] : cases) {
    EXPECT_EQ(FunctionTypeName(FunctionType{code}), name) << code;
    EXPECT_EQ(ParameterCount(FunctionType{code}), parameters) << code;
  }
}

TEST(Vocabulary, EveryStatusIsEitherFatalOrAccepted) {
  // The set holds magnitudes; the statuses themselves are zero or negative, hence the minus sign
  // in the loop.
  const std::set fatal{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 22};
  for (int code = 0; code <= 22; ++code) {
    EXPECT_EQ(IsFatal(FitStatus{-code}), fatal.contains(code)) << code;
    EXPECT_NE(IsAccepted(FitStatus{-code}), fatal.contains(code)) << code;
  }
}

TEST(Vocabulary, NamesReachTheEndsOfTheirTablesAndNoFurther) {
  EXPECT_EQ(FitStatusMessage(FitStatus::kTooFewTestDoses), "Not enough test dose points for SAR method");
  EXPECT_EQ(FitMethodName(FitMethod::kAlphaEfficiency), "Alpha eff: a-val");
  EXPECT_EQ(ErrorModelName(ErrorModel::kRefittedVariance), "Fixed* %V");
  // One step beyond the last status, -22, and one on the wrong side of zero.
  EXPECT_EQ(FitStatusMessage(FitStatus{-23}), "");
  EXPECT_EQ(FitStatusMessage(FitStatus{1}), "");
  EXPECT_EQ(FitMethodName(FitMethod{11}), "");
}

}  // namespace
}  // namespace ostrabel::fitting
