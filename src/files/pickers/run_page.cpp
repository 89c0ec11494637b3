/*
 * Lays out one page of 40 runs as two columns of 20, each line giving the run number, type and
 * bleach tag in the colour that the run's kind selects.
 */
#include "files/pickers/run_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace ostrabel::files {
namespace {

/// The eight light sources on green, then the IR LEDs on red.
constexpr std::array<platform::Attribute, 9> kOslColours = {0x2F, 0x2E, 0x29, 0x2A, 0x2B,
                                                            0x2C, 0x2D, 0x24, 0x4F};

constexpr int kRunsInColumn = kRunsOnRunPage / 2;

}  // namespace

platform::Attribute GetRunColour(int kind) {
  const bool coloured = kind >= records::kFirstOslRunKind && kind <= records::kInfraredRunKind;
  return coloured ? kOslColours[kind - records::kFirstOslRunKind] : platform::kNormal;
}

void ShowRunPage(ui::Console& console, const records::RunTable& runs, int block, int page) {
  const int first = page * kRunsOnRunPage;
  for (int run = first; run < std::min(first + kRunsOnRunPage, runs.size()); ++run) {
    const records::RunEntry& entry = runs[run];
    // Run 65 on page 1 of block 0 goes to row 65 % 20 + 3 = 8 and column 25 / 20 * 20 + 2 = 22, as
    // the integer division comes first.
    console.WriteAttrAt(fmt::format("{:2} {} {}", run, entry.run_type_text, entry.bleach_tag),
                        run % kRunsInColumn + 3, block * 40 + (run - first) / kRunsInColumn * 20 + 2,
                        GetRunColour(entry.selection.kind));
  }
}

}  // namespace ostrabel::files
