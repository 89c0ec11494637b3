#include "platform/terminal/crash_guard.h"

#include <unistd.h>

#include <array>

#include "platform/crash_rescue.h"

namespace ostrabel::platform {
namespace {

// A signal handler can reach nothing but a global.
struct {
  std::array<char, 256> farewell;
  std::size_t length;
  termios modes;
  /// The handler's own, since the program's may be what has run out.
  std::array<char, 1 << 18> stack;
} rescue;

void RestoreAndDie(int signal) {
  CrashRescue::Run(signal);
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, rescue.farewell.data(), rescue.length);
  tcsetattr(STDOUT_FILENO, TCSANOW, &rescue.modes);
  raise(signal);
}

}  // namespace

CrashGuard::CrashGuard(std::string_view farewell, const termios& modes)
    : handler_({SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT, SIGQUIT, SIGXCPU, SIGXFSZ, SIGALRM,
                SIGUSR1, SIGUSR2},
               RestoreAndDie, static_cast<int>(SA_RESETHAND | SA_ONSTACK)) {
  rescue.length = farewell.copy(rescue.farewell.data(), rescue.farewell.size());
  rescue.modes = modes;
  stack_t stack{};
  if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
    stack = {.ss_sp = rescue.stack.data(), .ss_size = rescue.stack.size()};
    sigaltstack(&stack, nullptr);
  }
}

}  // namespace ostrabel::platform
