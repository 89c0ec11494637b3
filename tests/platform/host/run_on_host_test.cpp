#include <gmock/gmock.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/files/descriptor.h"
#include "platform/host/readiness.h"
#include "platform/machine.h"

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

/// The program in a process of its own, on a pseudo-terminal and without a locale.
class ProgramOnTerminal {
 public:
  ProgramOnTerminal() {
    int master = -1;
    const winsize size{.ws_row = 25, .ws_col = 80};
    std::fflush(stdout);
    child_ = forkpty(&master, nullptr, nullptr, &size);
    if (child_ == 0) {
      clearenv();
      setenv("TERM", "xterm", 1);
      setenv("OSTRABEL_READER", "sim", 1);
      setenv("OSTRABEL_SIM_SPEED", "10000", 1);
      _exit(RunOnHost("Probe", Program));
    }
    terminal_ = Descriptor(master);
  }

  /// False when the program ends, or falls silent, without having sent the text.
  bool Await(std::string_view text) {
    const int descriptor = terminal_.number();
    while (output_.find(text) == std::string::npos) {
      char bytes[4096];
      if (!SleepUntilReadable({&descriptor, 1}, RealClock::now() + 60s)) return false;
      const ssize_t count = read(descriptor, bytes, sizeof bytes);
      if (count <= 0) return false;
      output_.append(bytes, count);
    }
    return true;
  }

  void Type(char key) const { ASSERT_EQ(write(terminal_.number(), &key, 1), 1); }
  void Send(int signal) const { kill(child_, signal); }
  void HangUp() { terminal_ = Descriptor(); }

  /// The exit code, or the negative of the signal that killed it.
  [[nodiscard]] int End() const {
    int status = 0;
    waitpid(child_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  [[nodiscard]] bool Echoes() const {
    termios modes{};
    return tcgetattr(terminal_.number(), &modes) == 0 && (modes.c_lflag & ECHO) != 0;
  }

 private:
  pid_t child_;
  Descriptor terminal_;
  std::string output_;
};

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
    ProgramOnTerminal program;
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
  ProgramOnTerminal program;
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
