/*
 * Tests how measured runs become the points of a growth curve. A GrowthGrid turns temperatures,
 * channels or disks into indexes, a DataBuffer keeps the intensity of each run at those indexes,
 * and SelectGrowthData picks runs by category, sorts them by dose and tells whether they are
 * enough. The Data helper keeps the run table and the buffer in step, since a run is found in both
 * under the same index.
 */
#include "processing/growth/growth_selection.h"

#include <gmock/gmock.h>

#include "support/data_files.h"

namespace ostrabel::processing {
namespace {

using namespace test;
using enum records::RunCategory;
using testing::ElementsAre;

std::vector<int> Indexes(const GrowthGroup& group) {
  std::vector<int> indexes;
  for (const GrowthMember& member : group.members) indexes.push_back(member.index);
  return indexes;
}

struct Data {
  explicit Data(GrowthGrid grid) : buffer(std::move(grid)) {}

  // The buffer is filled before the run is appended, because runs.size() is then the index the run
  // is about to get.
  void Add(CurveRun run, double intensity) {
    run.Subtracted({1}, [intensity](int) { return intensity; });
    buffer.Store(runs.size(), run.subtracted, run.record.last_point);
    runs.Append(run.record);
  }

  records::RunTable runs;
  files::AliquotTable aliquots;
  DataBuffer buffer;
  // Built before any run is added, so it must refer to the members above and not hold copies of
  // them. It also has to be declared after them.
  GrowthSource source{files::AliquotMode::kMultiple, runs, aliquots, buffer};
};

TEST(GrowthGrid, MapsValuesToIndexesAndBack) {
  const GrowthGrid tl = GrowthGrid::Temperatures();
  // Index 0 starts at 200 C and each index covers 10 C, so 309 C falls in index 10. Values outside
  // are held at 0 and 99.
  EXPECT_THAT((std::array{tl.GetIndexOfValue(100), tl.GetIndexOfValue(309), tl.GetIndexOfValue(5000)}),
              ElementsAre(0, 10, 99));
  EXPECT_FALSE(tl.Overlaps(100, 155));
  EXPECT_TRUE(tl.Overlaps(150, 205));
  EXPECT_EQ(GrowthGrid::Channels().GetValueOfIndex(5), 6);
  const GrowthGrid disks = GrowthGrid::Disks({5, 3, 4});
  EXPECT_THAT((std::array{disks.GetIndexOfValue(3), disks.GetIndexOfValue(9), disks.GetValueOfIndex(2)}),
              ElementsAre(1, -1, 4));
}

TEST(DataBuffer, HoldsBinMeansOrChannelsInSinglePrecisionAndNothingNegative) {
  records::SubtractedRecord record;
  for (int i = 0; i < 100; ++i) record.values[i] = i + 0.1;
  record.values[2] = record.values[42] = -500;

  DataBuffer tl(GrowthGrid::Temperatures());
  tl.Store(3, record, 46);
  // Index 0 is the mean of points 40 and 41. The comparison is exact, so the sum is rounded to
  // single precision before it is halved, as in the buffer.
  EXPECT_EQ(tl.GetDataBufferValue(3, 0), static_cast<float>(40.1F + 41.1) / 2);
  EXPECT_EQ(tl.GetDataBufferValue(3, 1), 0);
  // Point 46 has no partner within the curve, so the last whole pair is 44 and 45.
  EXPECT_EQ(tl.LastIndex(3), 2);
  EXPECT_EQ(tl.GetDataBufferValue(2, 0), DataBuffer::kNoValue);

  DataBuffer osl(GrowthGrid::Channels());
  osl.Store(0, record, 40);
  EXPECT_EQ(osl.GetDataBufferValue(0, 39), 40.1F);
  EXPECT_EQ(osl.GetDataBufferValue(0, 40), DataBuffer::kNoValue);
}

TEST(GrowthSelection, SortsByDoseAndWithinFivePerCentByIntensity) {
  const auto sorted = [](double a, double b, double c) {
    GrowthGroup group{.members = {{0, a, 3}, {1, b, 1}, {2, c, 2}}};
    SortGrowthGroup(group);
    return Indexes(group);
  };
  EXPECT_THAT(sorted(10, 10.2, 9.9), ElementsAre(1, 2, 0));
  // 9.8 and 10.4 are more than five per cent apart, though 10 is close to both. Closeness
  // therefore does not carry over from one pair to the next, and a plain sort with such a
  // comparison would have no defined result.
  EXPECT_THAT(sorted(10, 10.4, 9.8), ElementsAre(2, 1, 0));
}

TEST(GrowthSelection, TakesSelectedRunsThatReachTheIndexAndCountsTheirDoses) {
  Data data(GrowthGrid::Temperatures());
  for (const double time : {200, 0, 100, 300}) data.Add(Glow(1).Natural().Beta(time), 50 + time);
  // Index 10 needs points 60 and 61, so this curve ends too early to count. It would otherwise be
  // a second run without dose.
  data.Add(Glow(1).Natural().LastPoint(50), 50);
  data.Add(Glow(1).Beta(100), 7);
  data.Add(Glow(1).Natural().Bleached(30, false), -7);
  data.runs[3].selected = false;
  const records::RunCategorySet additive = {kNatural, kUnbleached};

  GrowthQuery query = {.index = 10, .parameter_count = 3};
  const GrowthGroups groups = SelectGrowthData(data.source, query, additive, {kNotNatural}, false);
  EXPECT_TRUE(groups.enough);
  EXPECT_THAT(groups.group1.members,
              ElementsAre(GrowthMember{1, 0, 50}, GrowthMember{2, 10, 150}, GrowthMember{0, 20, 250}));
  EXPECT_EQ(groups.group1.max_dose, 20);
  EXPECT_FALSE(SelectGrowthData(data.source, query, additive, {kNotNatural}, true).enough);
  EXPECT_FALSE(SelectGrowthData(data.source, query, additive, {kBleached}, false).enough);
  // Leaves two doses for a curve with three parameters.
  query.deleted_points[2] = true;
  EXPECT_FALSE(SelectGrowthData(data.source, query, additive, {}, false).enough);
}

TEST(GrowthSelection, ARangeEndsWhereTheShortestCurveOfEitherGroupDoes) {
  const struct {
    GrowthGrid grid;
    CurveRun shorter;
    int high;
  } cases[] = {{GrowthGrid::Temperatures(), Glow(1).LastPoint(87), 23},
               {GrowthGrid::Channels(), Shine(1, {0, 40, 0, 0}), 39}};
  for (const auto& [grid, shorter, high] : cases) {
    Data data(grid);
    data.Add(Glow(1).Natural(), 10);
    data.Add(shorter, 10);
    const GrowthGroups groups =
        SelectGrowthData(data.source, {.index = 2, .range_high = 98}, {kNatural}, {kNotNatural}, false);
    EXPECT_EQ(groups.range_high, high);
    // The sum runs from index 2 to the common end, which is high - 1 values of 10. Point 87
    // completes the pair 86 and 87, so the glow reaches index 23. The first group is cut there
    // too, although its own curve is longer.
    EXPECT_EQ(groups.group1.max_intensity, 10 * (high - 1));
    EXPECT_EQ(groups.group2.max_intensity, 10 * (high - 1));
  }
}

}  // namespace
}  // namespace ostrabel::processing
