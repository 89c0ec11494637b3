// The one exception that ends a program; main catches it and runs the exit procedure.
#pragma once

#include <exception>
#include <string>

namespace ostrabel::platform {

/// The exit code after Ctrl-Break, and after all that counts as Ctrl-Break.
inline constexpr int kBreakExitCode = 255;

class ProgramStop : public std::exception {
 public:
  /// The program gives up of its own accord.
  [[nodiscard]] static ProgramStop Halt(int exit_code);

  /// Something failed that the program cannot go on without. The caller is the failing address.
  [[nodiscard]] static ProgramStop RunTimeError(int code);

  [[nodiscard]] int code() const { return code_; }

  /// "SSSS:OOOO" for a run-time error, empty for a halt.
  [[nodiscard]] const std::string& address() const { return address_; }

  [[nodiscard]] const char* what() const noexcept override { return "the program was stopped"; }

 private:
  ProgramStop(int code, std::string address);

  int code_;
  std::string address_;
};

}  // namespace ostrabel::platform
