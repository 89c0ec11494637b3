// The PC that the programs run on, and the one wait that every poll goes through.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files/file_system.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/printer/printer.h"
#include "platform/screen/text_screen.h"
#include "platform/settings.h"

namespace ostrabel::platform {

class Bitmap;
class Host;
struct Pause;

/// A device that works while the program sleeps: a serial port, a simulated reader, a card that is polled.
class WaitSource {
 public:
  virtual ~WaitSource() = default;

  /// The host descriptor that becomes readable when the device has something, or -1.
  [[nodiscard]] virtual int descriptor() const { return -1; }
  /// Called during every kind of wait when the descriptor is readable, so that the host's buffer never fills.
  virtual void Service() {}
  /// When the device next has something for a program that polls it.
  [[nodiscard]] virtual std::optional<Instant> NextEvent() const { return std::nullopt; }
};

/// What ends a wait, besides its deadline.
enum class WakeOn {
  kInput,          ///< A new key, or a move or button of the mouse.
  kInputOrDevice,  ///< That, or a wait source that was serviced or whose next event has come.
};

class Machine {
 public:
  Machine(Host& host, FileSystem& files, Printer& printer, bool has_mouse);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  [[nodiscard]] TextScreen& text() { return text_; }
  [[nodiscard]] const TextScreen& text() const { return text_; }
  [[nodiscard]] Keyboard& keyboard() { return keyboard_; }
  [[nodiscard]] Mouse& mouse() { return mouse_; }
  [[nodiscard]] const Mouse& mouse() const { return mouse_; }
  [[nodiscard]] const Clock& clock() const;
  [[nodiscard]] FileSystem& files() { return files_; }
  [[nodiscard]] Printer& printer() { return printer_; }

  /// Shows a bitmap, which must outlive its showing, in place of the text screen; null shows the text again.
  void ShowBitmap(const Bitmap* bitmap);
  /// Null while the text screen is showing.
  [[nodiscard]] const Bitmap* bitmap() const { return bitmap_; }
  /// Tells a new bitmap from an old one that had the same address.
  [[nodiscard]] int mode_changes() const { return mode_changes_; }

  /// Presents the screen and sleeps. Keys and clicks that were already waiting do not end the sleep, and it
  /// may end early, so callers test their condition in a loop. Throws ProgramStop, once, after Ctrl-Break.
  void Wait(WakeOn wake, std::optional<Instant> deadline = std::nullopt);
  /// Waits for the whole time, whatever arrives. Keys stay in the queue.
  void Delay(Duration duration);
  /// Presents the screen and takes in input without sleeping, for a long computation that a key may end.
  void Poll();
  /// Presents the screen if a frame has passed since it was last presented, without sleeping or taking in
  /// input: progress marks of work that never waits reach the operator, and fast work draws no more frames.
  void Present();

  /// Sounds a tone and waits for its end.
  void Sound(int hertz, Duration duration);
  /// Rings the bell without waiting.
  void Bell();

  /// The source must be detached before it is destroyed.
  void Attach(WaitSource& source);
  void Detach(WaitSource& source);

  /// Gives the terminal back while `action` runs, for starting another program.
  void WithScreenReleased(const std::function<void()>& action);
  /// A line for the host's standard error, written once the window is closed or the terminal restored.
  void LeaveMessage(std::string line);
  [[nodiscard]] const std::vector<std::string>& messages() const { return messages_; }

  /// For the screens: a key of the operator's. Ctrl-C is no key but a break.
  void TakeKey(Key key);
  /// For the screens: the operator has pressed Ctrl-Break, or done something that counts as such.
  void RequestBreak() { break_requested_ = true; }
  /// An exit procedure turns Ctrl-Break off, so that the reader is always parked. A break turns itself off.
  void EnableBreak(bool enabled);

  /// Grows with every key, and with every move or button of the mouse.
  [[nodiscard]] std::uint64_t input_events() const { return keyboard_.events() + mouse_.events(); }
  /// Whether the next wait will throw.
  [[nodiscard]] bool BreakDue() const;

 private:
  /// Returns whether a source was serviced.
  bool Sleep(Pause pause);
  [[nodiscard]] std::optional<Instant> NextDeviceEvent() const;
  bool ServiceSources();
  void StopIfBreakDue();

  Host& host_;
  FileSystem& files_;
  Printer& printer_;
  TextScreen text_;
  Keyboard keyboard_;
  Mouse mouse_;
  const Bitmap* bitmap_ = nullptr;
  int mode_changes_ = 0;
  std::vector<WaitSource*> sources_;
  Instant last_device_wake_{-1};
  std::vector<std::string> messages_;
  bool break_requested_ = false;
  bool break_enabled_ = true;
};

/// The body of a main function. Reads the settings, opens the screen under `title` and runs `program` there.
/// Returns its exit code, or that of a ProgramStop which it let out, or 1 with a line on standard error when
/// the settings make no sense or there is no screen.
int RunOnHost(const std::string& title, const std::function<int(Machine&, const Settings&)>& program);

}  // namespace ostrabel::platform
