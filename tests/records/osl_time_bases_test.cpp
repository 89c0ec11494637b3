/*
 * Checks how four groups of channels, of 0.01, 0.1, 1 and 10 seconds each, fill a curve of at most
 * 99 channels. A background rate is spread over such a curve and must be recovered from it, also
 * through the encoded bytes. The planner goes the other way, from wanted windows to channels, and
 * its points are put back into a group to see that the total time agrees.
 */
#include "records/osl_time_bases.h"

#include <gmock/gmock.h>

namespace ostrabel::records {
namespace {

using ::testing::ElementsAre;

TEST(OslTimeBases, PointsBeyondChannel99AreDropped) {
  const OslTimeBaseGroup group = {.points = {50, 60, 10, 5}};
  // 50 and 60 points would pass 99, so the second group is cut to 49. The groups after it get the
  // empty range 100 to 99, whose first channel lies behind its last.
  EXPECT_THAT(TimeBaseChannelRanges(group), ElementsAre(ChannelRange{1, 50}, ChannelRange{51, 99},
                                                        ChannelRange{100, 99}, ChannelRange{100, 99}));
  EXPECT_EQ(group.TotalPoints(), 99);
  // 50 channels of 0.01 s and 49 of 0.1 s make 0.5 + 4.9 s.
  EXPECT_EQ(group.TotalSeconds(), 5.4);
  EXPECT_EQ(group.ChannelEndSeconds(52), 0.7);
  EXPECT_EQ(BuildOslBackgroundCurve(group, 200)[99], 20);
}

TEST(OslTimeBases, ABackgroundCurveGivesItsRateBack) {
  OslTimeBaseGroup group = {.points = {0, 20, 10, 0}};
  Curve curve = BuildOslBackgroundCurve(group, 200);
  // A channel holds rate times length: 200 per second gives 20 in 0.1 s and 200 in 1 s. Channel 0
  // and those past the last point stay empty.
  EXPECT_THAT((std::array{curve[0], curve[20], curve[21], curve[30], curve[31]}),
              ElementsAre(0, 20, 200, 200, 0));
  EXPECT_EQ(StoreMeasuredBackground(group, curve, false), 200);
  // The rate is stored in tenths, high byte first: 7 * 256 + 208 = 2000, which is 200.0 per
  // second.
  EXPECT_THAT(EncodeOslTimeBaseGroup(group), ElementsAre(0, 20, 10, 0, 0, 7, 208, 0));

  curve[30] = 6000;
  EXPECT_EQ(StoreMeasuredBackground(group, curve, true), 6000);
  EXPECT_THAT(EncodeOslTimeBaseGroup(group), ElementsAre(0, 20, 10, 0, 0, 234, 96, 0))
      << "a curve record keeps a measured rate up to what its two bytes hold";
  // 9000 per second would be 90000 tenths, so the stored value stops at 65535.
  curve[30] = 9000;
  StoreMeasuredBackground(group, curve, true);
  EXPECT_EQ(group.background_tenths, 65535);
  group.set_background_rate(6000);
  EXPECT_EQ(group.background_tenths, 32767) << "a rate for a signed word must not wrap";
  // A group without points has no time to divide by, and so gives no rate at all instead of zero.
  EXPECT_EQ(MeasuredBackgroundRate({}, curve, true), std::nullopt);
}

TEST(PlanOslTimeBases, PutsTheWindowsOnChannels) {
  const struct {
    ShineWindows wanted;
    TimeBasePoints points;
    // The third range is what remains after the background window. In the first case 60 channels
    // of 0.1 s end at 6 s, so channel 85 begins at 30 s, channel 93 ends at 39 s, and 94 is left
    // over.
    WindowChannels channels;
    // A window past the shine is cut to it, as 4 to 9 becomes 4 to 5. A reversed or empty one
    // still gets a channel, and the background is moved behind the luminescence: 2 to 1 and 0 to 0
    // become 2 to 2.1 and 2.1 to 2.2.
    ShineWindows snapped;
  } cases[] = {
      {{{0, 1}, {30, 39}, 40}, {0, 60, 34, 0}, {{1, 10}, {85, 93}, {94, 94}}, {{0, 1}, {30, 39}, 40}},
      {{{0.05, 1}, {4, 9}, 5}, {10, 49, 0, 0}, {{6, 19}, {50, 59}, {}}, {{0.05, 1}, {4, 5}, 5}},
      {{{0, 1.04}, {62, 100}, 100}, {0, 20, 68, 3}, {{1, 10}, {81, 91}, {}}, {{0, 1}, {62, 100}, 100}},
      {{{2, 1}, {0, 0}, 5}, {0, 50, 0, 0}, {{21, 21}, {22, 22}, {23, 50}}, {{2, 2.1}, {2.1, 2.2}, 5}},
      // A limit midway between two channel ends goes to the earlier one, as 2.15 lies below itself as a real.
      {{{2.15, 3}, {4, 5}, 5}, {10, 49, 0, 0}, {{31, 39}, {50, 59}, {}}, {{2.1, 3}, {4, 5}, 5}},
      // The shine is not rounded first, and so the plan covers it all.
      {{{0, 1}, {30, 39}, 71.1037},
       {0, 22, 69, 0},
       {{1, 10}, {51, 59}, {60, 91}},
       {{0, 1}, {30.2, 39.2}, 71.2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wanted.luminescence.start << " " << c.wanted.shine_time);
    const OslTimeBasePlan plan = PlanOslTimeBases(c.wanted);
    EXPECT_TRUE(plan.ok);
    EXPECT_EQ(plan.points, c.points);
    EXPECT_EQ(plan.channels, c.channels);
    EXPECT_EQ(plan.windows, c.snapped);
  }
}

TEST(PlanOslTimeBases, NeverAcceptsAPlanThatTheReaderCannotTake) {
  EXPECT_FALSE(PlanOslTimeBases({{0, 1}, {30, 39}, 729.1}).ok);
  EXPECT_FALSE(PlanOslTimeBases({{0, 1}, {30, 39}, 1e30}).ok);
  EXPECT_FALSE(PlanOslTimeBases({{0, 1}, {39.9, 40}, 40}).ok) << "the background window holds no channel";
  for (int tenths = 20; tenths < 9000; ++tenths) {
    // Dividing a whole number keeps each time the double nearest to its decimal; adding 0.1
    // repeatedly would drift and upset the exact comparison below.
    const double time = tenths / 10.0;
    const OslTimeBasePlan plan = PlanOslTimeBases({{0, 0.1}, {1, time}, time});
    // Up to 700 s a plan must be found; above that a refusal is allowed, but an accepted plan must
    // still last exactly the wanted time.
    ASSERT_TRUE(plan.ok || time > 700) << time;
    if (plan.ok) {
      ASSERT_EQ(OslTimeBaseGroup{plan.points}.TotalSeconds(), time);
    }
  }
}

}  // namespace
}  // namespace ostrabel::records
