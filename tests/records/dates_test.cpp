/*
 * Checks how dates are typed, packed into 16 bits and shown, and how a source's dose rate is
 * corrected for decay between two of them.
 */
#include "records/dates.h"

#include <gtest/gtest.h>

namespace ostrabel::records {
namespace {

TEST(PackedDate, HoldsTheYears1950To2049) {
  using namespace std::chrono;
  // The year since 1900 modulo 128 times 512, plus the day times 16, plus the month: 104 * 512 +
  // 15 * 16 + 3 = 53491. That is why 2028 packs its year as 0 again and is still told apart from
  // 1900.
  EXPECT_EQ(PackDate(2004y / March / 15).bits, 53491);
  const std::pair<const char*, const char*> cases[] = {
      {"5-Mar-98", " 5-Mar-1998"}, {"05-MAR-1998", " 5-Mar-1998"}, {"31-dec-27", "31-Dec-2027"},
      {"1-Jan-28", " 1-Jan-2028"}, {"31-Dec-2049", "31-Dec-2049"}, {"1-Jan-50", " 1-Jan-1950"}};
  for (const auto& [typed, shown] : cases) EXPECT_EQ(FormatPackedDate(ParseDate(typed).value()), shown);
  EXPECT_EQ(FormatShortDate(PackDate(2003, 11, 7)), " 7-Nov-03");
  EXPECT_EQ(FormatPackedDate({}), " 0-?\?\?-1900");
  EXPECT_EQ(TimeString(9h + 5min), "09:05:00");
}

TEST(PackedDate, RefusesWhatIsNoDate) {
  // The text anF occurs where the names Jan and Feb are joined, so a plain search through such a
  // string would accept it.
  for (const char* text : {"", "-", "1995-03-17", "31-Foo-98", "32-Jan-98", "0-Jan-98", "1-anF-98", "1-Jan-",
                           "1-Jan-1949", "1-Jan-2050", "1-Jan--5", "1-Jan"}) {
    EXPECT_FALSE(ParseDate(text)) << text;
  }
}

TEST(DecayCorrect, HalvesInOneHalfLifeAndNeedsBothDates) {
  const PackedDate calibrated = PackDate(2026, 1, 1);
  const PackedDate later = PackDate(2031, 7, 1);
  // The dates are 5.5 years apart by the calendar. Dividing the 2007 days by 365.25 would give
  // slightly less and miss the exact half.
  EXPECT_DOUBLE_EQ(DecayCorrect(0.2, 5.5, calibrated, later), 0.1);
  EXPECT_EQ(DecayCorrect(0.2, 0, calibrated, later), 0.2);
  EXPECT_EQ(DecayCorrect(0.2, 5.5, {}, later), 0.2);
  // With the dates the wrong way round the value stays as it is; growing it backwards with so
  // short a half-life would overflow.
  EXPECT_EQ(DecayCorrect(0.2, 1e-9, later, calibrated), 0.2);
}

}  // namespace
}  // namespace ostrabel::records
