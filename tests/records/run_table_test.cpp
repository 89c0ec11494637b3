/*
 * Checks how a curve record is condensed into a run entry with a short text, a bleach tag, a dose
 * and a set of categories, and how runs are then compared and numbered. Records come from the Glow
 * and Shine builders, whose calls add one treatment after another. Bleach treatments pass through
 * a table shared by the entries of a run list, and the slot given there becomes a category of the
 * entry.
 */
#include "records/run_table.h"

#include <gmock/gmock.h>

#include "support/data_files.h"

namespace ostrabel::records {
namespace {

using test::Glow;
using test::Shine;
using enum RunCategory;

TEST(RunEntry, CondensesTheTreatment) {
  const RunCategorySet plain_tl = {kUnbleached, kTl, kNoAlpha};
  const RunCategorySet bleached = {kBleached, BleachSlotCategory(0), kTl, kNoAlpha, kNoGamma};
  const struct {
    test::CurveRun run;
    std::string text;
    // The letter tells whether the bleach came before or after the dose. The time is in minutes up
    // to 99 and in hours where it is longer, as 120 gives A2H. The tag has four places, so 99.7
    // gives B100 without a unit, and 10000 minutes, about 167 hours, stop at A99H.
    std::string tag;
    double dose;
    // A bleached natural without added dose counts as bleached both before and after, since there
    // is no dose to order it by. A background run loses its treatment altogether, so it is not
    // natural even if the record says so.
    RunCategorySet categories;
  } cases[] = {
      {Glow(1).Natural().Beta(125), "N+1.25E1gB", " ", 12.5,
       plain_tl + RunCategorySet{kNatural, kBeta, kNoGamma}},
      {Glow(1).Gamma(50), "5.0000gG", " ", 5, plain_tl + RunCategorySet{kNotNatural, kNoBeta, kGamma}},
      {Glow(1).Alpha(10).Gamma(50), "1.0000Au", " ", 5,
       plain_tl + RunCategorySet{kNotNatural, kNoBeta, kGamma}},
      {Glow(1).Normalization(), "", " ", 0,
       plain_tl + RunCategorySet{kNotNatural, kNoBeta, kNoGamma, kNormalization}},
      {Glow(1).Natural().Beta(9).Background(), "BG", " ", 0,
       plain_tl + RunCategorySet{kNotNatural, kNoBeta, kNoGamma}},
      {Glow(1).Natural().Bleached(30, true), "N", "B30M", 0,
       bleached + RunCategorySet{kNatural, kNoBeta, kBleachedBefore, kBleachedAfter}},
      {Glow(1).Beta(10).Bleached(120, false), "1.0000gB", "A2H", 1,
       bleached + RunCategorySet{kNotNatural, kBeta, kBleachedAfter}},
      {Glow(1).Bleached(99.7, true), "", "B100", 0,
       bleached + RunCategorySet{kNotNatural, kNoBeta, kBleachedBefore}},
      {Glow(1).Bleached(1e4, false), "", "A99H", 0,
       bleached + RunCategorySet{kNotNatural, kNoBeta, kBleachedAfter}},
      {Shine(1, {0, 9, 0, 0}, 41).Regenerative(),
       "",
       " ",
       0,
       {kUnbleached, kOsl, kNotNatural, kNoAlpha, kNoBeta, kNoGamma, kRegenerative, kNormalization}},
  };
  for (const auto& c : cases) {
    // The index comes from the address, which works only while c is a reference into the array and
    // not a copy.
    SCOPED_TRACE(&c - cases);
    // Each case needs an empty table: the expected categories name bleach slot 0, and a table kept
    // from the case before could give another slot.
    BleachTable bleaches;
    const RunEntry entry = BuildRunEntry(c.run.record, bleaches, false);
    EXPECT_EQ(entry.run_type_text, c.text);
    EXPECT_EQ(entry.bleach_tag, c.tag);
    EXPECT_EQ(entry.dose, c.dose);
    EXPECT_EQ(entry.categories, c.categories);
  }
  EXPECT_EQ(BuildRunEntry(test::ShortShine(1, 0).Natural().Beta(50).record, true).run_type_text,
            "N+5.0000g\xE1");
}

TEST(RunEntry, DescribesTheTreatmentInItsOrder) {
  EXPECT_EQ(DescribeTreatment(Glow(1).Natural().record), "N");
  // The bleach is written where it took place, here after the dose, with its 30 minutes as 0.50
  // hours.
  EXPECT_EQ(DescribeTreatment(Glow(1).Natural().Beta(100).Bleached(30, false).record, 'X'),
            "N+100.00Beta (top)+0.50hBL");
  // Without a natural dose the text opens with a blank in place of the N.
  EXPECT_EQ(DescribeTreatment(Glow(1).Alpha(1).Beta(2).Gamma(3).Bleached(60, true).record),
            " 1.00hBL+1.00Alpha+2.00Beta+3.00Gamma");
  EXPECT_EQ(DescribeTreatment(Glow(1).Beta(2).Background().record), "Background        ");
}

TEST(BleachTable, GivesEqualTreatmentsOneSlotAndSharesTheLast) {
  BleachTable table;
  EXPECT_EQ(EnterBleachTreatment(table, 30, "UV cuts"), 0);
  // Time and text together make the key, so the same 30 minutes under another text take a new
  // slot.
  EXPECT_EQ(EnterBleachTreatment(table, 30, "sun"), 1);
  EXPECT_EQ(EnterBleachTreatment(table, 30, "UV cuts"), 0);
  // Slots 0 and 1 are taken, so each time up to 15 lands in the slot of its own number. Times 16
  // and 17 both go to slot 15, and the later overwrites the earlier.
  for (int slot = 2; slot < 18; ++slot)
    EXPECT_EQ(EnterBleachTreatment(table, slot, "sun"), std::min(slot, 15));
  EXPECT_EQ(table[15].time, 17);
}

TEST(SelectionId, SortsAndMatchesMeasurementConditions) {
  const SelectionId to_300 = SelectionIdOf(Glow(1).LastPoint(60).record);
  const SelectionId to_400 = SelectionIdOf(Glow(1).LastPoint(80).record);
  const SelectionId shine = SelectionIdOf(Shine(1, {9, 0, 0, 1}).record);
  const SelectionId longer = SelectionIdOf(Shine(1, {1, 0, 0, 4}).BackgroundRate(20).record);
  EXPECT_EQ(shine.power, 128);
  EXPECT_EQ(CompareSelectionIds(to_400, to_300), 100);
  // The last time base is compared before the first: 1 - 4 = -3, although the first groups, 9 and
  // 1, would order the two the other way.
  EXPECT_EQ(CompareSelectionIds(shine, longer), -3);
  // 350 lies between the end temperatures 300 and 400 and so parts them, while 250 lies below
  // both.
  EXPECT_FALSE(SameSelectionId(to_300, to_400, kSameSideOf350C));
  EXPECT_TRUE(SameSelectionId(to_300, to_400, kSameSideOf250C | kSameSampleTemperature | kSameHeatingRate));
  // Only the conditions named in the mask count, so different points and background rates do no
  // harm here.
  EXPECT_TRUE(SameSelectionId(shine, longer, kSameKind | kSamePower | kSameSampleTemperature));
  EXPECT_FALSE(SameSelectionId(shine, longer, kSameTimeBases));
  EXPECT_FALSE(SameSelectionId(shine, longer, kSameBackground));
  EXPECT_FALSE(SameSelectionId(shine, to_300, kSameKind));
}

TEST(RunTable, NumbersTheMeasurementsAlone) {
  RunTable runs;
  std::vector<int> numbers;
  for (const bool measurement : {false, true, false, true, true}) {
    numbers.push_back(
        runs.Append((measurement ? Glow(1) : Glow(1).Background()).record).subtracted_record_no);
  }
  // A background run repeats the number of the last measurement before it, or -1 when there has
  // been none.
  EXPECT_THAT(numbers, ::testing::ElementsAre(-1, 0, 0, 1, 2));
  EXPECT_EQ(runs.SubtractedCount(), 3);
}

}  // namespace
}  // namespace ostrabel::records
