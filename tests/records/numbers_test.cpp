/*
 * Compares rounding, compact number formats, strict parsing, axis scales and gauge byte conversion
 * with tables of inputs and expected results. The tests call plain functions and share no state,
 * so they can run in any order. Many inputs sit at a tie, a carry or a limit, where a small change
 * of the code would show first.
 */
#include "records/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <tuple>

#include "records/text.h"

namespace ostrabel::records {
namespace {

TEST(Numbers, RoundToEvenWithoutOverflow) {
  const std::pair<double, int> cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
  // A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. What an int cannot hold goes
  // to the nearer limit, and NaN to 0.
  for (const auto& [x, rounded] : cases) EXPECT_EQ(Round(x), rounded) << x;
  EXPECT_EQ(RoundSignificant(0.0456, 2), 0.046);
  // Here a tie goes away from zero, unlike in Round: -250 lies midway between -200 and -300.
  EXPECT_EQ(RoundSignificant(-250, 1), -300);
}

TEST(Numbers, AreWrittenInTheCompactNotations) {
  using enum RealFormat;
  const std::tuple<double, RealFormat, std::string> cases[] = {
      {0, kTwoDecimals, "0.0"},        {2.5e10, kThreeDigits, "2.5E10"}, {-3.4e-5, kOneDigit, "-3.4E-5"},
      {1560, kOneDigit, "2E3"},        {95, kOneDigit, "1E2"},           {0.0234, kOneDigit, "2E-2"},
      {0.1, kOneDigit, "1E-1"},        {12.345, kTwoDecimals, "12.35"},  {40000, kTwoDecimals, "4E4"},
      {9.5, kThreeDigits, "9.5000"},   {10, kThreeDigits, "1.00E1"},     {-12345, kThreeDigits, "-1.23E4"},
      {999, kThreeDigits, "9.99E2"},   {99.92, kThreeDigits, "1.00E2"},  {-999.3, kThreeDigits, "-1.00E3"},
      {12345.678, kWidth7, "1.235E4"}, {12345.678, kWidth6, "1.23E4"},   {-0.01234, kWidth7, "-1.23E-2"},
      {99996, kWidth7, "10.000E4"},    {99999, kWidth6, "10.00E4"},      {0.00099996, kWidth6, "10.0E-4"}};
  // A carry is treated in two ways: 95 to one digit becomes 1E2, but in the width formats the
  // carry stays in the mantissa, so 99996 gives 10.000E4 and not 1.000E5.
  for (const auto& [x, format, text] : cases) EXPECT_EQ(FormatReal(x, format), text);
  EXPECT_EQ(FormatRealBounded(2.5e10, kThreeDigits), "9E9");
  EXPECT_EQ(FormatRealBounded(0.00005, kThreeDigits), "0.0");
  EXPECT_EQ(FormatScientific(12345.678, 12), " 1.235E+0004");
  EXPECT_EQ(FormatScientific(-0.05, 0), "-5.0E-0002");
  EXPECT_EQ(FormatFixed(-0.0, 6, 2), "  0.00");
}

TEST(Numbers, AreReadOnlyWhenTheWholeTextIsOne) {
  EXPECT_EQ(StrToLong(" -12"), -12);
  EXPECT_EQ(StrToWord("$fFfF"), 65535);
  EXPECT_EQ(StrToReal("+.5e1"), 5.0);
  // A blank may lead but not trail, and 2147483648, one above INT_MAX, is refused instead of
  // wrapping.
  for (const char* text : {"", "-", "$", "1x", "1.5", "--1", "2147483648", "12 "})
    EXPECT_FALSE(StrToLong(text)) << text;
  for (const char* text : {"-1", "65536"}) EXPECT_FALSE(StrToWord(text)) << text;
  for (const char* text : {"", ".", "1x", "nan", "inf", "1e999", "+-1", "1 2"})
    EXPECT_FALSE(StrToReal(text)) << text;
}

TEST(AxisScale, IsTheNextRoundValue) {
  const std::pair<double, AxisScale> cases[] = {{80, {80, 16}},     {7.3, {8, 16}},     {0.55, {0.6, 12}},
                                                {0.8, {1, 10}},     {0, {1, 10}},       {100, {120, 12}},
                                                {8000, {8000, 16}}, {INFINITY, {1, 10}}};
  // 80 is kept as it is, while 100 moves up to 120; zero and infinity both fall back to 1.
  for (const auto& [max, scale] : cases) EXPECT_EQ(ChooseAxisScale(max), scale) << max;
}

TEST(AnalogBytes, FollowTheGaugeCurves) {
  const std::pair<int, int> cases[] = {{300, 0},  {141, 31}, {60, 110}, {12, 507},
                                       {5, 1250}, {4, 2000}, {0, 2000}};
  // The pressure falls as the byte rises, and stays at 2000 from byte 4 down.
  for (const auto& [byte, pressure] : cases) EXPECT_EQ(PressureFromGauge(byte), pressure) << byte;
  EXPECT_EQ(TemTempFromByte(128), 125);
  EXPECT_EQ(TemTempFromByte(999), 250);
}

}  // namespace
}  // namespace ostrabel::records
