// The operator's choice of screen mode, kept from one start to the next.
#pragma once

#include <string>
#include <string_view>

#include "graphics/graphics.h"

namespace ostrabel::graphics {

/// In the start directory: the driver name, a blank and the mode byte in decimal.
inline constexpr std::string_view kGraphicsChoiceFile = "GRAPHICS.CFG";

struct GraphicsChoice {
  static constexpr int kWithoutVesa = 0x20;
  static constexpr int kNoSvgaMouse = 0x40;
  static constexpr int kSvgaMouse = 0x80;

  std::string driver_name;  ///< Empty: the adapter is detected.
  int mode_byte = 0;
  bool this_run_only = false;  ///< The stored choice is to stay as it is.

  [[nodiscard]] bool is_svga() const { return driver_name == "SVGA" || driver_name == "VESA"; }
  [[nodiscard]] int mode() const { return mode_byte & 0x0F; }

  bool operator==(const GraphicsChoice&) const = default;
};

/// A store that is missing or garbled means detection.
[[nodiscard]] GraphicsChoice LoadGraphicsChoice(const platform::FileSystem& files);

/// Ends the program with a message when the store cannot be written.
void SaveGraphicsChoice(ui::Console& console, const GraphicsChoice& choice);

/// The dialog behind Ctrl-V on the welcome screen. Returns the choice for this run, and stores a new one.
[[nodiscard]] GraphicsChoice ChooseGraphicsMode(ui::Console& console, const GraphicsChoice& current);

/// Sets the screen mode up and stores a newly detected adapter. The text screen stays. A mode that does not
/// exist ends the program with a message.
void InitScreenGraphics(Graphics& graphics, const GraphicsChoice& choice);

/// Says why a device cannot be opened, waits for a key and ends the program.
[[noreturn]] void QuitOnGraphicsFailure(ui::Console& console, std::string_view what, std::string_view why);

}  // namespace ostrabel::graphics
