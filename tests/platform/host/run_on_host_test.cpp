#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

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
    EXPECT_EQ(program.Await("Parked"), end >= 0);
    EXPECT_EQ(program.End(), end);
    EXPECT_TRUE(program.Echoes());
  }
}

TEST(RunOnHost, TakesALostTerminalForCtrlBreak) {
  test::ProgramOnTerminal program = StartProgram();
  ASSERT_TRUE(program.Await("Ready"));
  program.HangUp();
  EXPECT_EQ(program.End(), kBreakExitCode);
}

TEST(RunOnHost, SaysSoWhenThereIsNoScreen) {
  const auto run = [] {
    clearenv();
    dup2(STDERR_FILENO, STDOUT_FILENO);
    _exit(RunOnHost("Probe", Program));
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(1), "needs a display or a terminal");
}

}  // namespace
}  // namespace ostrabel::platform
