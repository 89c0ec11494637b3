// A program in a process of its own, on a pseudo-terminal of 80 x 25 cells.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/files/descriptor.h"

namespace ostrabel::test {

class ProgramOnTerminal {
 public:
  /// The environment holds TERM and `settings`, and so no locale. `main` returns the exit code, or calls
  /// exec.
  ProgramOnTerminal(const std::map<std::string, std::string>& settings, const std::function<int()>& main);

  /// False when the program ends, or falls silent, without having sent the text.
  bool Await(std::string_view text);
  /// Reads the program's output, so that it can go on drawing, until `done` holds. False as for Await.
  bool AwaitWhileDrawing(const std::function<bool()>& done);

  /// Awaits the text, then types the keys once the program has had time to empty its keyboard, as many
  /// screens do just after they are drawn. False as for Await.
  bool Answer(std::string_view text, std::string_view keys);

  void Type(char key) const;
  void Send(int signal) const;
  void HangUp() { terminal_ = platform::Descriptor(); }

  /// The exit code, or the negative of the signal that killed it.
  [[nodiscard]] int End();
  /// What the program used in its whole life, once it has ended.
  [[nodiscard]] const rusage& usage() const { return usage_; }
  [[nodiscard]] pid_t pid() const { return child_; }

  [[nodiscard]] bool Echoes() const;
  /// All that the program has sent so far.
  [[nodiscard]] const std::string& output() const { return output_; }

 private:
  /// Takes in more of the output; false when there is no more.
  bool Listen();

  pid_t child_;
  platform::Descriptor terminal_;
  std::string output_;
  rusage usage_{};
};

}  // namespace ostrabel::test
