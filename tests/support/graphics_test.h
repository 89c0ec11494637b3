// The fixture for tests that draw: a PC with a mouse, showing an empty graphics screen.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "graphics/graphics.h"
#include "support/test_pc.h"

namespace ostrabel::test {

class GraphicsTest : public testing::Test {
 protected:
  explicit GraphicsTest(const PcOptions& options = {.mouse = true}) : pc_(options) {
    graphics_.EnterGraphics();
  }
  ~GraphicsTest() override { pc_.Stop(); }

  /// Where exactly this string stands; an empty box when it does not.
  [[nodiscard]] platform::PixelBox BoxOf(std::string_view text) const {
    const auto& strings = plot_.bitmap().strings();
    const auto found = std::ranges::find(strings, text, &platform::DrawnString::text);
    return found == strings.end() ? platform::PixelBox{} : found->box;
  }

  TestPc pc_;
  ui::Console console_{pc_.machine()};
  graphics::Graphics graphics_{console_};
  graphics::Plot& plot_ = graphics_.plot();
};

}  // namespace ostrabel::test
