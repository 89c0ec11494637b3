/*
 * Draws a framed text window that sums up the reader's attachments on one line and then lists the
 * available light sources, one to a row.
 */
#include "acquisition/osl/source_list.h"

#include <fmt/core.h>

#include <string>

#include "ui/frames.h"

namespace ostrabel::acquisition {

void ShowActiveOslSources(ui::Console& console, const records::OslParameterBlock& block, int width) {
  const records::OslAttachments& has = block.attachments;
  ui::DrawFrame(console, {1, 1, width, platform::kRows}, "ACTIVE OSL SOURCES");
  console.WriteAt("Devices available:", 3, 3);
  std::string devices;
  if (has.has_infrared()) devices += "IR LEDS  ";
  if ((has.xenon_source && !has.filter_wheel) || has.external_shutter) devices += "external      ";
  if (has.filter_wheel) devices += "8-filter wheel";
  // All the parts together make 9 + 14 + 14 + 6 = 43 characters, of which the default width of 46
  // leaves room for 40.
  if (has.xenon_source) devices += " (QX2)";
  // With every attachment the line is longer than the window.
  console.WriteAt(devices.substr(0, width - 6), 4, 6);

  console.WriteAt("Dev#  CWL(nm)  BW  bg_cntrate", 6, 3);
  int row = 7;
  for (int source = 0; source < records::kLightSourceCount; ++source) {
    if (!records::LightSourceAvailable(has, source)) continue;
    // The background is stored in tenths: 125 is shown as 12.5.
    const double rate = block.background[source] / 10.0;
    if (source == records::kInfraredSource) {
      console.WriteAt(fmt::format("8:  880(IR LEDS){:9.1f}", rate), row++, 5);
    } else if (block.wavelength[source] > 0) {
      // A source without a wavelength gets no row and leaves no gap, since the row advances with
      // the writing.
      console.WriteAt(
          fmt::format("{}:{:7}{:6}{:10.1f}", source, block.wavelength[source], block.bandwidth[source], rate),
          row++, 5);
    }
  }
}

}  // namespace ostrabel::acquisition
