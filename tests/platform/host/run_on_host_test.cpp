/*
 * Starts RunOnHost on a terminal of its own and judges it by what a user would notice: the bytes
 * sent, the echo and the exit code. The tests wait for known text with Await before they end the
 * program by a key, a signal or a hang-up, so that it is already showing its screen by then.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/machine.h"
#include "support/program_on_terminal.h"

namespace ostrabel::platform {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kLeaveScreen = "\033[?1049l";

/// Redraws faster than any screen, asks for a key, and ends with that key's code.
int Program(Machine& machine, const Settings&) {
  for (int i = 0; i < 50; ++i) {
    machine.text().page()[100].character = static_cast<char>('0' + i % 10);
    machine.Delay(1s);
  }
  // Written after the last delay, so it reaches the terminal only if the final state is still sent
  // once the redraws stop. Byte 0xC9 is ╔ in code page 437.
  machine.text().Write("\xC9Ready");
  machine.LeaveMessage("Parked");
  while (!machine.keyboard().KeyWaiting()) machine.Wait(WakeOn::kInput);
  return machine.keyboard().Take()->character;
}

test::ProgramOnTerminal StartProgram() {
  return {{{"OSTRABEL_READER", "sim"}, {"OSTRABEL_SIM_SPEED", "10000"}},
          [] { return RunOnHost("Probe", Program); }};
}

TEST(RunOnHost, ShowsTheLastStateAndRestoresTheTerminalOnEveryWayOut) {
  const struct {
    char key;
    int signal;
    // An exit code, or the negated signal number when the signal itself ends the program.
    int end;
  } ways[] = {{kEscape, 0, kEscape},
              {kCtrlC, 0, kBreakExitCode},
              {0, SIGTERM, kBreakExitCode},
              {0, SIGUSR1, -SIGUSR1}};
  for (const auto [key, signal, end] : ways) {
    SCOPED_TRACE(end);
    test::ProgramOnTerminal program = StartProgram();
    ASSERT_TRUE(program.Await("Probe (simulated reader)") && program.Await("╔Ready"));
    EXPECT_FALSE(program.Echoes());
    signal == 0 ? program.Type(key) : program.Send(signal);
    ASSERT_TRUE(program.Await(kLeaveScreen));
    // SIGUSR1 ends the program without its message, though the screen and the echo are still
    // restored.
    EXPECT_EQ(program.Await("Parked"), end >= 0);
    EXPECT_EQ(program.End(), end);
    EXPECT_TRUE(program.Echoes());
  }
}

TEST(RunOnHost, SendsTheDotsOfAScanThatNeverWaitsWhileItRuns) {
  // A scan slowed on purpose: each record takes a good part of a frame, and its dot is presented.
  test::ProgramOnTerminal program({{"OSTRABEL_READER", "sim"}}, [] {
    return RunOnHost("Probe", [](Machine& machine, const Settings&) {
      machine.text().GotoXY(33, 5);
      machine.text().Write("Generating FS");
      for (int record = 0; record < 20; ++record) {
        std::this_thread::sleep_for(30ms);
        machine.text().page()[5 * kColumns + 32 + record].character = '.';
        machine.Present();
      }
      // Wipes the dots not sent so far, so those counted below must have gone out while the loop
      // ran.
      machine.text().Clear();
      machine.text().Write("Done");
      while (!machine.keyboard().KeyWaiting()) machine.Wait(WakeOn::kInput);
      return 0;
    });
  });
  ASSERT_TRUE(program.Await("Done"));
  const std::string& sent = program.output();
  const std::size_t start = sent.find("Generating FS");
  ASSERT_NE(start, std::string::npos);
  const auto dots = std::count(sent.begin() + start, sent.begin() + sent.find("Done"), '.');
  EXPECT_GE(dots, 10);
  program.Type('x');
  EXPECT_EQ(program.End(), 0);
}

TEST(RunOnHost, TakesALostTerminalForCtrlBreak) {
  test::ProgramOnTerminal program = StartProgram();
  ASSERT_TRUE(program.Await("Ready"));
  program.HangUp();
  EXPECT_EQ(program.End(), kBreakExitCode);
}

TEST(RunOnHost, SaysSoWhenThereIsNoScreen) {
  const auto run = [] {
    // EXPECT_EXIT runs this in a child process, so the other tests keep their environment.
    // Standard output joins the captured standard error, so it is no terminal even when the tests
    // run in one.
    clearenv();
    dup2(STDERR_FILENO, STDOUT_FILENO);
    _exit(RunOnHost("Probe", Program));
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(1), "needs a display or a terminal");
}

}  // namespace
}  // namespace ostrabel::platform
