// COMMAND.INF, shown page by page in the reader console's help window.
#include "fuzz/target.h"
#include "reader/console/help_window.h"
#include "support/starter_lab.h"

namespace ostrabel::fuzz {
namespace {

constexpr std::string_view kFileName = "COMMAND.INF";

/// The window takes the top left 40 x 22 cells.
std::string OutsideWindow(const test::TestPc& pc) {
  std::string text;
  // Rows 1 to 22 give their right half, columns 41 to 80, and rows 23 to 25 their full width: 22 *
  // 40 + 3 * 80 = 1120 characters.
  for (int row = 1; row <= 25; ++row) text += row <= 22 ? pc.TextAt(row, 41, 40) : pc.TextAt(row, 1, 80);
  return text;
}

void Run(std::string_view input) {
  test::TestPc pc;
  pc.WriteFile(kFileName, input);
  ui::Console console(pc.machine());
  reader::HelpWindow window(console);
  // Must be taken before the first Draw(), as it is what the screen is compared with at the end.
  const std::string outside = OutsideWindow(pc);

  window.Draw();
  for (const reader::HelpTopic& topic : reader::ParseHelpFile(input).topics) {
    Check(!topic.pages.empty(), "a topic has a page");
    window.HandleKey({.scan_code = platform::ScanCode::kPageDown});
    // The plus key comes once for each page, which is once more than it takes to get from the
    // first page to the last.
    for (std::size_t page = 0; page < topic.pages.size(); ++page) {
      window.Draw();
      window.HandleKey({.character = '+'});
    }
  }
  Check(OutsideWindow(pc) == outside, "the help stays inside its window");
}

Seeds MakeSeeds() {
  const std::string whole = test::StarterText(kFileName);
  return {whole, whole.substr(0, 600)};
}

}  // namespace

const Target kHelpFile = {"help_file", Run, MakeSeeds};

}  // namespace ostrabel::fuzz
