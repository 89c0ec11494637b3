// The 16-bit date of the data files, its texts, and the decay of a source between two dates.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrabel::records {

/// Month in bits 0-3, day in bits 4-8, (year - 1900) mod 128 above them; 0 means "none". The day lies above
/// the month, so packed dates do not sort.
struct PackedDate {
  std::uint16_t bits = 0;

  [[nodiscard]] constexpr bool is_none() const { return bits == 0; }
  [[nodiscard]] constexpr int month() const { return bits & 0xF; }
  [[nodiscard]] constexpr int day() const { return (bits >> 4) & 0x1F; }
  /// The year fields 0 to 21 are 2028 to 2049.
  [[nodiscard]] constexpr int year() const {
    const int field = bits >> 9;
    return 1900 + field + (field <= 21 && !is_none() ? 128 : 0);
  }

  bool operator==(const PackedDate&) const = default;
};

[[nodiscard]] constexpr PackedDate PackDate(int year, int month, int day) {
  return {static_cast<std::uint16_t>(((year - 1900) & 0x7F) << 9 | day << 4 | month)};
}
[[nodiscard]] PackedDate PackDate(std::chrono::year_month_day date);

/// "Jan" to "Dec", and "???" for any other number.
[[nodiscard]] std::string_view MonthName(int month);

/// "21-Dec-2026", with a blank before a one-digit day.
[[nodiscard]] std::string FormatPackedDate(PackedDate date);

/// "21-Dec-26", padded in the same way.
[[nodiscard]] std::string FormatShortDate(PackedDate date);

/// "09:05:00".
[[nodiscard]] std::string TimeString(std::chrono::seconds since_midnight);

/// Reads a typed date such as 7-Mar-95 or 17-MAR-1995. Years run from 1950 to 2049, also in two digits.
[[nodiscard]] std::optional<PackedDate> ParseDate(std::string_view text);

/// Years since 1900, a month counting as a twelfth. Published dose rates rest on this reckoning.
[[nodiscard]] double PackedDateToYears(PackedDate date);

/// What is left on the day `irradiated` of a source that gave `value` on the day `calibrated`. Without a
/// positive half-life (in years), or without either date, it is `value` itself.
[[nodiscard]] double DecayCorrect(double value, double half_life, PackedDate calibrated,
                                  PackedDate irradiated);

}  // namespace ostrabel::records
