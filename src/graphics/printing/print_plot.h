// Printing a plot, and copying the screen to the printer.
//
// Both do nothing while the printer is not ready, tell the operator of a failure, leave the screen as they
// found it, and return whether the printer got the picture.
#pragma once

#include <functional>
#include <string_view>

#include "graphics/command_bar.h"
#include "graphics/graphics.h"
#include "records/printer_table.h"

namespace ostrabel::graphics {

/// The text screen or the graphics screen, whichever is showing.
bool PrintScreen(ui::Console& console, const records::PrinterRecord& printer);

struct PrintOptions {
  /// A bar on the screen that is to be left out of a screen dump.
  const CommandBar* bar = nullptr;
  std::string_view wait_message = "Please wait for the printer output...";
  /// Shown once the page has gone to a printer with direct graphics, while the screen comes back.
  std::string_view return_message{};
};

/// For a printer with direct graphics, `draw` draws the whole plot once more, on an empty page with its own
/// layout and colours. Any other printer gets a line end and a dump of the plot on the screen; in text mode
/// `draw` first draws one for it. A printer mode that does not exist ends the program with a message.
bool PrintPlot(Graphics& graphics, const records::PrinterRecord& printer,
               const std::function<void(Plot&)>& draw, const PrintOptions& options = {});

}  // namespace ostrabel::graphics
