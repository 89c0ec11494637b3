// A PC in memory with a scripted operator at its keyboard.
//
//   TestPc pc;
//   ui::Console console(pc.machine());
//   pc.Start([&] { answer = AskSomething(console); });
//   pc.Await("Dose ?= ").Type("12.5\r").Finish();
//
// The program runs on a thread of its own, but only ever one of test and program runs, and the clock is
// virtual, so a test repeats exactly. The test runs while the program is inside a wait. A step that cannot be
// done throws, which fails the test with a picture of the screen. Code that needs no operator can also be
// called directly, without Start: its waits just move the clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "platform/memory/memory_printer.h"
#include "support/program_thread.h"
#include "support/scratch_directory.h"

namespace ostrabel::test {

struct PcOptions {
  bool mouse = false;
  bool printer_ready = true;
  /// Plots reach the printer as raster bytes, not as pictures.
  bool raster_printer = false;
  platform::CalendarTime start{std::chrono::year{2026} / 3 / 14, 9, 30, 0};
  /// Every timed wait of the program ends so much later than it asked, as on a machine that is busy.
  platform::Duration late_wakes{};
};

/// Drive C: is a temporary directory of the host, and the start directory is C:\LAB.
class TestPc {
 public:
  explicit TestPc(const PcOptions& options = {});

  [[nodiscard]] platform::Machine& machine() { return machine_; }

  /// Runs the program up to its first wait for input. After Finish another can be started.
  TestPc& Start(std::function<void()> program);
  /// Lets the program run to its end. Returns the code of the ProgramStop that it let out, or else 0.
  int Finish();
  /// Ends a program that is still running, with ProgramStop from every wait. Start it after, and stop it
  /// before, the objects that it uses.
  void Stop();
  [[nodiscard]] bool running() const;
  /// Runs the program to its end on the test's own thread, with `person` in place of a script. Returns as
  /// Finish.
  int RunWith(platform::Operator person, const std::function<void()>& program);

  /// Lets the program run until it waits with the text showing, in cells or among the bitmap's strings.
  TestPc& Await(std::string_view text);
  /// Lets the program run until it waits with the condition true.
  TestPc& Until(const std::function<bool()>& condition);
  TestPc& LetTimePass(platform::Duration duration);

  /// Each key is given when the program waits for input, and the call returns at the wait after the last.
  /// Blank-separated: a character, a "quoted text", or one of Enter Esc Space Tab ShiftTab Backspace Up Down
  /// Left Right Home End PgUp PgDn Ins Del F1..F10 Ctrl-A..Ctrl-Z.
  TestPc& Press(std::string_view keys);
  /// Each character is a key; '\r' is Enter.
  TestPc& Type(std::string_view text);
  /// Await, then Press.
  TestPc& Answer(std::string_view text, std::string_view keys);
  TestPc& Click(int row, int col, platform::MouseButton button = platform::MouseButton::kLeft);
  TestPc& ClickPixel(int x, int y, platform::MouseButton button = platform::MouseButton::kLeft);
  TestPc& CtrlBreak();

  /// Rows and columns count from 1; texts are in code page 437.
  [[nodiscard]] std::string TextAt(int row, int col, int length) const;
  [[nodiscard]] platform::Attribute AttributeAt(int row, int col) const;
  [[nodiscard]] bool Shows(std::string_view text) const;
  [[nodiscard]] bool ShowsAt(int row, int col, std::string_view text) const;
  /// The cells, or the bitmap's strings, as UTF-8 lines.
  [[nodiscard]] std::string Picture() const;
  /// The screen as the window would show it, as a PNG file.
  void SaveScreenshot(const std::filesystem::path& file) const;

  /// Called with the screen whenever the program presents it outside its waits, as progress does.
  void OnPresent(std::function<void(const platform::Machine&)> watcher) {
    host_.OnPresent(std::move(watcher));
  }

  /// The pitch of every tone so far, in hertz.
  [[nodiscard]] const std::vector<int>& tones() const { return host_.tones(); }
  [[nodiscard]] int bells() const { return host_.bells(); }

  /// What the printer got: the text alone, all bytes in order, and the PNG pictures.
  [[nodiscard]] const std::string& printed_text() const { return printer_.text(); }
  [[nodiscard]] const std::string& printed_bytes() const { return printer_.bytes(); }
  [[nodiscard]] const std::vector<std::vector<std::uint8_t>>& printed_pictures() const {
    return printer_.pictures();
  }
  void SetPrinterReady(bool ready) { printer_.SetReady(ready); }

  /// Files by their DOS paths. Writing makes the directories that are missing.
  void WriteFile(std::string_view path, std::string_view text);
  void WriteFile(std::string_view path, std::span<const std::uint8_t> bytes);
  [[nodiscard]] std::string ReadText(std::string_view path) const;
  [[nodiscard]] std::vector<std::uint8_t> ReadBytes(std::string_view path) const;
  [[nodiscard]] bool Exists(std::string_view path) const;
  [[nodiscard]] std::filesystem::path HostPath(std::string_view path) const;

 private:
  /// What the test is waiting for while the program runs.
  struct Goal {
    std::string description;
    std::function<bool()> reached;
    /// No sleep goes beyond this instant.
    std::optional<platform::Instant> alarm;
  };

  void Operate(platform::Pause& pause);
  [[nodiscard]] bool Arrived(const platform::Pause& pause);
  void Refuse();

  /// Runs the program up to its next pause at which the goal is reached, or to its end.
  void Advance(Goal goal);
  /// The goal may be reached already, and must be before the program ends.
  TestPc& Reach(const Goal& goal);
  void AdvanceToNextWait();
  void ReachWait();
  void Give(platform::Key key);
  [[noreturn]] void Fail(const std::string& reason);

  ScratchDirectory drive_;
  platform::FileSystem files_;
  platform::MemoryPrinter printer_;
  platform::MemoryHost host_;
  platform::Machine machine_;

  platform::Operator person_;
  platform::Duration late_wakes_;
  std::optional<ProgramThread> program_;
  int exit_code_ = 0;
  bool stopping_ = false;
  bool wants_input_ = false;

  Goal goal_;
  platform::Instant goal_set_{0};
  std::int64_t pauses_ = 0;
  /// Why the goal was given up.
  std::string failure_;
};

}  // namespace ostrabel::test
