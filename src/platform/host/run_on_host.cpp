// Puts the PC together from the parts of the host.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "platform/host/linux_host.h"
#include "platform/machine.h"
#include "platform/printer/host_printers.h"
#include "platform/program_stop.h"
#include "platform/terminal/terminal.h"
#include "platform/window/window.h"

namespace ostrabel::platform {
namespace {

using Program = std::function<int(Machine&, const Settings&)>;

// With no screen setting both tests hold, since an empty optional differs from every value: the
// window is tried first, and the terminal only if no window opened. A setting leaves just its own
// kind to try.
std::unique_ptr<Display> OpenDisplay(const std::string& name, const Settings& settings) {
  const std::string title = settings.simulator ? name + " (simulated reader)" : name;
  std::unique_ptr<Display> display;
  if (settings.screen != ScreenKind::kTerminal) display = OpenWindow(title);
  if (!display && settings.screen != ScreenKind::kWindow) display = OpenTerminal(title, settings.mouse);
  if (display) return display;

  if (!settings.screen) throw std::runtime_error(name + " needs a display or a terminal, and has neither.");
  throw std::runtime_error(settings.screen == ScreenKind::kWindow
                               ? "OSTRABEL_SCREEN asks for a window, but there is no display."
                               : "OSTRABEL_SCREEN asks for the terminal, but there is none.");
}

/// When this returns the display is closed, and the messages can be read.
int RunOnDisplay(const std::string& title, const Settings& settings, const Program& program,
                 std::vector<std::string>& messages) {
  // First, so that the display's library finds the signals taken.
  Signals signals;
  // Later parts hold references to earlier ones, so the order of these declarations matters. They
  // are destroyed in reverse: the machine goes first, and the display closes while the signals are
  // still handled.
  const std::unique_ptr<Display> display = OpenDisplay(title, settings);
  LinuxHost host(*display, signals, settings.simulator ? settings.simulator->speed : 1);
  FileSystem files(settings.drives, std::filesystem::current_path());
  const std::unique_ptr<Printer> printer = MakePrinter(settings.printer, files);
  Machine machine(host, files, *printer, settings.mouse);

  int exit_code = EXIT_FAILURE;
  try {
    exit_code = program(machine, settings);
  } catch (const ProgramStop& stop) {
    // A break thrown from the machine's sleep arrives here. It is an ordinary end with its own
    // exit code, and leaves no message.
    exit_code = stop.code();
  } catch (const std::exception& error) {
    // Kept rather than printed, because the display is still open and may own the terminal.
    machine.LeaveMessage(title + " failed: " + error.what());
  }
  // The machine dies with this function, so its messages are handed out first.
  messages = machine.messages();
  return exit_code;
}

}  // namespace

// Errors from before the machine exists, such as a bad setting or no display, are caught here and
// join the messages. The exit code then stays at failure.
int RunOnHost(const std::string& title, const Program& program) {
  const auto settings = ReadSettings([](const char* name) { return std::getenv(name); });
  std::vector<std::string> messages;
  int exit_code = EXIT_FAILURE;
  try {
    if (const auto* error = std::get_if<SettingError>(&settings)) throw std::runtime_error(error->message);
    exit_code = RunOnDisplay(title, std::get<Settings>(settings), program, messages);
  } catch (const std::exception& error) {
    messages.emplace_back(error.what());
  }
  for (const std::string& message : messages) std::cerr << message << '\n';
  return exit_code;
}

}  // namespace ostrabel::platform
