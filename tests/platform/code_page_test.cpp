/*
 * Converts text between the DOS code page and UTF-8 in both directions, including characters the
 * code page lacks and malformed input.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace ostrabel::platform {
namespace {

TEST(CodePage, TextSurvivesTheWayThroughUnicode) {
  EXPECT_EQ(ToUtf8("\x18 220\xF8 \xE6m \xC9\xCD"), "↑ 220° µm ╔═");
  for (int code = 0x80; code <= 0xFF; ++code) {
    const std::string text(1, static_cast<char>(code));
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text) << code;
  }
}

TEST(CodePage, MarksWhatItLacksAndWhatIsMalformed) {
  // The literal is split because \x80 would otherwise take the following c as a hex digit. Each
  // faulty sequence gives one question mark, whether it has one byte or two.
  EXPECT_EQ(FromUtf8("a€b\x80"
                     "c\xC0\xAF"
                     "d\xE2\x95"),
            "a?b?c?d?");
}

}  // namespace
}  // namespace ostrabel::platform
