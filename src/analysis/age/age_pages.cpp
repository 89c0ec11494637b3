/*
 * Draws the introduction, the constants and the two pages of the age form on a text console. A
 * page is drawn in two passes: ShowLabels() writes its label lines from row 1 down, and then the
 * field values go over them at the page's slots. Slots count lines and columns from 0, the console
 * from 1, so the second pass has to shift them.
 */
#include "analysis/age/age_pages.h"

#include <fmt/core.h>

#include "ui/frames.h"

namespace ostrabel::analysis {
namespace {

constexpr int kRightColumn = 41;
// This is a position among the label entries, not the field number 58 of the age error.
constexpr int kErrorHeadingEntry = 58;

/// The characters of a label that are in reverse video, counted from 0.
struct Highlight {
  std::size_t first = 0;
  std::size_t length = 0;
};

void ShowLabel(ui::Console& console, int row, int col, const std::string& text, Highlight highlight) {
  console.WriteAttrAt(text, row, col, ui::kNormal);
  // Stops before substr(), which throws when the start lies beyond the end of a short label.
  if (highlight.first >= text.size()) return;
  console.WriteAttrAt(text.substr(highlight.first, highlight.length), row,
                      col + static_cast<int>(highlight.first), ui::kReverse);
}

Highlight HighlightOf(int entry) {
  if (entry <= 1) return {0, 11};
  if (entry == records::kFirstRightPageEntry) return {2, 28};
  return entry == kErrorHeadingEntry ? Highlight{2, 16} : Highlight{};
}

void ShowLabels(ui::Console& console, const records::Labels& labels, const FormPage& page, int col) {
  int row = 1;
  for (const int entry : page.lines)
    ShowLabel(console, row++, col, labels.entries[entry].text, HighlightOf(entry));
}

}  // namespace

void ShowAgeScreen(ui::Console& console, const records::Labels& labels) {
  const int last_row = static_cast<int>(labels.intro.size());
  for (int row = 1; row <= last_row; ++row) {
    ShowLabel(console, row, 1, labels.intro[row - 1].text, {2, row == 1 ? 36U : row == last_row ? 30U : 0U});
  }
  // GotoXY() takes the column first, unlike the writing calls. Column 32 is the last one
  // highlighted on this row: the 30 characters start at column 3.
  console.GotoXY(32, last_row);
}

void ShowConstants(ui::Console& console, const records::AgeConstants& constants) {
  const auto& c = constants;
  ui::DrawFrame(console, {kRightColumn, 1, 40, 13}, " ");
  // Goes over the top edge of the frame and so has to follow DrawFrame().
  console.WriteAttrAt(" CONSTANTS ", 1, 42, ui::kReverse);
  console.WriteAt("Doserates for  U,Th in ksec-1, cm-2", 3, 43);
  console.WriteAt("K2O in wt%", 4, 58);
  console.WriteAt("Alpha   Beta    Gamma   (mr/yr)", 5, 49);
  console.WriteAt(fmt::format("U: {:8.3f}{:8.3f}{:8.3f}", c.tuadr, c.tubdr, c.tugdr), 6, 43);
  console.WriteAt(fmt::format("Th:{:8.3f}{:8.3f}{:8.3f}", c.tthadr, c.tthbdr, c.tthgdr), 7, 43);
  console.WriteAt(fmt::format("K2O:    {:8.3f}{:8.3f}", c.tkbdr, c.tkgdr), 8, 43);
  console.WriteAt("H2O", 10, 43);
  console.WriteAt(fmt::format("ATT:{:8.4f}{:8.4f}{:8.4f}", c.tha, c.thb, c.thg), 11, 43);
}

void ShowLeftPage(ui::Console& console, const records::Labels& labels, const FormPage& page,
                  const AgeForm& form) {
  ShowLabels(console, labels, page, 1);
  for (const Slot& slot : page.slots) {
    // The flag decides, not the value, so a typed 0 is shown as a number. Slots here must keep to
    // the input fields, since field_entered ends at 40.
    const std::string text = form.field_entered[slot.field] ? FieldText(slot.field, form, std::nullopt)
                                                            : std::string(FieldWidth(slot.field), '_');
    console.WriteAttrAt(text, slot.line + 1, slot.column + 1, ui::kNormal);
  }
}

void ShowRightPage(ui::Console& console, const records::Labels& labels, const FormPage& page,
                   const std::optional<AgeResults>& results) {
  ShowLabels(console, labels, page, kRightColumn);
  for (const Slot& slot : page.slots) {
    // An empty form will do, because FieldText() does not look at the form for result fields.
    console.WriteAttrAt(FieldText(slot.field, {}, results), slot.line + 1, slot.column + kRightColumn,
                        ui::kNormal);
  }
}

}  // namespace ostrabel::analysis
