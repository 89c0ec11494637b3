/*
 * Hands a single turn back and forth between the test's thread and the program's, each asleep
 * until the baton names its side. The baton is shared, so a program left asleep still has it after
 * the ProgramThread is gone.
 */
#include "support/program_thread.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace ostrabel::test {
namespace {

enum class Side { kTest, kProgram };

}  // namespace

struct ProgramThread::Baton {
  void PassTo(Side side) {
    const std::scoped_lock lock(mutex);
    holder = side;
    passed.notify_one();
  }

  void AwaitTurn(Side side) {
    std::unique_lock lock(mutex);
    passed.wait(lock, [&] { return holder == side; });
  }

  std::mutex mutex;
  std::condition_variable passed;
  Side holder = Side::kTest;
  bool ended = false;
  std::exception_ptr exception;
};

ProgramThread::ProgramThread(std::function<void()> program)
    : baton_(std::make_shared<Baton>()), thread_([baton = baton_, program = std::move(program)]() mutable {
        baton->AwaitTurn(Side::kProgram);
        try {
          // Destroys the program and its captures here, before the test gets its last turn.
          std::exchange(program, nullptr)();
        } catch (...) {
          baton->exception = std::current_exception();
        }
        // Set before the turn is passed: the mutex in PassTo then makes this and the exception
        // visible to the test.
        baton->ended = true;
        baton->PassTo(Side::kTest);
      }) {}

ProgramThread::~ProgramThread() {
  if (ended()) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

// Must not be called once the program has ended, since nobody would hand the turn back.
void ProgramThread::Resume() {
  baton_->PassTo(Side::kProgram);
  baton_->AwaitTurn(Side::kTest);
}

void ProgramThread::Yield() {
  // Once it has its turn, the test may destroy this object.
  Baton& baton = *baton_;
  baton.PassTo(Side::kTest);
  baton.AwaitTurn(Side::kProgram);
}

bool ProgramThread::ended() const { return baton_->ended; }

std::exception_ptr ProgramThread::exception() const { return baton_->exception; }

}  // namespace ostrabel::test
