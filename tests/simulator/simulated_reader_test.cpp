/*
 * Sends command text to the simulated reader and judges it by the status lines that come back, in
 * most tests over the same link that the program uses. Helper functions reduce the lines to a
 * sequence of states, the points of a curve or a sum of counts. Parameters, sample and clock
 * belong to the bench, so settings and doses last from one command to the next within a test. A
 * script can replace the counts and spoil lines where a test needs known values or faults.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>

#include "support/reader_lines.h"

namespace ostrabel::simulator {
namespace {

using namespace std::chrono_literals;
using reader::ReaderState;
using reader::ReaderStatus;
using records::SystemType;
using test::Lines;
using test::ReaderBench;
using test::RunCommands;
using testing::ElementsAre;

/// The states in the order in which they were shown, and B for Busy.
std::string StatesOf(const Lines& lines) {
  std::string states, last;
  for (const ReaderStatus& line : lines) {
    // A busy line is shown as B whatever its state, since busy and state are separate properties
    // of a line.
    const std::string state = line.busy() ? "B" : std::to_string(static_cast<int>(line.state));
    // Runs of equal states shrink to one entry, so the result does not depend on how many lines
    // each state lasted.
    if (state != last) states += (last = state) + ' ';
  }
  return states;
}

// Takes its own copy because it erases the lines outside the curve; the order of the rest is kept.
Lines CurveOf(Lines lines) {
  std::erase_if(lines, [](const ReaderStatus& line) {
    return !reader::IsRamping(line.state) && line.state != ReaderState::kOslShine;
  });
  return lines;
}

std::vector<int> PointsOf(const Lines& lines) {
  std::vector<int> points;
  for (const ReaderStatus& line : CurveOf(lines)) points.push_back(line.point_number);
  return points;
}

std::vector<int> Range(int first, int last) {
  // Both ends are included, hence the one more.
  std::vector<int> numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

double TotalOf(const Lines& lines) {
  double total = 0;
  for (const ReaderStatus& line : CurveOf(lines)) total += line.counts[0];
  return total;
}

// The reference returned is the link's current status, which a later call can change. Use it or
// copy from it before the next command.
const ReaderStatus& After(ReaderBench& pc, std::string_view commands, int seconds = 1) {
  pc.link().SendCommand(commands);
  reader::WaitSeconds(pc.link(), seconds);
  return pc.link().status();
}

TEST(CommandParser, EndsACommandAtItsLastArgumentTheNextLetterOrAPause) {
  CommandParser parser;
  // M ends at the next letter and J at the character that cannot belong to it. X still lacks
  // arguments and stays open, with the 12 unfinished.
  EXPECT_THAT(parser.Feed("MJ 5  ?X 0  12"), ElementsAre(Command{'M'}, Command{'J', {5}}));
  // A pause does not end a command that still lacks arguments it needs.
  EXPECT_EQ(parser.Pause(), std::nullopt);
  // The 0 joins the 12 from the text before and makes 120, so a number may be split between two
  // deliveries.
  EXPECT_THAT(parser.Feed("0  2 0 T21 4 T5 BG1 B"),
              ElementsAre(Command{'X', {0, 120, 2, 0}}, Command{'T', {21, 4}}, Command{'T', {5}},
                          Command{'B'}, Command{'G', {1}}));
  // B may take arguments, so it waits for more until a pause shows that none will come.
  EXPECT_EQ(parser.Pause(), Command{'B'});
}

TEST(SimulatedReader, ShowsEveryStateAndPointHoweverLateItIsPolled) {
  const struct {
    SystemType type;
    std::string_view commands;
    std::string_view states;
    // A heating curve has a point for each second and also point 0: 450 degrees at 5 per second
    // give 0 to 90. The curve to 500 degrees stops at 99. A shine counts from 1, up to the sum of
    // its four groups.
    std::vector<int> points;
  } runs[] = {
      {SystemType::kQX50, "A0 L40 R5 W0 0 E450 0 G1 ", "B 4 8 0 ", Range(0, 90)},
      {SystemType::kQX50, "R10 W0 0 E200 10 G1    ", "4 7 8 0 ", Range(0, 40)},
      {SystemType::kQX55, "W160 10 E300 5 G1 ", "1 2 3 6 7 8 0 ", Range(0, 60)},
      {SystemType::kQX80, "S160 10 E500 0 G1 ", "4 5 6 8 0 ", Range(0, 99)},
      {SystemType::kQX50, "R0 E0 0 L900 G1 ", "4 8 0 ", {0}},
      {SystemType::kQX40, "D5 R5 E450 0 L60 G1 ", "4 8 0 ", Range(0, 89)},
      {SystemType::kQX50, "[0 1 X 2  3  2  1 U0 1 1   ", "B 10 0 ", Range(1, 8)},
      {SystemType::kQX50, "X0 0 0 0 U9 2 1 ", "10 0 ", {0}},
      {SystemType::kQX80, "B5 8 5 8 5 8 5 8 X255 255 255 255 U4 6 1 ", "10 0 ", Range(1, 1020)},
      {SystemType::kQX50, "M", "B 0 ", {}},
  };
  for (const auto& run : runs) {
    // Polling 70 s late must give the same states and points as prompt polling.
    for (const platform::Duration lateness : {0s, 70s}) {
      SCOPED_TRACE(fmt::format("{} polled {} us late", run.commands, lateness.count()));
      ReaderBench pc(run.type);
      const Lines lines = RunCommands(pc, run.commands, lateness);
      EXPECT_EQ(StatesOf(lines), run.states);
      EXPECT_EQ(PointsOf(lines), run.points);
      // The closing line repeats the last point of a curve of up to 100 points; after a longer
      // curve, or none, it shows 0.
      const bool short_curve = !run.points.empty() && run.points.size() <= 100;
      EXPECT_EQ(lines.back().point_number, short_curve ? run.points.back() : 0);
    }
  }
}

TEST(SimulatedReader, GivesOneLineAtAPollAndCatchesUpAtAFlush) {
  ReaderBench pc;
  pc.link().SendCommand("A7 E450 0 G1 ");
  // By the clock the run is over after this hour, but its lines have not been fetched yet.
  pc.machine().Delay(1h);
  for (int poll = 0; poll < 3; ++poll) {
    // One poll brings one line, even though many are due, so after three of them the reader still
    // shows the ramp.
    EXPECT_TRUE(pc.link().ReadStatus());
    EXPECT_FALSE(pc.link().StatusLineWaiting());
  }
  EXPECT_EQ(pc.link().status().state, ReaderState::kRamp);
  // The flush skips the backlog, after which the status is that of the present time, 3600 s.
  reader::FlushAndWait(pc.console, pc.link(), true);
  EXPECT_EQ(pc.link().status().state, ReaderState::kIdle);
  EXPECT_EQ(pc.link().status().time, 3600);
}

TEST(SimulatedReader, FollowsTheModelAndTheLineOptions) {
  ReaderBench pc;
  After(pc, "H1 ");
  // MatchesRegex covers the whole line, so this also fixes its length at 44 characters.
  EXPECT_THAT(pc.link().last_line(), testing::MatchesRegex("[0-9A-F]{32}35FDF3FF0001"));
  // The simulated reader follows the bench's parameters, so changing them turns it into another
  // model in mid-test.
  pc.parameters.system_type = SystemType::kQX80;
  pc.parameters.quadruple_detector_option = true;
  EXPECT_GT(After(pc, "K999 ").counts[3], 1000);
  EXPECT_EQ(pc.link().last_line().size(), 64u);
  pc.link().SwitchShortData(true);
  After(pc, "");
  EXPECT_EQ(pc.link().last_line().size(), 30u);

  pc.parameters.system_type = SystemType::kModular;
  // With this system type no status line comes at all, and the wait must end by its time limit.
  EXPECT_EQ(reader::WaitForLine(pc.link(), {}, 1min), reader::WaitEnd::kTimedOut);
}

TEST(SimulatedReader, StopsAndCancelsInMidRun) {
  // Each pair starts a run and breaks it off after ten seconds. The last one stops an irradiation
  // and a waiting shine together, with a command that has no blank after it.
  for (const auto& [start, stop] : {std::pair{"E450 0 G1 ", "G0 "},
                                    {"E450 0 G1 ", "O0 P0 C0 M "},
                                    {"X0 0 50 0 U99 1 1 ", "U0 1 0 "},
                                    {"I100 0 X0 0 50 0 U99 1 1 ", "Z"}}) {
    ReaderBench pc;
    After(pc, start, 10);
    const ReaderStatus& status = After(pc, stop, 3);
    EXPECT_TRUE(status.state == ReaderState::kIdle && !status.busy() && !status.IrradiationRunning()) << stop;
  }
}

TEST(SimulatedReader, DosesTheDiskUnderTheSourceForAsLongAsItIsOpen) {
  const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): in the order that a case reads.
    SystemType type;
    std::string_view commands;
    // The disk under the source is not the one that J names: on the plate of twenty, disk 10 is
    // there at the start, and J10 brings disk 0.
    int disk;
    // The exposure is 20 s in all cases, so the different doses come from the source setting in
    // the second argument and the model.
    double gray;
  } exposures[] = {{SystemType::kQX40, "MJ 5 I20 2 ", 15, 4},
                   {SystemType::kQX50, "J10 I20 9 ", 0, 1},
                   {SystemType::kQX55, "A41 J15 I20 4 ", 45, 2},
                   {SystemType::kQX80, "J5 I20 0 ", 50, 2}};
  for (const auto& exposure : exposures) {
    ReaderBench pc(exposure.type);
    const Lines lines = RunCommands(pc, exposure.commands);
    // Time counts from 0, so 19 on the line before the last means 20 s of exposure.
    EXPECT_EQ(lines.end()[-2].time, 19);
    EXPECT_DOUBLE_EQ(pc.reader().mechanism().aliquot(exposure.disk).laboratory_dose(), exposure.gray);
  }
  ReaderBench pc;
  After(pc, "I1000 0 ", 30);
  EXPECT_FALSE(After(pc, "I0 0 ").IrradiationRunning());
  // 30 s at 0.1 Gy per second. The narrow tolerance shows that closing the source early ends the
  // dose at once.
  EXPECT_NEAR(pc.reader().mechanism().aliquot(10).laboratory_dose(), 3, 0.01);
}

TEST(SimulatedReader, HoldsATemperatureAndCountsTheBackgroundEachSecond) {
  ReaderBench pc;
  // One second after the command the plate must still be warming up, or the later check would
  // prove nothing about control.
  EXPECT_GT(std::abs(After(pc, "@125 O1 N2048 2   ").temperature_error()), 0.5);
  const ReaderStatus& status = After(pc, "", 12);
  EXPECT_EQ(status.temperature(), 124);
  EXPECT_LT(std::abs(status.temperature_error()), 0.5);
  double sum = 0;
  for (int second = 0; second < 100; ++second) sum += After(pc, "").counts[0];
  // The mean of 100 counts near 20 scatters by about 0.45, so 1.5 leaves more than three
  // deviations.
  EXPECT_NEAR(sum / 100, 20, 1.5);
}

TEST(SimulatedReader, GlowsInThreePeaksOfWhichTheNaturalSampleHasLostTheFirst) {
  ReaderBench pc;
  const Lines natural = CurveOf(RunCommands(pc, "A0 R5 E450 0 G1 "));
  // The heating settings of the first run still hold, so only the dose and the start are sent. J10
  // puts disk 0 under the source, and A0 then heats the same disk.
  const Lines dosed = CurveOf(RunCommands(pc, "J10 I3000 0 A0 G1 "));
  // Point 21 is 105 degrees, close to the first peak, which the natural sample no longer shows.
  EXPECT_LT(natural[21].counts[0], 50);
  for (const int peak : {110 / 5, 230 / 5, 340 / 5}) {
    // Twelve points around the expected peak, so the highest is not taken from a neighbouring one.
    // The index equals the point number because the curve starts at 0.
    const auto near = std::span(dosed).subspan(peak - 6, 12);
    const auto top = std::ranges::max_element(near, {}, [](const auto& line) { return line.counts[0]; });
    EXPECT_NEAR(top->point_number, peak, 1);
  }
}

TEST(SimulatedReader, SpoilsLinesOnRequestAndSendsTheirPointsAgain) {
  ReaderBench pc;
  // Position and point can be read off the count: point 3 at position 4 gives 4003.
  pc.reader().script().counts = [](const CurvePoint& at, int) { return 1000 * at.position + at.point; };
  // Points 1 to 5 get the fault of the same number, while 0 and those above 5 arrive whole. A line
  // asked for again is not spoilt.
  pc.reader().script().fault = [](const CurvePoint& at, bool asked_again) {
    return asked_again || at.point > 5 ? LineFault::kNone : static_cast<LineFault>(at.point);
  };
  // The fifth kind of fault still leaves a readable line, and so point 5 is in the list.
  EXPECT_THAT(PointsOf(RunCommands(pc, "A4 E30 0 G1 ")), ElementsAre(0, 5, 6));
  for (const int point : {0, 1, 4}) {
    // Clears what is still waiting, so the next line can only be the answer to the request.
    pc.link().FlushPort();
    pc.link().SendCommand(reader::command::ResendPoint(point));
    ASSERT_EQ(reader::WaitForLine(pc.link(), {}, 1s), reader::WaitEnd::kReached);
    EXPECT_EQ(pc.link().ReadStatusHead(), 0);
    EXPECT_EQ(pc.link().status().point_number, point);
    EXPECT_EQ(pc.link().status().counts[0], 4000 + point);
  }
}

TEST(SimulatedReader, GivesNoLightWhenTheLampHasFailedOrHasNoPower) {
  ReaderBench pc;
  const auto monitor = [&] {
    return CurveOf(RunCommands(pc, "X0 1 0 0 U0 2 1 ")).at(0).Byte(reader::Analog::kLightMonitor);
  };
  EXPECT_GE(monitor(), 20);
  // From here on the lamp has a power switch of its own, which has not been turned on yet.
  pc.parameters.lamp_power_switch = true;
  EXPECT_LT(monitor(), 20);
  pc.instruments.lamp.SetLamp(true);
  EXPECT_GE(monitor(), 20);
  // A failed lamp gives no light even with its power on.
  pc.reader().script().lamp_failure = true;
  EXPECT_LT(monitor(), 20);
}

TEST(SimulatedScanner, EmptiesOneGrainAndLeavesTheOthers) {
  ReaderBench pc;
  pc.parameters.has_scanner = true;
  // Shines on each of the 100 grains in turn for 12 s and adds up their light. The scanner must
  // arrive before the shine starts.
  const auto all_grains = [&] {
    double total = 0;
    for (int grain = 0; grain < 100; ++grain) {
      EXPECT_EQ(reader::CommandScanner(pc.link(), reader::command::ScannerToGrain(grain), 2s, {}, {}),
                reader::WaitEnd::kReached);
      total += TotalOf(RunCommands(pc, "X0 0 12 0 U4095 2 1 "));
    }
    return total;
  };
  const double natural = all_grains();
  // The first round is stored beforehand so that it surely runs first. The second finds less than
  // a third of the light, as the grains have been emptied.
  EXPECT_GT(natural, 3 * all_grains());
  EXPECT_GT(TotalOf(RunCommands(pc, "U4095 2 1 ")), 1e5);

  // A scanner that does not answer must end the wait by timeout, not block the program.
  pc.simulator().scanner().set_silent(true);
  EXPECT_EQ(reader::CommandScanner(pc.link(), "]0\r", 15s, {}, {}), reader::WaitEnd::kTimedOut);
}

}  // namespace
}  // namespace ostrabel::simulator
