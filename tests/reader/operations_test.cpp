/*
 * Runs the reader operations against a simulated reader and compares the commands it receives with
 * the expected ones. Operations that wait for a key, a mouse button or a status line are started
 * with Start, driven by typed keys, clicks and passing time, and brought to their end with Finish.
 * Quick ones are called directly. Time is the clock of the simulated machine, so a minute of
 * waiting is just a step of that clock. The script of the reader can silence it or fix the line it
 * sends, which is how the stages of a heating are staged.
 */
#include <gmock/gmock.h>

#include "reader/operations/anneal.h"
#include "reader/operations/carousel.h"
#include "simulator/reader/status_encoder.h"
#include "support/reader_lines.h"

namespace ostrabel::reader {
namespace {

using namespace std::chrono_literals;
using records::SystemType;
using test::ReaderBench;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Waits, SecondsCountFromTheCallAndKeepTheStatusCurrent) {
  ReaderBench pc;
  pc.machine().Delay(10400ms);
  int lines = 0;
  // The start lies between two whole seconds: 10400 ms plus 3 s ends at 13400 ms. Rounding to the
  // reader's own seconds would end at 13000 or 14000 ms instead.
  EXPECT_TRUE(WaitSeconds(pc.link(), 3, {.on_line = [&](bool) { ++lines; }}));
  EXPECT_EQ(pc.machine().clock().Now(), 13400ms);
  EXPECT_EQ(pc.link().status().time, 13);
  EXPECT_EQ(lines, 4);
}

TEST(Waits, AFlushBeforeAHeatingDropsTheTypedKeysAndWaitsOnlyWhileAButtonIsHeld) {
  ReaderBench pc(SystemType::kQX50, {.mouse = true});
  // With the reader silent no status line can end the wait, so what follows depends on the button
  // alone.
  pc.reader().script().silent = true;
  platform::Mouse& mouse = pc.machine().mouse();
  pc.machine().keyboard().Push({'A'});
  FlushAndWait(pc.console, pc.link(), false);
  EXPECT_FALSE(pc.console.KeyWaiting());
  // No button is down, so the call returns without the clock moving at all.
  EXPECT_EQ(pc.machine().clock().Now(), 0ms);

  mouse.HostButton(platform::MouseButton::kLeft, true);
  pc.Start([&] { FlushAndWait(pc.console, pc.link(), false); });
  EXPECT_TRUE(pc.LetTimePass(1min).running());
  mouse.HostButton(platform::MouseButton::kLeft, false);
  pc.Finish();

  // A line from the reader ends the wait as well, and is decoded.
  pc.reader().script().silent = false;
  // The button stays down through this call, so Finish can return only because a line came in. The
  // later time in the status shows that the line was also read.
  mouse.HostButton(platform::MouseButton::kLeft, true);
  const int before = pc.link().status().time;
  pc.Start([&] { FlushAndWait(pc.console, pc.link(), false); }).Finish();
  EXPECT_GT(pc.link().status().time, before);
}

TEST(Carousel, AQX80LowersItsLiftsAndFindsItsPositionBeforeAMove) {
  ReaderBench pc(SystemType::kQX80);
  pc.reader().mechanism().LosePosition();
  std::vector<std::string> texts;
  EXPECT_TRUE(AdvanceTo(pc.link(), 42, {}, [&](std::string_view text) { texts.emplace_back(text); }));
  EXPECT_TRUE(WaitForArrival(pc.link(), 42, {}));
  // The position is known by now, so this move adds nothing but its own J5 to the commands. The T
  // commands and J0 belong to the first move.
  EXPECT_TRUE(JumpTo(pc.link(), 5, {}));
  EXPECT_THAT(pc.Sent(), ElementsAre("T11 ", "T8 ", "T4 ", "T5 ", "J0 ", "A42 ", "J5 "));
  EXPECT_THAT(texts, ElementsAre("Recover pos.", "Advance to 42  "));
}

TEST(Carousel, AQX80IsSentHomeAtTheStartOnlyWhenItIsLost) {
  ReaderBench pc(SystemType::kQX80);
  EXPECT_TRUE(RecoverPositionAtStart(pc.console, pc.link(), {}));
  EXPECT_THAT(pc.Sent(), IsEmpty());
  pc.reader().mechanism().LosePosition();
  EXPECT_TRUE(RecoverPositionAtStart(pc.console, pc.link(), {}));
  EXPECT_THAT(pc.Sent(), ElementsAre("T5 ", "T2 ", "_ "));
  // The one tone is the total of both calls.
  EXPECT_EQ(pc.tones().size(), 1u);
}

TEST(Carousel, ASilentQX80NeverTrapsTheOperator) {
  for (const std::string_view key : {"a", "Esc"}) {
    ReaderBench pc(SystemType::kQX80);
    pc.reader().script().silent = true;
    bool moved = true;
    // The move waits for the reader before it sends anything, which is why the list of commands is
    // still empty after the abort. Without the interrupted callback this wait would have no end.
    pc.Start([&] { moved = JumpTo(pc.link(), 0, {.interrupted = AbortKey(pc.console)}); });
    // Space does not count as an abort key here: a minute later the move is still waiting.
    EXPECT_TRUE(pc.Press("Space").LetTimePass(1min).running());
    pc.Press(key).Finish();
    EXPECT_FALSE(moved);
    EXPECT_THAT(pc.Sent(), IsEmpty());
  }
}

struct Anneal : testing::Test {
  Anneal() {
    // The 40 and the position 2 come back in the expected commands, as L40 in the heating program
    // and as J2 in the return of the carousel.
    pc.parameters.cool_temperature = 40;
    pc.reader().mechanism().PlaceAt(2);
  }

  // Returns the bench so that keys and waits can be chained to the start. The anneal is still
  // running when this returns; a chain has to end it with Finish.
  ReaderBench& Open() {
    pc.Start([this] { AnnealDisk(pc.console, pc.link(), pc.instruments.anneal_settings); });
    return pc;
  }

  ReaderBench pc{SystemType::kQX50, {.mouse = true}};
};

TEST_F(Anneal, HeatsTheDiskAndPutsEverythingBack) {
  // All four entries are refused: disk 20, 501 and 0 degrees and 256 seconds leave disk 0, 500C
  // and 30 sec on the screen.
  Open().Type("D20\rT501\rT0\rM256\r");
  for (const auto text : {"Anneal d(isk #0 ", "Annealing t(emp 500C ", "Annealing tim(e 30 sec "}) {
    EXPECT_TRUE(pc.Shows(text)) << pc.Picture();
  }
  pc.Type("D7\rT400\rM10\rG")
      .Await("Annealing disk 7 purge-on")
      .Await("ramp on    ")
      .Await("400C cooling    ");
  pc.Finish();
  // D7, T400 and M10 turn into A7 and E400 10. The purge goes on before the move and off after G0
  // C0, and the carousel returns last.
  EXPECT_THAT(pc.Sent(),
              ElementsAre("P1 ", "A7 ", "@0 O1 L40 ", "D5 R20 W0 0 E400 10 G1 ", "G0 C0 ", "P0 ", "M J2 "));
}

TEST_F(Anneal, HeatsNoOtherDiskWhenTheMoveEndsElsewhere) {
  // The carousel of a QX50 has no such position.
  pc.instruments.anneal_settings.disk = 30;
  // Disk 30 is put straight into the settings, since the form would refuse it. After the failed
  // move there is no heating program and no G1, just the purge going off again.
  Open().Press("G").Finish();
  EXPECT_THAT(pc.Sent(), ElementsAre("P1 ", "A30 ", "P0 "));
}

TEST_F(Anneal, OnlyAKeyCancelsAndAKeyThatStopsTheMoveLeavesThePurgeOn) {
  pc.instruments.anneal_settings = {.disk = 7, .temperature = 400, .time = 10};
  // The click lands during the heating and changes nothing: the commands are those of a complete
  // run.
  Open().Press("G").Await("Hit any key to abort!").Click(1, 1).Await("400C cooling    ").Finish();
  EXPECT_THAT(pc.Sent(),
              ElementsAre("P1 ", "A7 ", "@0 O1 L40 ", "D5 R20 W0 0 E400 10 G1 ", "G0 C0 ", "P0 ", "M J2 "));

  // The key that stopped the move is dropped, so that the carousel is waited for and put back; A would
  // otherwise also end that wait.
  for (const std::string_view key : {"Space", "A"}) {
    pc.reader().mechanism().PlaceAt(2);
    // The list of commands grows over all the runs on this bench, so each round compares just the
    // part added after this count.
    const auto before = pc.Sent().size();
    Open().Press("G").Answer("advancing", key).Finish();
    const std::vector<std::string> sent = pc.Sent();
    EXPECT_THAT(std::vector(sent.begin() + before, sent.end()), ElementsAre("P1 ", "A7 ", "M J2 ")) << key;
  }
}

std::string PlateLine(simulator::State state, int celsius) {
  simulator::Report report{.state = state};
  // The plate's analog value counts in steps of 4 degrees, so 200 becomes 50. The division drops
  // the remainder; use multiples of 4, or the screen shows a lower temperature than was asked for.
  report.analog[1] = celsius / 4;
  return simulator::EncodeStatusLine(report, {});
}

TEST_F(Anneal, TheHeatingHasBegunOnlyWhenThePlateRamps) {
  using simulator::State;
  simulator::ReaderScript& script = pc.reader().script();
  // The plate is still cooling from an earlier heating, and then rests before the ramp.
  script.fixed_line = PlateLine(State::kCooling, 200);
  // The fixed line repeats until it is replaced. Cooling and idle lines before the ramp must not
  // be taken for the end of the heating, or the watch would stop before it began.
  pc.Start([this] { WatchHeating(pc.console, pc.link(), 13, 13, 11); }).Await("200C cooling");
  script.fixed_line = PlateLine(State::kIdle, 40);
  pc.Await(" 40C idle").LetTimePass(5s);
  EXPECT_TRUE(pc.running());
  // The ramp that follows a preheat stage counts as well.
  script.fixed_line = PlateLine(State::kRampAfterStage, 120);
  pc.Await("120C ramp on");
  // The same idle line that was ignored before now ends the watch, because a ramp has been seen in
  // between.
  script.fixed_line = PlateLine(State::kIdle, 40);
  pc.LetTimePass(5s);
  EXPECT_FALSE(pc.running());
  pc.Stop();
}

TEST_F(Anneal, AKeyEndsItAtAnyStage) {
  // The purge is on before the anneal starts, and the expected ending goes from G0 C0 straight to
  // M J2, with no P0.
  pc.link().SendCommand("P1 ");
  Open().Press("G").Answer("ramp on", "Space").Finish();
  EXPECT_THAT(pc.reader().received(), testing::EndsWith("G1 G0 C0 M J2 "));

  const std::string before = pc.reader().received();
  pc.reader().script().silent = true;
  // With a silent reader the key comes before anything was sent, so there is nothing to undo and
  // the received text stays as it was.
  Open().Press("G").Answer("Hit any key to abort!", "Space").Finish();
  EXPECT_EQ(pc.reader().received(), before);
}

}  // namespace
}  // namespace ostrabel::reader
