/*
 * Decodes status lines of hexadecimal digits into a ReaderStatus, in the full form and in the
 * forms with more detectors or short data. The tests start from one good line and overwrite single
 * places of it. ParseStatusLine takes the whole line, ParseStatusHead just the fields up to the
 * state and tells by its code which of them failed.
 */
#include "reader/link/status_line.h"

#include <gmock/gmock.h>

namespace ostrabel::reader {
namespace {

using testing::ElementsAre;

// By places: count 0-5, point 6-7, position 8-9, state 10-11, error word 12-15, eight analog bytes
// 16-31, flags 32-39, time 40-43.
constexpr std::string_view kLine = "00012C01050000207D19803C321964A0FFDDF7FF0064";

// Overwrites as many characters as the text has, so the length stays 44. At place 44 there is
// nothing to overwrite and the line grows by one.
std::string With(std::size_t place, std::string_view text) {
  return std::string(kLine).replace(place, text.size(), text);
}

ReaderStatus Parsed(std::string_view line, const StatusLineFormat& format = {}) {
  ReaderStatus status;
  EXPECT_TRUE(ParseStatusLine(line, format, status)) << line;
  return status;
}

TEST(StatusLine, DecodesEveryField) {
  const ReaderStatus expected{.counts = {300},
                              .point_number = 1,
                              .position = 5,
                              .error_word = 0x20,
                              .analog = {0x7D, 0x19, 0x80, 0x3C, 0x32, 0x19, 0x64, 0xA0},
                              .flags = 1 << 13 | 1 << 19,
                              .time = 100};
  EXPECT_EQ(Parsed(kLine), expected);
  EXPECT_EQ(Parsed(With(32, "ffffffff")).flags, 1 << 9);
}

TEST(StatusLine, TakesTheOtherForms) {
  // The extra counts stand before the usual line, last detector first, and are stored in the
  // opposite order.
  EXPECT_THAT(Parsed("000004000003000002" + std::string(kLine), {.detectors = 4}).counts,
              ElementsAre(300, 2, 3, 4));
  EXPECT_EQ(Parsed(With(0, "0000FF"), {.glitch_removal = true}).counts[0], -1);
  EXPECT_EQ(Parsed(With(0, "0001FF")).counts[0], 511);

  const StatusLineFormat short_form{.point_digits = 4, .short_data_mode = true};
  // The point takes four digits here, 03FC = 1020, and the state 0A follows at once. A point of
  // 8000 does not fit a signed 16-bit number and is read as 0.
  EXPECT_EQ(Parsed("00000903FC0A", short_form),
            (ReaderStatus{.counts = {9}, .point_number = 1020, .state = ReaderState::kOslShine}));
  EXPECT_EQ(Parsed("00000980000A", short_form).point_number, 0);
}

TEST(StatusLine, KeepsTheFieldsBeforeAFault) {
  const struct {
    std::string line;
    int position;
    // The codes add up: 16 for a count, 8 for the point, 4 for the position, 2 for the state. 0xZZ
    // spoils position and state, hence -6. A wrong length gives -1, and faults behind the state
    // leave the head at 0.
    int head_code;
  } faults[] = {{With(0, "-"), 0, -16},  {With(7, " "), 0, -8}, {With(8, "0xZZ"), 0, -6},
                {With(10, "0B"), 5, -2}, {With(12, "1"), 5, 0}, {With(43, "G"), 5, 0},
                {With(44, "0"), 5, -1},  {"00012", 0, -1},      {"", 0, -1}};
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.line);
    ReaderStatus status;
    EXPECT_FALSE(ParseStatusLine(fault.line, {}, status));
    EXPECT_EQ(status.position, fault.position);
    EXPECT_EQ(status.time, 0);
    EXPECT_EQ(ParseStatusHead(fault.line, {}, status), fault.head_code);
  }
  // A point asked for again is stored only when every detector's count came through.
  ReaderStatus status;
  EXPECT_EQ(ParseStatusHead("00000Z000003000002" + std::string(kLine), {.detectors = 4}, status), -16);
}

}  // namespace
}  // namespace ostrabel::reader
