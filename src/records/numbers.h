// Rounding, and the texts in which screens, reports and logs show numbers.
#pragma once

#include <string>
#include <string_view>

namespace ostrabel::records {

/// The largest number that a 16-bit field of a record holds.
inline constexpr int kMaxInt16 = 32767;

/// The nearest integer, ties to even. Beyond the range of `int` it is the nearest end; NaN gives 0.
[[nodiscard]] int Round(double x);

/// The integer towards zero, with the same care at the ends.
[[nodiscard]] int Trunc(double x);

/// `x` to 1..18 significant digits. Here alone, halves round away from zero.
[[nodiscard]] double RoundSignificant(double x, int digits);

/// `x` as a four-byte real holds it; 0 when it is too large for one.
[[nodiscard]] double SinglePrecision(double x);

[[nodiscard]] double PowerOfTen(int exponent);

[[nodiscard]] std::string IntToStr(long long n);
[[nodiscard]] std::string NumberWithSuffix(int n, std::string_view suffix);

/// `x` with `decimals` decimals, right-aligned in `width` characters or as many more as it needs.
[[nodiscard]] std::string FormatFixed(double x, int width, int decimals);

/// A sign or blank, one digit, the point, as many decimals as `width` has room for (1 to 17), "E", a sign and
/// four exponent digits: " 1.235E+0004" in width 12.
[[nodiscard]] std::string FormatScientific(double x, int width);

/// The compact notations of FormatReal.
enum class RealFormat {
  kOneDigit = 0,     ///< 2E3
  kTwoDecimals = 1,  ///< 12.35; as kOneDigit above 32767
  kThreeDigits = 2,  ///< 1.23E4; four decimals below 10
  kWidth6 = 6,       ///< 1.23E4
  kWidth7 = 7,       ///< 1.235E4
};

/// In every format, a number above 9E9 or below 0.0001 in size reads like "1.2E10", "-3.4E-5" or "0.0".
[[nodiscard]] std::string FormatReal(double x, RealFormat format);

/// As FormatReal, but such a number is just "9E9" or "0.0". Run texts and logs use this form.
[[nodiscard]] std::string FormatRealBounded(double x, RealFormat format);

struct AxisScale {
  double max = 1;
  int ticks = 10;  ///< the number of intervals
  bool operator==(const AxisScale&) const = default;
};

/// The round axis maximum that holds `max`.
[[nodiscard]] AxisScale ChooseAxisScale(double max);

/// The reading of the vacuum gauge, 0 to 2000, from its analog status byte.
[[nodiscard]] int PressureFromGauge(int gauge_byte);

/// Degrees C, 0 to 250, from the analog status byte of that temperature.
[[nodiscard]] int TemTempFromByte(int temperature_byte);

}  // namespace ostrabel::records
