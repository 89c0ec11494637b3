/*
 * Draws framed windows and blanks rectangles by writing whole rows of cells. DrawFrame fills the
 * inside with blanks as well, so it wipes what stood there and must come before the contents.
 */
#include "ui/frames.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "records/version.h"

namespace ostrabel::ui {
namespace {

/// The left end, the middle and the right end of a row of the frame, in code page 437.
constexpr std::string_view kTopLine = "\xD5\xCD\xB8";
constexpr std::string_view kSides = "\xB3 \xB3";
constexpr std::string_view kBottomLine = "\xD4\xCD\xBE";

constexpr int kFooterRoom = 16;

// Repeats the middle piece to fill the width: 5 gives the left end, three middles and the right
// end. A width below 2 still gives both ends.
std::string Stretch(std::string_view pieces, int width) {
  return pieces[0] + std::string(std::max(width - 2, 0), pieces[1]) + pieces[2];
}

}  // namespace

void DrawFrame(Console& console, const Rect& frame, std::string_view title) {
  const int bottom = frame.row + frame.height - 1;
  const std::string sides = Stretch(kSides, frame.width);
  for (int row = frame.row + 1; row < bottom; ++row) console.WriteAttrAt(sides, row, frame.col, kNormal);
  console.WriteAttrAt(Stretch(kTopLine, frame.width), frame.row, frame.col, kNormal);
  console.WriteAttrAt(Stretch(kBottomLine, frame.width), bottom, frame.col, kNormal);

  // This compares text, so both "" and a single blank mean no title, while " ERROR " counts as
  // one.
  if (title <= " ") return;
  console.WriteAttrAt(fmt::format(" {} ", title), frame.row, frame.col + 1, kReverse);
  if (frame.width > kFooterRoom) {
    // A frame 80 wide at column 1 gets its version from column 65 on.
    console.WriteAttrAt(fmt::format(" ostrabel {} ", records::kProgramVersion), bottom,
                        frame.col + frame.width - kFooterRoom, kReverse);
  }
}

void ClearRect(Console& console, const Rect& area) {
  const std::string blanks(std::clamp(area.width, 0, platform::kColumns), ' ');
  // A height of zero or less clears nothing.
  for (int i = 0; i < area.height; ++i) console.WriteAttrAt(blanks, area.row + i, area.col, kNormal);
}

}  // namespace ostrabel::ui
