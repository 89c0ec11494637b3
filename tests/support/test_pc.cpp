/*
 * Runs a program and its test by turns on one simulated machine. Advance sets a goal and resumes
 * the program; at a pause the host calls Operate, which asks Arrived about the goal and either
 * lets the pause go on or yields to the test. A failure found on the program's side travels back
 * in failure_ and is thrown by Advance. Stop resumes the program with stopping_ set, and Refuse
 * then unwinds it with a ProgramStop.
 */
#include "support/test_pc.h"

#include <fmt/core.h>

#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/code_page.h"
#include "platform/program_stop.h"
#include "support/key_script.h"

namespace ostrabel::test {
namespace {

using platform::ProgramStop;

// Far beyond the longest run, so only a program that goes round in circles meets them.
constexpr auto kTimeLimit = std::chrono::days(10);
// Pauses are counted as well, because a loop whose waits take no virtual time would never meet
// kTimeLimit.
constexpr std::int64_t kPauseLimit = 50'000'000;
constexpr std::int64_t kPauseLimitWhenStopping = 100'000;

std::filesystem::path MakeLab(const std::filesystem::path& drive) {
  std::filesystem::create_directory(drive / "LAB");
  return drive / "LAB";
}

// Only ProgramStop becomes a code. Other exceptions pass through, to be rethrown by Advance or to
// reach the caller of RunWith directly.
int ExitCodeOf(const std::function<void()>& program) {
  try {
    program();
    return 0;
  } catch (const ProgramStop& stop) {
    return stop.code();
  }
}

}  // namespace

TestPc::TestPc(const PcOptions& options)
    : files_({{'C', drive_.path()}}, MakeLab(drive_.path())),
      printer_(options.printer_ready, options.raster_printer),
      host_(options.start, [this](platform::Machine&, platform::Pause& pause) { Operate(pause); }),
      machine_(host_, files_, printer_, options.mouse),
      late_wakes_(options.late_wakes) {}

TestPc& TestPc::Start(std::function<void()> program) {
  if (running()) Fail("A program is running already.");
  machine_.EnableBreak(true);
  program_.emplace([this, program = std::move(program)] { exit_code_ = ExitCodeOf(program); });
  AdvanceToNextWait();
  return *this;
}

// The goal is never reached, so Advance comes back normally only when the program has ended; a
// wait for input without end is a failure.
int TestPc::Finish() {
  Advance({"the end of the program", [] { return false; }});
  return exit_code_;
}

void TestPc::Stop() {
  if (!running()) return;
  stopping_ = true;
  // Unwinding gets the full allowance of pauses, whatever the last goal used up.
  pauses_ = 0;
  program_->Resume();
  stopping_ = false;
  program_.reset();
}

bool TestPc::running() const { return program_ && !program_->ended(); }

int TestPc::RunWith(platform::Operator person, const std::function<void()>& program) {
  machine_.EnableBreak(true);
  person_ = std::move(person);
  const int code = ExitCodeOf(program);
  person_ = nullptr;
  return code;
}

TestPc& TestPc::Await(std::string_view text) {
  // Most waits of a long run leave the cells as they were, and comparing them is cheaper than searching.
  std::optional<platform::TextPage> searched;
  return Reach({fmt::format("the text \"{}\"", platform::ToUtf8(text)), [&] {
                  if (machine_.bitmap() != nullptr) return Shows(text);
                  const platform::TextPage& page = machine_.text().page();
                  // The same page was searched before without success, or the wait would be over.
                  if (searched && std::memcmp(&*searched, &page, sizeof page) == 0) return false;
                  searched = page;
                  return Shows(text);
                }});
}

TestPc& TestPc::Until(const std::function<bool()>& condition) {
  return Reach({"a condition", std::cref(condition)});
}

TestPc& TestPc::LetTimePass(platform::Duration duration) {
  const platform::Instant end = host_.clock().Now() + duration;
  Advance({"time to pass", [&] { return host_.clock().Now() >= end; }, end});
  // The program may end early: if it ends after 4 of 10 seconds, the other 6 pass here.
  if (host_.clock().Now() < end) {
    pauses_ = 0;
    machine_.Delay(end - host_.clock().Now());
  }
  return *this;
}

TestPc& TestPc::Press(std::string_view keys) {
  std::vector<platform::Key> parsed;
  try {
    // All keys are parsed before the first is given, so a mistake in the script leaves the program
    // untouched.
    parsed = ParseKeys(keys);
  } catch (const std::invalid_argument& error) {
    Fail(error.what());
  }
  for (const platform::Key key : parsed) Give(key);
  return *this;
}

TestPc& TestPc::Type(std::string_view text) {
  for (const char character : text) Give({character});
  return *this;
}

TestPc& TestPc::Answer(std::string_view text, std::string_view keys) { return Await(text).Press(keys); }

TestPc& TestPc::Click(int row, int col, platform::MouseButton button) {
  return ClickPixel((col - 1) * platform::kMousePixelsPerCell, (row - 1) * platform::kMousePixelsPerCell,
                    button);
}

TestPc& TestPc::ClickPixel(int x, int y, platform::MouseButton button) {
  if (!machine_.mouse().present()) Fail("This PC has no mouse; see PcOptions.");
  ReachWait();
  machine_.mouse().HostMoved(x, y);
  // The program runs to its next wait between press and release, so it can see the button down.
  for (const bool down : {true, false}) {
    machine_.mouse().HostButton(button, down);
    AdvanceToNextWait();
  }
  return *this;
}

TestPc& TestPc::CtrlBreak() {
  machine_.RequestBreak();
  AdvanceToNextWait();
  return *this;
}

void TestPc::Operate(platform::Pause& pause) {
  if (person_) return person_(machine_, pause);
  ++pauses_;
  // Here the test has called a routine directly. No goal applies, and a pause without an end could
  // never finish.
  if (!program_ || !program_->IsCurrent()) {
    if (pauses_ > kPauseLimit) throw std::runtime_error("The program waits for ever.\n" + Picture());
    if (!pause.until) throw std::runtime_error("The program waits for input; Start it.\n" + Picture());
    return;
  }

  // Noted before the goal is tested, because the goal of AdvanceToNextWait reads it.
  wants_input_ = pause.wants_input;
  const std::uint64_t events = machine_.input_events();
  // The test may set one goal after another without giving the program anything to wake for.
  while (!stopping_ && Arrived(pause)) {
    program_->Yield();
    // New input or a break must reach the program before another goal is judged, so the pause is
    // left at once.
    if (!stopping_ && (machine_.input_events() != events || machine_.BreakDue())) return;
  }
  if (stopping_) return Refuse();
  if (pause.until) *pause.until += late_wakes_;
  // The alarm comes after the lateness and is not delayed by it: a pause until 5 s, 1 s late, with
  // an alarm at 3 s ends at 3 s.
  if (goal_.alarm) pause.until = std::min(pause.until.value_or(*goal_.alarm), *goal_.alarm);
}

// True also means failure, so that the program yields and the test's side reports it. An exception
// from the goal is kept as text, since thrown here it would unwind through the program.
bool TestPc::Arrived(const platform::Pause& pause) {
  try {
    if (goal_.reached()) return true;
  } catch (const std::exception& error) {
    failure_ = error.what();
    return true;
  }
  if (!pause.until && !goal_.alarm) {
    failure_ = "the program waits for input";
  } else if (pauses_ > kPauseLimit || (!goal_.alarm && host_.clock().Now() - goal_set_ > kTimeLimit)) {
    failure_ = "the program goes on for ever";
  }
  return !failure_.empty();
}

void TestPc::Refuse() {
  // A program that will not end is given up.
  if (pauses_ > kPauseLimitWhenStopping) program_->Yield();
  // Destructors may pause while the stop unwinds the program. A second exception leaving one of
  // them would terminate the process, so such pauses just go on.
  if (std::uncaught_exceptions() == 0) throw ProgramStop::Halt(platform::kBreakExitCode);
}

void TestPc::Advance(Goal goal) {
  if (!running()) return;
  goal_ = std::move(goal);
  goal_set_ = host_.clock().Now();
  pauses_ = 0;
  // Comes back when the program yields or ends; only failure_, its exception or running() tells
  // which.
  program_->Resume();
  if (!failure_.empty()) {
    Fail(fmt::format("Waited for {}, but {}.", goal_.description, std::exchange(failure_, "")));
  }
  if (program_->exception()) std::rethrow_exception(program_->exception());
}

TestPc& TestPc::Reach(const Goal& goal) {
  bool reached = false;
  Advance({goal.description, [&] { return reached = goal.reached(); }});
  // The program may have met the goal after its last pause, so the goal is tested once more on
  // what it left behind.
  if (!reached && !goal.reached()) {
    Fail(fmt::format("Waited for {}, but the program has ended with code {}.", goal.description, exit_code_));
  }
  return *this;
}

void TestPc::AdvanceToNextWait() {
  Advance({"a wait for input", [this] { return wants_input_; }});
}

void TestPc::ReachWait() {
  if (!wants_input_) AdvanceToNextWait();
  // wants_input_ keeps its value from the last pause even after the program has ended, so the end
  // is checked separately.
  if (!running())
    Fail(fmt::format("There is more input, but the program has ended with code {}.", exit_code_));
}

void TestPc::Give(platform::Key key) {
  ReachWait();
  machine_.TakeKey(key);
  AdvanceToNextWait();
}

void TestPc::Fail(const std::string& reason) {
  // The picture is taken before Stop, as unwinding may still change the screen.
  const std::string report = reason + "\n" + Picture();
  // The program unwinds now, while the test's objects are still there.
  Stop();
  throw std::runtime_error(report);
}

}  // namespace ostrabel::test
