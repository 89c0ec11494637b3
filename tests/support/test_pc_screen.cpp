// What a test can read on the screen.
#include <fmt/core.h>

#include <algorithm>

#include "platform/code_page.h"
#include "platform/screen/bitmap.h"
#include "platform/screen/png.h"
#include "platform/screen/text_pixels.h"
#include "support/test_pc.h"

namespace ostrabel::test {
namespace {

using platform::kColumns;
using platform::kRows;

// Turns a row and column that count from 1 into an index from 0, row by row: 1, 1 gives 0, and 2,
// 1 gives kColumns. The range is not checked here.
int CellIndex(int row, int col) { return (row - 1) * kColumns + col - 1; }

}  // namespace

std::string TestPc::TextAt(int row, int col, int length) const {
  const platform::TextPage& page = machine_.text().page();
  const int first = CellIndex(row, col);
  // Cuts the length at the end of the page: from row 25, column 75, six cells are left, so ten
  // asked for give six. A start behind the page gives an empty text. The length must not be
  // negative, as clamp needs its bounds in order.
  std::string text(std::clamp(kColumns * kRows - first, 0, length), ' ');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = page.at(first + i).character;
  return text;
}

platform::Attribute TestPc::AttributeAt(int row, int col) const {
  return machine_.text().page().at(CellIndex(row, col)).attribute;
}

bool TestPc::Shows(std::string_view text) const {
  // While there is a bitmap the cells are not looked at, and each drawn string is searched alone,
  // so a text that was drawn in two pieces is not found.
  if (const platform::Bitmap* bitmap = machine_.bitmap()) {
    return std::ranges::any_of(bitmap->strings(), [&](const platform::DrawnString& string) {
      return string.text.find(text) != std::string::npos;
    });
  }
  const std::string cells = TextAt(1, 1, kColumns * kRows);
  // A text may wrap at the end of a row, as the driver writes it.
  return cells.find(text) != std::string::npos;
}

bool TestPc::ShowsAt(int row, int col, std::string_view text) const {
  // False whenever a bitmap is up. A text that would run past the last cell is read back shorter
  // and so compares unequal.
  return machine_.bitmap() == nullptr && TextAt(row, col, static_cast<int>(text.size())) == text;
}

std::string TestPc::Picture() const {
  std::string picture;
  if (const platform::Bitmap* bitmap = machine_.bitmap()) {
    for (const platform::DrawnString& string : bitmap->strings()) {
      picture +=
          fmt::format("{:4},{:4}  {}\n", string.box.left, string.box.top, platform::ToUtf8(string.text));
    }
    return picture;
  }
  for (int row = 1; row <= kRows; ++row) {
    const std::string line = platform::ToUtf8(TextAt(row, 1, kColumns));
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
    // line.
    picture += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
  }
  return picture;
}

void TestPc::SaveScreenshot(const std::filesystem::path& file) const {
  const platform::Bitmap text = platform::DrawTextScreen(machine_.text(), machine_.mouse(), /*lit=*/true);
  const std::vector<std::uint8_t> png =
      platform::EncodePng(machine_.bitmap() != nullptr ? *machine_.bitmap() : text);
  WriteHostFile(file, std::string(png.begin(), png.end()));
}

}  // namespace ostrabel::test
