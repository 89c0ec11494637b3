/*
 * Turns terminal bytes into keys and mouse reports and compares them with the expected events.
 * Decode feeds single bytes, so the decoder has to keep an unfinished sequence between calls to
 * Feed; the noise test feeds whole chunks instead.
 */
#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "support/key_script.h"

namespace ostrabel::platform {
namespace {

using Events = std::vector<TerminalEvent>;

/// A slow line may deliver each byte by itself.
Events Decode(std::string_view bytes) {
  InputDecoder decoder;
  Events events;
  for (const char& byte : bytes) std::ranges::copy(decoder.Feed({&byte, 1}), std::back_inserter(events));
  // Settles what is still pending: a last lone escape byte becomes Esc, while an unfinished
  // "\033[1;" yields nothing.
  std::ranges::copy(decoder.GiveUp(), std::back_inserter(events));
  return events;
}

TEST(InputDecoder, KnowsTheKeysOfTheUsualTerminals) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a\x7F\b\t\x16", "a Backspace Backspace Tab Ctrl-V"},
      {"\r\n\n\r\033OM", "Enter Enter Enter Enter"},
      {"\033[A\033OB\033[1;5C\033[Z", "Up Down Right ShiftTab"},
      {"\033[H\033[1~\033[7~\033OF\033[4~\033[3~\033[6~", "Home Home Home End End Del PgDn"},
      {"\033OP\033[[B\033[13~\033[20~\033[21~", "F1 F2 F3 F9 F10"},
      {"\033x\033\033[D\033", "Esc x Esc Left Esc"},
      {"\033O", "Esc O"},
      {"°€\xC3z", "\xF8 z"},
      {"\033[24~\033[?1;2c\033[99999999999~\033[1\x03\033[1;", "Ctrl-C"},
  };
  // CR LF counts as one Enter, so the second case gives four. A broken UTF-8 lead byte is dropped
  // without the "z" after it, and Ctrl-C gets through even inside an unfinished sequence.
  for (const auto& [bytes, script] : cases) {
    const std::vector<Key> keys = test::ParseKeys(script);
    EXPECT_EQ(Decode(bytes), Events(keys.begin(), keys.end())) << script;
  }
}

TEST(InputDecoder, ReadsBothKindsOfMouseReportAndIgnoresTheWheel) {
  using enum MouseButton;
  // Positions count from 1 in the reports and from 0 in the events. In the older form each byte is
  // offset by 32: '"' is 34 - 32 = 2, the right button, and '#' is column 35 - 33 = 2. Its release
  // does not name the button, so the decoder must remember which was down.
  EXPECT_EQ(Decode("\033[<35;9;4M\033[<0;120;5M\033[<0;120;5m\033[<64;1;1M\033[M\"#$\033[M##$"),
            (Events{MouseReport{8, 3}, MouseReport{119, 4, kLeft, true}, MouseReport{119, 4, kLeft, false},
                    MouseReport{2, 3, kRight, true}, MouseReport{2, 3, kRight, false}}));
}

TEST(InputDecoder, RecoversFromLineNoise) {
  constexpr std::string_view kNoise = "\033\033[[O<M;19~m\xE2\x95\xFF\r";
  std::mt19937 random(1);
  InputDecoder decoder;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 40, ' ');
    for (char& byte : bytes) byte = kNoise[random() % kNoise.size()];
    std::ignore = decoder.Feed(bytes);
    std::ignore = decoder.GiveUp();
    // "e" would be swallowed or altered if anything of the noise survived GiveUp.
    ASSERT_EQ(decoder.Feed("e"), Events{Key{'e'}});
  }
}

}  // namespace
}  // namespace ostrabel::platform
