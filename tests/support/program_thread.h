// A program on a thread of its own, which takes turns with the test: only ever one of them runs.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace ostrabel::test {

class ProgramThread {
 public:
  /// The program does not run before the first Resume.
  explicit ProgramThread(std::function<void()> program);
  /// A program that has not ended is left asleep for good, since what it works on may be gone already.
  ~ProgramThread();

  /// For the test: runs the program until it yields or ends.
  void Resume();
  /// For the program: runs the test until it resumes.
  void Yield();

  [[nodiscard]] bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
  [[nodiscard]] bool ended() const;
  /// What the program let out, or null.
  [[nodiscard]] std::exception_ptr exception() const;

 private:
  struct Baton;

  std::shared_ptr<Baton> baton_;
  std::thread thread_;
};

}  // namespace ostrabel::test
