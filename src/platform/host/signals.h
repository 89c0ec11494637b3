// The signals of the host, turned into something that the wait can sleep on.
#pragma once

#include <csignal>
#include <map>

#include "platform/files/descriptor.h"

namespace ostrabel::platform {

/// Handles signals for as long as it lives.
class SignalHandler {
 public:
  SignalHandler(std::initializer_list<int> signals, void (*handler)(int), int flags);
  SignalHandler(const SignalHandler&) = delete;
  SignalHandler& operator=(const SignalHandler&) = delete;
  ~SignalHandler();

 private:
  std::map<int, struct sigaction> previous_;
};

/// Catches the signals that count as Ctrl-Break, those that should merely end a sleep, and the faults.
class Signals {
 public:
  Signals();

  /// Readable once a signal has come.
  [[nodiscard]] int descriptor() const { return read_end_.number(); }
  /// Takes the signals that have come, and tells whether one of them counts as Ctrl-Break.
  [[nodiscard]] bool TakeBreak();

 private:
  Descriptor read_end_;
  Descriptor write_end_;
  SignalHandler handler_;
  SignalHandler fault_handler_;
};

}  // namespace ostrabel::platform
