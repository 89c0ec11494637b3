/*
 * Packs, prints and parses calendar dates, and corrects a value for radioactive decay between two
 * of them. Parsing splits the text at its dashes and hands month and year to helpers that return
 * nothing on bad input, so one bad part rejects the whole date. The decay correction works on both
 * dates as fractional years.
 */
#include "records/dates.h"

#include <fmt/core.h>

#include <cmath>

#include "records/text.h"

namespace ostrabel::records {
namespace {

constexpr int kFirstYear = 1950;
constexpr int kLastYear = 2049;

std::optional<int> ParseMonth(std::string_view name) {
  for (int month = 1; month <= 12; ++month) {
    if (EqualIgnoringCase(name, MonthName(month))) return month;
  }
  return std::nullopt;
}

std::optional<int> ParseYear(std::string_view text) {
  std::optional<int> year = StrToWord(text);
  // Two-digit years are split at the end of the range: 49 becomes 2049 and 50 becomes 1950.
  if (year && *year < 100) *year += *year <= kLastYear % 100 ? 2000 : 1900;
  // An empty optional compares less than any number, so a failed parse also ends as nothing here.
  return year >= kFirstYear && year <= kLastYear ? year : std::nullopt;
}

}  // namespace

PackedDate PackDate(std::chrono::year_month_day date) {
  return PackDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                  static_cast<int>(static_cast<unsigned>(date.day())));
}

std::string_view MonthName(int month) {
  constexpr std::string_view kNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
  // Month 3 takes the three characters from index 6, "Mar". The view stays valid after the return
  // because it points into a string literal.
  return month >= 1 && month <= 12 ? kNames.substr(3 * (month - 1), 3) : "???";
}

std::string FormatPackedDate(PackedDate date) {
  return fmt::format("{:2}-{}-{}", date.day(), MonthName(date.month()), date.year());
}

std::string FormatShortDate(PackedDate date) {
  return fmt::format("{:2}-{}-{:02}", date.day(), MonthName(date.month()), date.year() % 100);
}

std::string TimeString(std::chrono::seconds since_midnight) {
  const std::chrono::hh_mm_ss time(since_midnight);
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

std::optional<PackedDate> ParseDate(std::string_view text) {
  const std::size_t first_dash = text.find('-');
  const std::size_t second_dash = first_dash + 4;
  // In "12-Mar-99" the dashes are at 2 and 6. Text without a dash gives npos, which is above 2, so
  // it is rejected before any substring is taken.
  if (first_dash > 2 || text.rfind('-') != second_dash) return std::nullopt;
  const std::optional<int> day = StrToWord(text.substr(0, first_dash));
  const std::optional<int> month = ParseMonth(text.substr(first_dash + 1, 3));
  const std::optional<int> year = ParseYear(text.substr(second_dash + 1));
  if (!day || *day < 1 || *day > 31 || !month || !year) return std::nullopt;
  return PackDate(*year, *month, *day);
}

double PackedDateToYears(PackedDate date) {
  // Each month counts as a twelfth of a year, so 1 July 2000 gives 100.5.
  return (date.year() - 1900) + (date.month() - 1) / 12.0 + (date.day() - 1) / 365.2425;
}

double DecayCorrect(double value, double half_life, PackedDate calibrated, PackedDate irradiated) {
  if (half_life <= 0 || calibrated.is_none() || irradiated.is_none()) return value;
  // With a half-life of 2 years, a value of 100 irradiated 4 years after calibration becomes 100 x
  // 2^-2 = 25. An irradiation before the calibration raises the value instead.
  const double decayed =
      value * std::exp2((PackedDateToYears(calibrated) - PackedDateToYears(irradiated)) / half_life);
  // A very short half-life can push the power to infinity; the uncorrected value is returned then.
  return std::isfinite(decayed) ? decayed : value;
}

}  // namespace ostrabel::records
