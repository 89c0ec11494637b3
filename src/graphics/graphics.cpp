/*
 * Switches one machine between its text screen and the plot's bitmap, and has no mode flag: the
 * bitmap the machine is showing tells which mode is active.
 */
#include "graphics/graphics.h"

#include "graphics/setup/screen_modes.h"

namespace ostrabel::graphics {

Graphics::Graphics(ui::Console& console) : console_(console), plot_(VgaScreen(), console.clock()) {}

Graphics::~Graphics() {
  // The machine must let go of the bitmap before plot_ is destroyed with it.
  if (!TextModeActive()) console_.machine().ShowBitmap(nullptr);
}

bool Graphics::TextModeActive() const { return console_.machine().bitmap() != &plot_.bitmap(); }

void Graphics::EnterGraphics() {
  plot_.set_frame_drawn(false);
  if (!TextModeActive()) return;
  plot_.ClearScreen();
  console_.machine().ShowBitmap(&plot_.bitmap());
  // The range and the clicks of the text screen mean nothing here.
  console_.mouse().Reset();
}

void Graphics::LeaveGraphics() {
  if (TextModeActive()) return;
  console_.machine().ShowBitmap(nullptr);
  console_.text().SetWindow({});
  console_.NormalVideo();
  console_.ClearScreen();
  console_.mouse().Reset();
}

void Graphics::UseScreen(const Device& screen) {
  // Comes first, since the assignment replaces the bitmap that may be on show.
  LeaveGraphics();
  plot_ = Plot(screen, console_.clock());
}

}  // namespace ostrabel::graphics
