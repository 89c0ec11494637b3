/*
 * Checks which carousel positions each reader type has and how lists of positions or numbers are
 * read from typed text and written back. The reading is lenient about words and ranges in position
 * lists, but refuses a number list with a value that does not fit.
 */
#include "records/number_lists.h"

#include <gtest/gtest.h>

namespace ostrabel::records {
namespace {

TEST(Positions, TheQX55LeavesOutTheFirstPlaceOfEachPlatter) {
  // Starting from -1 asks for the first position. This type skips 0, 20 and 40, so 39 is followed
  // by 41; at the end of the carousel the result is empty.
  EXPECT_EQ(NextPosition(SystemType::kQX55, -1), 1);
  EXPECT_EQ(NextPosition(SystemType::kQX55, 39), 41);
  EXPECT_EQ(NextPosition(SystemType::kQX80, 39), 40);
  EXPECT_EQ(NextPosition(SystemType::kQX50, 19), std::nullopt);
  // Programs give no sample the places 20 and 40 of the QX55, but the operator may take the reader there.
  const struct {
    SystemType type;
    int position;
    bool carousel;
    // These two differ just for the QX55: its carousel can go to 20 and 40, but they are not valid
    // for a sample. Its place 0 is neither.
    bool valid;
  } cases[] = {{SystemType::kQX50, 0, true, true},   {SystemType::kQX50, 20, false, false},
               {SystemType::kQX55, 0, false, false}, {SystemType::kQX55, 20, true, false},
               {SystemType::kQX55, 40, true, false}, {SystemType::kQX55, 59, true, true},
               {SystemType::kQX80, 40, true, true},  {SystemType::kQX80, 60, false, false},
               {SystemType::kQX40, 0, false, false}, {SystemType::kModular, 0, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsCarouselPosition(c.type, c.position), c.carousel)
        << static_cast<int>(c.type) << " " << c.position;
    EXPECT_EQ(IsValidPosition(c.type, c.position), c.valid) << static_cast<int>(c.type) << " " << c.position;
  }
}

TEST(PositionList, ReplacesTheMarkedPositions) {
  // A text without numbers leaves the old mark on 12. The reversed range 3-1 is empty but still
  // replaces the marks, and numbers above 19 are cut off or dropped, however long they are.
  const std::pair<const char*, const char*> cases[] = {{"disks 1-5, 7 9-10.", "1-5, 7, 9-10"},
                                                       {"none", "12"},
                                                       {"3-1", ""},
                                                       {"1;2", "2"},
                                                       {"18-99999999999", "18-19"},
                                                       {"0,1,2,19,20,70", "0-2, 19"}};
  for (const auto& [typed, shown] : cases) {
    PositionFlags flags{};
    flags[12] = 1;
    // Flags hold different marks. Parsing replaces those of value 1, so the 2 on position 13 must
    // survive each case.
    flags[13] = 2;
    ParsePositionList(typed, flags, SystemType::kQX50);
    EXPECT_EQ(FormatPositionList(flags, SystemType::kQX50), shown);
    EXPECT_EQ(FormatPositionList(flags, SystemType::kQX50, 2), "13");
  }
}

TEST(IntList, EndsAtHOrTwentyEntriesAndNeverWraps) {
  // The H ends the list, so the 30 after it is dropped. The entry before it may be separated by a
  // semicolon.
  EXPECT_EQ(FormatIntList(ParseIntList(" 10,20 ; H, 30").value()), "10, 20, H");
  EXPECT_EQ(ParseIntList("H"), IntList{kEntryH});
  // 25 entries come back as the first 20.
  EXPECT_EQ(ParseIntList(FormatIntList(IntList(25, 7))), IntList(20, 7));
  // 40000 does not fit a signed 16-bit entry, and the whole list is refused instead of storing a
  // wrapped value.
  EXPECT_EQ(ParseIntList("10, 40000"), std::nullopt);
}

}  // namespace
}  // namespace ostrabel::records
