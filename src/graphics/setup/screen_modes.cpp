#include "graphics/setup/screen_modes.h"

#include <array>

namespace ostrabel::graphics {
namespace {

/// The lettering is the largest with which sixteen characters of panel and the y labels fit beside the plot.
struct Resolution {
  int width;
  int height;
  platform::Font font;
};

constexpr Resolution k640x400{640, 400, {8, 8}};
constexpr Resolution k640x480{640, 480, {8, 8}};
constexpr Resolution k800x600{800, 600, {10, 12}};
constexpr Resolution k1024x768{1024, 768, {12, 15}};
constexpr Resolution k1280x1024{1280, 1024, {16, 20}};

constexpr std::array kSvgaResolutions{k800x600, k1024x768, k1280x1024, k640x400, k640x480,
                                      k800x600, k1024x768, k1280x1024, k640x480};

/// Kept free at the right and at the bottom.
constexpr int kSvgaBorder = 15;

Device Screen(const Resolution& resolution, int border, const platform::Palette& palette) {
  return {.width = resolution.width,
          .height = resolution.height,
          .max_x = resolution.width - 1 - border,
          .max_y = resolution.height - 1 - border,
          .font = resolution.font,
          .palette = palette};
}

}  // namespace

Device VgaScreen() { return Screen(k640x480, 0, VgaPalette()); }

std::optional<Device> SvgaScreen(int resolution) {
  if (resolution < 0 || resolution >= std::ssize(kSvgaResolutions)) return std::nullopt;
  return Screen(kSvgaResolutions[resolution], kSvgaBorder, SvgaPalette());
}

}  // namespace ostrabel::graphics
