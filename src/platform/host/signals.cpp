/*
 * Turns signals into bytes in a pipe, so that a sleep on descriptors ends when one comes. The
 * handler writes the signal's number, the host sleeps on the read end, and TakeBreak empties the
 * pipe. Faults go another way: the crash rescue runs, and then the signal takes its default
 * course.
 */
#include "platform/host/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/crash_rescue.h"

namespace ostrabel::platform {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<int> signal_pipe = -1;

void NoteSignal(int signal) {
  // The interrupted code may be about to read errno, which write can change.
  const int error = errno;
  const auto number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = write(signal_pipe, &number, 1);
  errno = error;
}

void RescueAndDie(int signal) {
  CrashRescue::Run(signal);
  // SA_RESETHAND has already restored the default action, so this one does not come back here.
  raise(signal);
}

}  // namespace

SignalHandler::SignalHandler(std::initializer_list<int> signals, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  for (const int signal : signals) sigaction(signal, &action, &previous_[signal]);
}

SignalHandler::~SignalHandler() {
  for (const auto& [signal, action] : previous_) sigaction(signal, &action, nullptr);
}

// SIGPIPE is caught rather than ignored, since the programs that we start would go on ignoring it.
Signals::Signals()
    : handler_({SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGPIPE}, NoteSignal, SA_RESTART),
      fault_handler_({SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGQUIT}, RescueAndDie,
                     static_cast<int>(SA_RESETHAND)) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::system_error(errno, std::system_category(), "pipe");
  read_end_ = Descriptor(ends[0]);
  write_end_ = Descriptor(ends[1]);
  // The handlers are declared after both pipe ends, and so are removed before the ends close.
  signal_pipe = write_end_.number();
}

bool Signals::TakeBreak() {
  bool is_break = false;
  // Reads until the pipe is empty; a byte left behind would keep it readable and end the next
  // sleep at once.
  for (char signal = 0; read(descriptor(), &signal, 1) == 1;) {
    is_break |= signal == SIGINT || signal == SIGTERM || signal == SIGHUP;
  }
  return is_break;
}

}  // namespace ostrabel::platform
