/*
 * Rounds numbers and writes them in the short notations of screens and logs, and converts gauge
 * bytes and axis limits. FormatReal and FormatRealBounded call each other: the first handles the
 * plain range from 0.0001 to 9E9 and passes zero, infinities and NaN to the second, which returns
 * only plain numbers to the first, so the calls end. Most texts are built from a mantissa and an
 * exponent that ToDecimal reads out of fmt's own scientific output. No state is kept between
 * calls.
 */
#include "records/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "records/text.h"

namespace ostrabel::records {
namespace {

constexpr double kLargestPlain = 9e9;
constexpr double kSmallestPlain = 0.0001;

int Saturate(double whole) {
  // Converting a double outside the range of `int` is undefined, so it is clamped first. NaN would
  // pass through the clamp and is caught before it.
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

struct Decimal {
  std::string mantissa;
  int exponent = 0;
};

// A finite number as "d.ddd" and a power of ten. Rounding 9.99 up carries into the exponent.
Decimal ToDecimal(double x, int decimals) {
  // The test against 0 also turns a negative zero into a plain one, so no "-0" is shown.
  const std::string text = fmt::format("{:.{}e}", x == 0 ? 0.0 : x, decimals);
  const std::size_t e = text.find('e');
  return {text.substr(0, e), std::stoi(text.substr(e + 1))};
}

std::string Compact(const Decimal& number) { return fmt::format("{}E{}", number.mantissa, number.exponent); }

bool IsPlain(double x) { return std::abs(x) >= kSmallestPlain && std::abs(x) <= kLargestPlain; }

std::string OneDigit(double x) {
  // The exponent is taken after rounding: 96 becomes 100, so the exponent is 2 and 0.96 rounds to
  // 1, giving "1E2". With the exponent of 96 itself it would read "10E1".
  const int exponent = ToDecimal(RoundSignificant(x, 1), 0).exponent;
  return fmt::format("{}E{}", Round(x / PowerOfTen(exponent)), exponent);
}

// Three significant digits: the hundredfold size is divided down to at most 999 before it is rounded, so
// that 99.92 reads 1.00E2.
std::string ThreeDigits(double x) {
  double hundreds = std::abs(x) * 100;
  int exponent = 0;
  // FormatReal comes here only for sizes above 9.999, so the loop runs at least once and leaves
  // more than 99.9. Rounding then gives exactly three digits: 12345 ends at 123.45 with exponent 4
  // and reads "1.23E4".
  while (hundreds > 999) {
    hundreds /= 10;
    ++exponent;
  }
  std::string digits = IntToStr(Round(hundreds));
  digits.insert(1, ".");
  return fmt::format("{}{}E{}", x < 0 ? "-" : "", digits, exponent);
}

// The exponent is that of the number to 16 digits, and takes its room from the mantissa; a minus sign is
// extra. Rounding the mantissa up keeps the exponent: 99996 reads 10.000E4 in width 7.
std::string InWidth(double x, int width) {
  constexpr int kDigitsAfterThePoint = 15;
  const Decimal number = ToDecimal(std::abs(x), kDigitsAfterThePoint);
  const std::string exponent = fmt::format("E{}", number.exponent);
  const int mantissa_width = width - static_cast<int>(exponent.size());
  // The 2 is for the leading digit and the point. In width 7, "E4" leaves 5 characters and so 3
  // decimals.
  const std::string mantissa = FormatFixed(std::stod(number.mantissa), 0, mantissa_width - 2);
  return PadLeft(fmt::format("{}{}{}", x < 0 ? "-" : "", mantissa, exponent), width);
}

}  // namespace

int Round(double x) { return Saturate(std::nearbyint(x)); }

int Trunc(double x) { return Saturate(std::trunc(x)); }

double RoundSignificant(double x, int digits) {
  if (!std::isnormal(x)) return 0;
  // `place` is the power of ten of the last digit kept. For 1234 to 2 digits it is 3 - 2 + 1 = 2,
  // so the unit is 100 and 12.34 rounds to 12, giving 1200.
  const int place = static_cast<int>(std::floor(std::log10(std::abs(x)))) - std::clamp(digits, 1, 18) + 1;
  // Whole powers of ten are exact and their reciprocals are not.
  const double unit = PowerOfTen(std::abs(place));
  // Beyond 10^308 the unit is infinite, and dividing or multiplying by it would lose the number.
  if (!std::isfinite(unit)) return x;
  return place >= 0 ? std::round(x / unit) * unit : std::round(x * unit) / unit;
}

double SinglePrecision(double x) {
  // The comparison is false for NaN, which therefore gives 0 too.
  return std::abs(x) <= std::numeric_limits<float>::max() ? static_cast<float>(x) : 0;
}

double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

std::string IntToStr(long long n) { return std::to_string(n); }

std::string NumberWithSuffix(int n, std::string_view suffix) { return IntToStr(n).append(suffix); }

std::string FormatFixed(double x, int width, int decimals) {
  return PadLeft(fmt::format("{:.{}f}", x == 0 ? 0.0 : x, std::max(decimals, 0)), width);
}

std::string FormatScientific(double x, int width) {
  // Sign, digit, point, "E", exponent sign and four exponent digits make 9, so width 12 leaves 3
  // decimals.
  constexpr int kCharactersAroundDecimals = 9;
  // The text of an infinity or NaN has no exponent for ToDecimal to read.
  if (!std::isfinite(x)) return FormatFixed(x, width, 0);
  const Decimal number = ToDecimal(std::abs(x), std::clamp(width - kCharactersAroundDecimals, 1, 17));
  return PadLeft(fmt::format("{}{}E{:+05}", x < 0 ? '-' : ' ', number.mantissa, number.exponent), width);
}

std::string FormatReal(double x, RealFormat format) {
  if (x == 0 || !std::isfinite(x)) return FormatRealBounded(x, format);
  if (!IsPlain(x)) return Compact(ToDecimal(x, 1));
  switch (format) {
    case RealFormat::kOneDigit:
      return OneDigit(x);
    case RealFormat::kTwoDecimals:
      return std::abs(x) > kMaxInt16 ? OneDigit(x) : FormatFixed(x, 0, 2);
    case RealFormat::kThreeDigits:
      return std::abs(x) <= 9.999 ? FormatFixed(x, 0, 4) : ThreeDigits(x);
    case RealFormat::kWidth6:
    case RealFormat::kWidth7:
      break;
  }
  // The values of these two enumerators are the widths themselves.
  return InWidth(x, static_cast<int>(format));
}

std::string FormatRealBounded(double x, RealFormat format) {
  if (IsPlain(x)) return FormatReal(x, format);
  return std::abs(x) > 1 ? "9E9" : "0.0";
}

AxisScale ChooseAxisScale(double max) {
  constexpr AxisScale kRoundScales[] = {{1, 10}, {1.2, 12}, {1.6, 16}, {2, 10}, {3, 12}, {4, 16}, {6, 12}};
  constexpr AxisScale kLargest = {8, 16};
  if (!std::isnormal(max) || max < 0) return {};
  int exponent = 0;
  for (; max > kLargest.max; ++exponent) max /= 10;
  for (; max < kLargest.max / 10; --exponent) max *= 10;
  // The first round maximum above the scaled number is taken: 250 is scaled to 2.5 with exponent
  // 2, which picks 3 with 12 intervals and gives 300. A number equal to an entry moves on to the
  // next, so 2 gives 3.
  const auto* const fit = std::ranges::upper_bound(kRoundScales, max, {}, &AxisScale::max);
  const AxisScale scale = fit == std::end(kRoundScales) ? kLargest : *fit;
  const double unit = PowerOfTen(std::abs(exponent));
  return {exponent >= 0 ? scale.max * unit : scale.max / unit, scale.ticks};
}

int PressureFromGauge(int gauge_byte) {
  // The gauge's curve, in straight pieces over the reciprocal of its reading.
  struct Piece {
    int lowest_byte;
    double origin;
    double slope;
    double pressure;
  };
  constexpr Piece kCurve[] = {{142, 3.9215686275, 9.7772368421, 0},
                              {61, 7.0921985816, 8.2511111111, 31},
                              {25, 16.666666667, 6.3354929577, 110},
                              {12, 40.816326531, 5.7433653846, 263},
                              {5, 86.956521739, 6.3869230769, 528}};
  constexpr int kFullScale = 2000;
  gauge_byte = std::min(gauge_byte, 255);
  // The pieces run from high bytes to low, and the first that fits is used. Byte 61 takes the
  // second: (16.393 - 7.092) x 8.251 + 31 is about 107.7, so 108.
  for (const Piece& piece : kCurve) {
    if (gauge_byte >= piece.lowest_byte) {
      return Round((1000.0 / gauge_byte - piece.origin) * piece.slope + piece.pressure);
    }
  }
  // Bytes below 5 end here, so the division above never meets a zero.
  return kFullScale;
}

int TemTempFromByte(int temperature_byte) {
  return Round(std::clamp(temperature_byte, 0, 255) * 250.0 / 255);
}

}  // namespace ostrabel::records
