// The graphics screen: switching between it and the text screen, and the plot that it shows.
#pragma once

#include "graphics/plot.h"
#include "ui/console.h"

namespace ostrabel::graphics {

/// There is one for the whole program. It starts in text mode, with the VGA screen ready for use.
class Graphics {
 public:
  explicit Graphics(ui::Console& console);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  ~Graphics();

  [[nodiscard]] ui::Console& console() { return console_; }
  /// The screen. What is drawn on it in text mode is never seen.
  [[nodiscard]] Plot& plot() { return plot_; }
  [[nodiscard]] const PlotLayout& layout() const { return plot_.layout(); }
  [[nodiscard]] const ColourRoles& colours() const { return plot_.colours(); }

  [[nodiscard]] bool TextModeActive() const;

  /// From text mode, shows an empty graphics screen. In any case the plot's frame counts as not drawn.
  void EnterGraphics();
  /// From graphics, shows an empty text screen and resets the mouse.
  void LeaveGraphics();

  /// Takes another screen mode, and leaves graphics.
  void UseScreen(const Device& screen);

 private:
  ui::Console& console_;
  Plot plot_;
};

}  // namespace ostrabel::graphics
