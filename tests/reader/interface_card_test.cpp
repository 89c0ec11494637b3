/*
 * Checks the interface card by the exact order of its register writes, first through direct calls
 * and then through the exerciser, where keys and typed numbers cause the writes. Writes hands out
 * what was written since its last call, so each check covers just the steps before it. Ramps are
 * scripted in the simulated card and collected as time passes.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "reader/card/exerciser.h"
#include "support/simulated_bench.h"

namespace ostrabel::reader {
namespace {

using namespace std::chrono_literals;

struct Card : testing::Test {
  /// The writes since the last call, as hexadecimal register or register:data.
  std::string Writes() {
    std::string text;
    for (; seen < pc.card().writes().size(); ++seen) {
      const auto [address, data] = pc.card().writes()[seen];
      // A write of zero shows the register alone, so "60 " can also be a data register set to 0.
      text += data == 0 ? fmt::format("{:02X} ", address) : fmt::format("{:02X}:{:02X} ", address, data);
    }
    return text;
  }

  test::TestPc& Exercise() {
    return pc.Start([this] { RunInterfaceExerciser(pc.console, card); })
        .Answer("ramp generator option?", "Y");
  }

  test::ReaderBench pc{records::SystemType::kModular};
  // Refers into pc, which must therefore be declared before it.
  InterfaceCard& card = pc.instruments.card;
  std::size_t seen = 0;
};

TEST_F(Card, SetsUpAShine) {
  card.SetSampleTemperature(20);
  card.SetLedCurrent(20);
  card.ConfigureCounting(1);
  card.ConfigureCounting(2);
  card.LedsOff();
  EXPECT_EQ(Writes(), "40:AD 50:0F 60:99 70:09 D1 D2 D9 D4 D7 30 D3 D2 D9 D5 D6 30 D3 D0 ");
}

TEST_F(Card, ExerciserSendsOnlyNumbersInRange) {
  // A spacing past 15 keeps its last hex digit.
  Exercise().Type("X1000\rY4095\rS15\rS21\rMMPRA5\r223\r");
  // Levels are sent as their distance from 4095, low byte first: X1000 gives 3095, or 0C17 in hex,
  // and Y4095 gives 0.
  EXPECT_EQ(Writes(), "40:17 50:0C 60 70 AF A5 B1 B0 81 E0 DF ");
  // S16 and S32 are refused like S0, for their last hex digit is 0 as well.
  pc.Type("X5000\rX-1\rYabc\rS-1\rS0\rS16\rS32\r");
  EXPECT_EQ(Writes(), "");
  pc.Press("T").Answer("Status (LSB first):  0 0 0 1 1 0 0 0", "Enter");
  pc.Press("I E").Finish();
  // Counts all writes since the last call of Writes, which alone moves seen forward.
  EXPECT_EQ(pc.card().writes().size() - seen, 1004u);
}

TEST_F(Card, ExerciserCollectsARamp) {
  pc.card().script().ramps = {{false, std::vector(26, 617)}};
  Exercise().Press("C").LetTimePass(1min);
  // The 26 readings are numbered from 0, so the last is 25, and a count of 617 is shown doubled,
  // as 1234.
  EXPECT_TRUE(pc.ShowsAt(2, 46, "    25  1.234E+0003")) << pc.Picture();
  EXPECT_EQ(Writes(), "40:FF 50:0F E0 F1 F0 40:FF 50:0F ");
}

TEST_F(Card, AKeyEndsTheExercisersWaitForTheCard) {
  pc.card().script().ramps = {{false, std::vector(100, 1)}};
  // Each Space breaks off a ramp of 100 readings before its end, and the card must then be idle.
  Exercise().Press("C Space C").LetTimePass(20s).Press("Space E").Finish();
  EXPECT_FALSE(pc.card().ramp_running());
}

}  // namespace
}  // namespace ostrabel::reader
