/*
 * Reads the stored screen choice, sets up the screen from it and writes it back when detection
 * gives something else. Loading forgives whatever it finds, while a failed save or an impossible
 * mode ends the program by throwing ProgramStop.
 */
#include "graphics/setup/graphics_choice.h"

#include <fmt/core.h>

#include <sstream>

#include "graphics/setup/screen_modes.h"
#include "platform/program_stop.h"

namespace ostrabel::graphics {
namespace {

constexpr int kFailureExitCode = 1;
constexpr std::size_t kLongestDriverName = 8;

}  // namespace

GraphicsChoice LoadGraphicsChoice(const platform::FileSystem& files) {
  const auto text = files.ReadText(kGraphicsChoiceFile);
  if (!text) return {};
  GraphicsChoice choice;
  // The fields are read straight into choice, so a failure may leave it half filled; that is why a
  // new, empty one is returned instead. "VESA 129" passes, "VESA 300" does not fit a byte.
  const bool sound = std::istringstream(*text) >> choice.driver_name >> choice.mode_byte &&
                     choice.driver_name.size() <= kLongestDriverName && choice.mode_byte >= 0 &&
                     choice.mode_byte <= 0xFF;
  return sound ? choice : GraphicsChoice{};
}

void SaveGraphicsChoice(ui::Console& console, const GraphicsChoice& choice) {
  const std::string text = fmt::format("{} {}\r\n", choice.driver_name, choice.mode_byte);
  if (!Failed(console.files().Replace(kGraphicsChoiceFile, text))) return;
  constexpr std::string_view kMessage = "Cann't find myself... quitting.";
  console.WriteAt(kMessage, 25, 1);
  console.machine().LeaveMessage(fmt::format("{} ({} cannot be written)", kMessage, kGraphicsChoiceFile));
  throw platform::ProgramStop::Halt(kFailureExitCode);
}

void InitScreenGraphics(Graphics& graphics, const GraphicsChoice& choice) {
  if (!choice.is_svga()) {
    graphics.UseScreen(VgaScreen());
    const GraphicsChoice detected{"VGA", 2};
    // Any name other than SVGA or VESA leads here, so a stored "CGA 4" also gets the VGA screen
    // and is replaced by "VGA 2". Once that is stored, later starts write nothing.
    if (!choice.this_run_only && choice != detected) SaveGraphicsChoice(graphics.console(), detected);
  } else if (const auto screen = SvgaScreen(choice.mode())) {
    graphics.UseScreen(*screen);
  } else {
    QuitOnGraphicsFailure(
        graphics.console(),
        fmt::format("Can't initialize graphic mode {} for {}", choice.mode_byte, choice.driver_name),
        "The screen has no such mode.");
  }
}

void QuitOnGraphicsFailure(ui::Console& console, std::string_view what, std::string_view why) {
  console.WriteLine("\a");
  console.WriteLine(what);
  console.WriteLine(why);
  console.WriteLine("Press any key to quit...");
  console.WaitKey();
  throw platform::ProgramStop::Halt(kFailureExitCode);
}

}  // namespace ostrabel::graphics
