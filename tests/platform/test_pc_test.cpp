/*
 * Tests the test support itself: TestPc runs a program given to Start while the test plays its
 * operator with calls such as Press, Await and Click. The clock is simulated, so hours pass
 * without real waiting. Finish returns the program's exit code, and an operator call reports a
 * program that fails or never shows the awaited text by throwing.
 */
#include "support/test_pc.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

#include "platform/program_stop.h"

namespace ostrabel::platform {
namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

Key ReadKey(Machine& machine) {
  while (!machine.keyboard().KeyWaiting()) machine.Wait(WakeOn::kInput);
  return *machine.keyboard().Take();
}

TEST(ScriptedOperator, SeesAMessageDuringADelayButKeepsItsKeysForTheNextWait) {
  test::TestPc pc;
  Machine& machine = pc.machine();
  std::vector<Key> keys;
  pc.Start([&] {
    ReadKey(machine);
    machine.Wait(WakeOn::kInput, 1s);
    machine.text().Write("Heating");
    machine.Sound(440, 2s);
    machine.text().Clear();
    // Keys typed as soon as "Heating" appeared, during the sound, would be lost here; they have to
    // arrive at the next wait.
    machine.keyboard().Flush();
    while (keys.size() < 5) keys.push_back(ReadKey(machine));
  });

  // Space answers the first ReadKey and is not recorded. The clock then ends at 3 s: 1 s of
  // waiting without a key and 2 s of sound.
  EXPECT_EQ(pc.Press("Space").Answer("Heating", R"("a b" PgUp Ctrl-V)").Finish(), 0);
  EXPECT_EQ(keys, (std::vector<Key>{{'a'}, {' '}, {'b'}, {0, ScanCode::kPageUp}, {'\x16'}}));
  EXPECT_EQ(pc.tones(), std::vector{440});
  EXPECT_EQ(machine.clock().Now(), 3s);
}

TEST(ScriptedOperator, SitsThroughANightOfShortWaits) {
  test::TestPc pc;
  Machine& machine = pc.machine();
  pc.Start([&] {
    while (machine.clock().Now() < 16h) machine.Wait(WakeOn::kInput, machine.clock().Now() + 50ms);
    machine.text().Write("Done");
    ReadKey(machine);
  });

  pc.Await("Done").LetTimePass(75s);
  // The loop takes 16 h / 50 ms = 1,152,000 waits. From a start at 09:30:00, 16 h and 75 s lead
  // past midnight to 01:31:15, so the date must move on as well.
  const CalendarTime time = machine.clock().Calendar();
  EXPECT_EQ(time.date, std::chrono::year{2026} / 3 / 15);
  EXPECT_EQ(std::tuple(time.hour, time.minute, time.second), std::tuple(1, 31, 15));
  pc.Press("Enter").Finish();
}

TEST(ScriptedOperator, FailsWithAPictureAndUnwindsTheProgram) {
  for (const bool timed : {false, true}) {
    test::TestPc pc;
    Machine& machine = pc.machine();
    const auto held = std::make_shared<int>();
    pc.Start([&] {
      const auto holder = held;  // NOLINT(performance-unnecessary-copy-initialization): held by the stack.
      machine.text().Write("\xC9 Dose");
      for (;;) machine.Wait(WakeOn::kInput, timed ? std::optional(machine.clock().Now() + 1h) : std::nullopt);
    });
    EXPECT_THAT([&] { pc.Await("Age"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("\"Age\""), HasSubstr("╔ Dose"))));
    // The copy on the program's stack is gone, so the failure unwound it, whether it waited
    // without a deadline or hour by hour.
    EXPECT_EQ(held.use_count(), 1);
  }
}

TEST(ScriptedOperator, LearnsHowEachProgramEnded) {
  test::TestPc pc;
  EXPECT_EQ(pc.Start([] { throw ProgramStop::Halt(2); }).Finish(), 2);
  EXPECT_THROW(pc.Press("x"), std::runtime_error);
  // Any index is out of range for an empty string, so the key makes the program throw, and Press
  // passes the exception on.
  pc.Start([&] { (void)std::string().at(ReadKey(pc.machine()).character); });
  EXPECT_THROW(pc.Press("x"), std::out_of_range);
}

TEST(ScriptedOperator, NeverResumesAProgramThatOutlivesItsTest) {
  const auto held = std::make_shared<int>();
  {
    test::TestPc pc;
    pc.Start([&] {
      const auto holder = held;  // NOLINT(performance-unnecessary-copy-initialization): held by the stack.
      ReadKey(pc.machine());
    });
  }
  // Here the program is abandoned in its wait and not unwound, so its copy stays alive.
  EXPECT_EQ(held.use_count(), 2);
}

TEST(ScriptedOperator, ClicksAtTheNearestPlaceInTheRangeAndLetsGo) {
  test::TestPc pc({.mouse = true});
  Mouse& mouse = pc.machine().mouse();
  pc.Start([&] {
    mouse.SetRange({.x_min = 80, .x_max = 80, .y_min = 16, .y_max = 64});
    while (!mouse.ClickWaiting() || mouse.IsDown(MouseButton::kRight)) pc.machine().Wait(WakeOn::kInput);
  });

  pc.Click(5, 60, MouseButton::kRight).Finish();
  const Click click = mouse.TakeClick().value();
  // Column 60 lies right of the range, whose only x is 80, so the click lands in column 80 / 8 + 1
  // = 11. Row 5 is y = 32, inside the range, and stays.
  EXPECT_EQ(std::tuple(click.button, click.row(), click.col()), std::tuple(MouseButton::kRight, 5, 11));
  EXPECT_FALSE(mouse.ClickWaiting());
}

TEST(ScriptedOperator, GivesWayToAFunction) {
  test::TestPc pc;
  const auto person = [](Machine& machine, Pause&) { machine.keyboard().Push({7}); };
  // The function takes the operator's part: it pushes key code 7, which the program reads and
  // returns as its exit code.
  EXPECT_EQ(pc.RunWith(person, [&] { throw ProgramStop::Halt(ReadKey(pc.machine()).character); }), 7);
}

}  // namespace
}  // namespace ostrabel::platform
