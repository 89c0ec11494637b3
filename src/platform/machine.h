// The PC that the programs run on, and the one wait that every poll goes through.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/files/file_system.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/printer/printer.h"
#include "platform/screen/text_screen.h"
#include "platform/settings.h"

namespace ostrabel::platform {

class Bitmap;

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
  [[nodiscard]] TextScreen& text();
  [[nodiscard]] Keyboard& keyboard();
  [[nodiscard]] Mouse& mouse();
  [[nodiscard]] const Clock& clock() const;
  [[nodiscard]] FileSystem& files();
  [[nodiscard]] Printer& printer();

  /// Shows a bitmap, which must outlive its showing, in place of the text screen; null shows the text again.
  void ShowBitmap(const Bitmap* bitmap);
  /// Null while the text screen is showing.
  [[nodiscard]] const Bitmap* bitmap() const;

  /// Presents the screen and sleeps. Keys and clicks that were already waiting do not end the sleep, and it
  /// may end early, so callers test their condition in a loop. Throws ProgramStop, once, after Ctrl-Break.
  void Wait(WakeOn wake, std::optional<Instant> deadline = std::nullopt);
  /// Waits for the whole time, whatever arrives. Keys stay in the queue.
  void Delay(Duration duration);
  /// Presents the screen and takes in input without sleeping, for a long computation that a key may end.
  void Poll();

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
};

/// The body of a main function. Reads the settings, opens the screen under `title` and runs `program` there.
/// Returns its exit code, or that of a ProgramStop which it let out, or 1 with a line on standard error when
/// the settings make no sense or there is no screen.
int RunOnHost(const std::string& title, const std::function<int(Machine&, const Settings&)>& program);

}  // namespace ostrabel::platform
