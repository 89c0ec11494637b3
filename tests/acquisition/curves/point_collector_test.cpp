/*
 * Feeds numbered count lines to a collector and checks the curve it builds from them: gaps filled,
 * missing points listed, damaged lines judged and raw points summed. Send transfers after every
 * line, so a gap is already bridged when a replacement for it arrives.
 */
#include "acquisition/curves/point_collector.h"

#include <gmock/gmock.h>

namespace ostrabel::acquisition {
namespace {

using reader::ReaderState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Point n counts 10 n + 5 on the first detector, and twice that on the second.
void Send(PointCollector& collector, std::initializer_list<int> points, bool decoded = true) {
  const ReaderState state = collector.form().osl ? ReaderState::kOslShine : ReaderState::kRamp;
  for (const int n : points) {
    collector.TakeLine({.counts = {10.0 * n + 5, 20.0 * n + 10}, .point_number = n, .state = state}, decoded);
    collector.TransferNewPoints();
  }
}

std::vector<double> Points(const PointCollector& collector, int counter = 0) {
  return {collector.curve(counter).begin(), collector.curve(counter).begin() + collector.last_point() + 1};
}

TEST(PointCollector, BridgesGapsAndALostTailUntilThePointsAreFetched) {
  PointCollector collector({.counters = 2});
  Send(collector, {1, 3, 6});
  collector.TakeTail(7);
  collector.TransferNewPoints();
  // Of the two points lost between 3 and 6, point 4 repeats 35 and point 5 gets the mean (35 + 65)
  // / 2 = 50. The lost tail repeats 65.
  EXPECT_THAT(Points(collector), ElementsAre(0, 15, 25, 35, 35, 50, 65, 65));
  EXPECT_THAT(collector.MissingPoints(), ElementsAre(0, 2, 4, 5, 7));

  collector.Replace(4, {44, 88});
  EXPECT_THAT(Points(collector, 1), ElementsAre(0, 30, 50, 70, 88, 100, 130, 130));
}

TEST(PointCollector, ALostFirstChannelIsZeroAndAloneNotAskedFor) {
  PointCollector collector({.osl = true});
  Send(collector, {2, 3});
  EXPECT_THAT(Points(collector), ElementsAre(0, 0, 25, 35));
  EXPECT_THAT(collector.MissingPoints(), IsEmpty());
}

TEST(PointCollector, TakesOnlyLinesOfTheCurveAndADamagedOneOnlyInItsTurn) {
  PointCollector collector({});
  collector.TakeLine({.counts = {7}, .point_number = 40, .state = ReaderState::kStage}, true);
  Send(collector, {0, 1});
  // After point 1 the damaged 5 is out of turn and dropped, while the damaged 2 is the next one
  // due and counts.
  Send(collector, {5, 2}, false);
  collector.TakeTail(100);
  Send(collector, {120});
  EXPECT_THAT(Points(collector), ElementsAre(1205, 15, 25)) << "a point beyond the curve counts as point 0";
}

TEST(PointCollector, SumsRawPointsAndStopsAtTheLastPointOfTheCurve) {
  PointCollector collector({.osl = true, .raw_per_point = 4});
  Send(collector, {1, 2, 3, 4, 5, 7, 8, 9});
  // Raw 1 to 4 give 15 + 25 + 35 + 45 = 120. Raw 5 to 8, with 6 bridged as 65, give 280. Raw 9
  // only begins a third point and is left out.
  EXPECT_THAT(Points(collector), ElementsAre(0, 120, 280));
  collector.Replace(6, {0});
  // The bridged 65 is taken out again: 120 + 280 - 65 = 335.
  EXPECT_EQ(collector.Sum(0), 335);

  Send(collector, {kMaxRawPoints});
  EXPECT_EQ(collector.last_point(), 99);
  // Point 99 ends with raw point 4 * 99 = 396.
  EXPECT_EQ(collector.MissingPoints().back(), 396);
}

}  // namespace
}  // namespace ostrabel::acquisition
