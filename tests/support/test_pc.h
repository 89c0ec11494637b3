// A PC in memory with a scripted operator at its keyboard.
//
//   TestPc pc;
//   ui::Console console(pc.machine());
//   pc.Start([&] { answer = AskSomething(console); });
//   pc.Await("Dose ?= ").Type("12.5\r").Finish();
//
// The program runs on a thread of its own, but only ever one of test and program runs, and the clock is
// virtual, so a test repeats exactly. The test runs while the program is inside a wait. A step that cannot be
// done throws, which fails the test with a picture of the screen.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace ostrabel::test {

struct PcOptions {
  bool mouse = false;
  bool printer_ready = true;
  /// Plots reach the printer as raster bytes, not as pictures.
  bool raster_printer = false;
  platform::CalendarTime start{std::chrono::year{2026} / 3 / 14, 9, 30, 0};
};

/// Drive C: is a temporary directory of the host, and the start directory is C:\LAB.
class TestPc {
 public:
  explicit TestPc(const PcOptions& options = {});
  ~TestPc();

  [[nodiscard]] platform::Machine& machine();

  /// Runs the program up to its first wait for input. After Finish another can be started.
  TestPc& Start(std::function<void()> program);
  /// Lets the program run to its end. Returns the code of the ProgramStop that it let out, or else 0.
  int Finish();
  /// Ends a program that is still running, with ProgramStop from every wait. Start it after, and stop it
  /// before, the objects that it uses.
  void Stop();
  [[nodiscard]] bool running() const;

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

  /// The pitch of every tone so far, in hertz.
  [[nodiscard]] const std::vector<int>& tones() const;
  [[nodiscard]] int bells() const;

  /// What the printer got: the text alone, all bytes in order, and the PNG pictures.
  [[nodiscard]] const std::string& printed_text() const;
  [[nodiscard]] const std::string& printed_bytes() const;
  [[nodiscard]] const std::vector<std::vector<std::uint8_t>>& printed_pictures() const;

  /// Files by their DOS paths. Writing makes the directories that are missing.
  void WriteFile(std::string_view path, std::string_view text);
  void WriteFile(std::string_view path, std::span<const std::uint8_t> bytes);
  [[nodiscard]] std::string ReadText(std::string_view path) const;
  [[nodiscard]] std::vector<std::uint8_t> ReadBytes(std::string_view path) const;
  [[nodiscard]] bool Exists(std::string_view path) const;
  [[nodiscard]] std::filesystem::path HostPath(std::string_view path) const;
};

}  // namespace ostrabel::test
