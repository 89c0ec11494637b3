/*
 * Forks a child onto a new pseudo-terminal and gathers all that it sends in one growing string.
 * The waiting methods check their condition first and read more only while it fails. End drains
 * the output before it reaps the child.
 */
#include "support/program_on_terminal.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/host/readiness.h"

namespace ostrabel::test {

ProgramOnTerminal::ProgramOnTerminal(const std::map<std::string, std::string>& settings,
                                     const std::function<int()>& main) {
  int master = -1;
  const winsize size{.ws_row = 25, .ws_col = 80};
  // Otherwise the child would inherit a copy of the unflushed text, and could send it to the
  // terminal as its own.
  std::fflush(stdout);
  child_ = forkpty(&master, nullptr, nullptr, &size);
  if (child_ == 0) {
    clearenv();
    setenv("TERM", "xterm", 1);
    for (const auto& [name, value] : settings) setenv(name.c_str(), value.c_str(), 1);
    // Skips the exit handlers and static destructors inherited from the test process. It flushes
    // no stdio buffers either, so `main` must do that itself.
    _exit(main());
  }
  terminal_ = platform::Descriptor(master);
}

// Searches everything sent since the start, so a text that has appeared before is found at once.
bool ProgramOnTerminal::Await(std::string_view text) {
  while (output_.find(text) == std::string::npos) {
    if (!Listen()) return false;
  }
  return true;
}

bool ProgramOnTerminal::AwaitWhileDrawing(const std::function<bool()>& done) {
  while (!done()) {
    if (!Listen()) return false;
  }
  return true;
}

bool ProgramOnTerminal::Answer(std::string_view text, std::string_view keys) {
  if (!Await(text)) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  for (const char key : keys) Type(key);
  return true;
}

void ProgramOnTerminal::Type(char key) const { ASSERT_EQ(write(terminal_.number(), &key, 1), 1); }

void ProgramOnTerminal::Send(int signal) const { kill(child_, signal); }

int ProgramOnTerminal::End() {
  // A program whose output is not read may never get to its end.
  while (terminal_ && Listen()) continue;
  int status = 0;
  wait4(child_, &status, 0, &usage_);
  // A normal exit with 3 gives 3, a death by SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool ProgramOnTerminal::Echoes() const {
  termios modes{};
  return tcgetattr(terminal_.number(), &modes) == 0 && (modes.c_lflag & ECHO) != 0;
}

// Gives up after a minute of silence. A read that fails or returns nothing, as when the program
// has closed its terminal, counts as the end of the output.
bool ProgramOnTerminal::Listen() {
  const int descriptor = terminal_.number();
  const auto deadline = platform::RealClock::now() + std::chrono::minutes(1);
  if (!platform::SleepUntilReadable({&descriptor, 1}, deadline)) return false;
  char bytes[4096];
  const ssize_t count = read(descriptor, bytes, sizeof bytes);
  if (count > 0) output_.append(bytes, count);
  return count > 0;
}

}  // namespace ostrabel::test
