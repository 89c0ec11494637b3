/*
 * Works the simulated interface card as a measuring program would: it sets the card up, starts a
 * ramp, then polls status bits and reads the counter. Waiting moves the machine's simulated clock,
 * so minutes of waiting can be tested. The fixture turns one ramp into a Curve, which the tests
 * compare with the sample model or with ramps given in a script.
 */
#include <gmock/gmock.h>

#include "support/simulated_bench.h"

namespace ostrabel::simulator {
namespace {

using namespace std::chrono_literals;
using reader::CardStatus;
using testing::ElementsAre;

struct CardTest : testing::Test {
  struct Curve {
    bool background = false;
    std::vector<double> counts;
  };

  // Tells whether the bit came up within ten simulated minutes; the second function passed to
  // WaitUntil ends the wait.
  bool Await(CardStatus bit) {
    const platform::Instant limit = pc.machine().clock().Now() + 10min;
    return card.WaitUntil([&] { return card.InterfaceStatusBit(bit); },
                          [&] { return pc.machine().clock().Now() > limit; });
  }

  void SetUpRamp() {
    card.Reset();
    card.SetMode(0);
    card.SetXDac(0);
  }

  /// Like the take-data mode it reads 100 points at most.
  Curve TakeRamp(platform::Duration lateness = {}) {
    EXPECT_TRUE(Await(CardStatus::kRampRunning));
    // The kind of ramp is read at its start, while the status bit still belongs to this ramp.
    Curve curve{.background = !card.InterfaceStatusBit(CardStatus::kSignalRamp)};
    const auto take = [&] {
      pc.machine().Delay(lateness);
      if (!card.InterfaceStatusBit(CardStatus::kRampRunning)) return true;
      // After 100 points the counter is left unread, but the loop goes on until the ramp ends, so
      // the next TakeRamp does not begin in the middle of this one.
      if (card.InterfaceStatusBit(CardStatus::kPointReady) && curve.counts.size() < 100) {
        curve.counts.push_back(card.ReadInterfaceCounter());
      }
      return false;
    };
    // Nothing limits this wait, so it ends only when the card drops its ramp bit.
    card.WaitUntil(take, [] { return false; });
    return curve;
  }

  // Gives -1 when no point comes in time, which no real count can be.
  double Count() { return Await(CardStatus::kPointReady) ? card.ReadInterfaceCounter() : -1; }

  test::ReaderBench pc{records::SystemType::kModular};
  // Refers into pc, which must stay declared before it because members are initialised in that
  // order.
  reader::InterfaceCard& card = pc.instruments.card;
};

TEST_F(CardTest, FollowsAGlowWithItsBackgroundWhenLeftToItself) {
  for (int disk = 0; disk < 2; ++disk) {
    SetUpRamp();
    // Without the ramp generator no ramp may start, however long the program waits.
    EXPECT_FALSE(Await(CardStatus::kRampRunning));
    card.SetRampGenerator(true);
    const Curve glow = TakeRamp();
    card.SetXDac(0);
    const Curve background = TakeRamp();
    EXPECT_TRUE(!glow.background && background.background);
    EXPECT_GT(glow.counts.at(67), 20 * background.counts.at(67));
    EXPECT_GT(background.counts.at(99), 1000);
  }
  pc.parameters.ramp_mode = records::RampMode::kExternalSingle;
  // In this mode the ramp comes without SetRampGenerator being called.
  SetUpRamp();
  EXPECT_EQ(TakeRamp().counts.size(), 100u);
}

TEST_F(CardTest, PlaysGivenRampsToAProgramThatPollsLate) {
  // The three ramps try a count that needs more than 16 bits, more points than TakeRamp reads, and
  // a ramp without points, which must still begin and end.
  pc.card().script().ramps = {{true, {5, 256, 0x10000}}, {false, std::vector(120, 7)}, {false, {}}};
  std::vector<Curve> curves;
  for (int ramp = 0; ramp < 3; ++ramp) {
    SetUpRamp();
    card.SetRampGenerator(true);
    curves.push_back(TakeRamp(1min));
  }
  EXPECT_TRUE(curves[0].background);
  // The counter reads twice the scripted value, so 5 gives 10 and 0x10000 gives 0x20000.
  EXPECT_THAT(curves[0].counts, ElementsAre(10, 512, 0x20000));
  EXPECT_EQ(curves[1].counts, std::vector(100, 14.0));
  EXPECT_THAT(curves[2].counts, testing::IsEmpty());
}

TEST_F(CardTest, CountsTheBackgroundOnAnEmptyPlateAndShinesOnAFreshDisk) {
  card.SetLedCurrent(25);
  card.ConfigureCounting(3);
  EXPECT_NEAR(Count(), 200, 60);
  // The clock began at zero, so the single count accounts for the whole 10 s; 200 counts are then
  // 20 per second.
  EXPECT_EQ(pc.machine().clock().Now(), 10s);
  card.LedsOff();

  SetUpRamp();
  card.SetLedCurrent(25);
  card.ConfigureCounting(2);
  const double first = Count();
  // The first count has its own statement because the order of two calls within one division is
  // not fixed.
  EXPECT_NEAR(Count() / first, std::exp(-0.3), 0.02);
}

}  // namespace
}  // namespace ostrabel::simulator
