/*
 * Turns a printer's packed graphics mode into three choices, lets the operator change them by key
 * or mouse, and packs them again. SelectPrinterMode sets the type, builds the columns for it,
 * decodes the mode with ChoicesOf, runs ModeDialog on copies, and calls Apply only on acceptance.
 * ChoicesOf and Apply are inverses and must change together. Both depend on the number of
 * resolutions the type offers, because the paper is stored as a multiple of it.
 */
#include "files/parameters/printer_mode_dialog.h"

#include <array>
#include <vector>

#include "ui/frames.h"

namespace ostrabel::files {
namespace {

using platform::ScanCode;
using records::PrinterRecord;
using records::PrinterType;

constexpr ui::Rect kFrame = {40, 5, 41, 10};
constexpr int kHeadingRow = kFrame.row + 2;
constexpr int kFirstChoiceRow = kFrame.row + 3;
// As wide as the longest choice. The columns start at 42, 56 and 68, so their click areas don't
// overlap.
constexpr int kChoiceWidth = 11;
constexpr int kButtonRow = kFrame.row + 8;
constexpr int kButtonWidth = 8;
constexpr int kAcceptCol = kFrame.col + 10;
constexpr int kCancelCol = kFrame.col + 25;

enum ColumnIndex { kResolution, kPaper, kOrientation, kColumnCount };
// Rows of the paper column for sheet printers. For the others, rows 0 and 1 of that column are the
// two widths.
enum PaperSize { kLetter, kLegal, kA4 };

struct Column {
  std::string_view heading;
  int heading_col = 0;
  int col = 0;
  std::vector<std::string_view> choices;  // an empty one is not offered

  // Counts blank entries too, since they keep their row on the screen.
  [[nodiscard]] int size() const { return static_cast<int>(choices.size()); }
  [[nodiscard]] bool Offers(int choice) const {
    return choice >= 0 && choice < size() && !choices[choice].empty();
  }
};

using Columns = std::array<Column, kColumnCount>;
using Choices = std::array<int, kColumnCount>;

// A range test, so it relies on the LaserJet, LaserJet A4 and DeskJet 500C values being adjacent
// and in that order.
bool TakesSheets(PrinterType type) {
  return type >= PrinterType::kLaserJet && type <= PrinterType::kDeskJet500C;
}

// The position of a text is the resolution number stored in the mode, and the length of the list
// is the multiplier for the paper. Reordering or extending a list would change the meaning of
// stored modes. An empty list means that the type has no modes.
std::vector<std::string_view> ResolutionsOf(PrinterType type) {
  if (TakesSheets(type)) return {"   75 dpi", "  100 dpi", "  150 dpi", "  300 dpi"};
  if (type == PrinterType::kEpson9Pin) return {"   60x72", "  120x144", "  240x216"};
  if (type == PrinterType::kEpson24Pin) return {"  180x180", "  360x360", "  360x180"};
  if (type == PrinterType::kProPrinterX24) return {"  180x180", "  360x180"};
  return {};
}

Columns ColumnsOf(PrinterType type) {
  Column paper = {"  Width ", kFrame.col + 15, kFrame.col + 16, {"  8.0 in", " 13.6 in"}};
  if (TakesSheets(type)) {
    paper.heading = "  Size  ";
    // The DeskJet 500C has no legal paper here, but the blank entry keeps A4 at index kA4.
    paper.choices = {"  letter", type == PrinterType::kDeskJet500C ? "" : "  legal", "  A4"};
  }
  return {Column{"Resolution", kFrame.col + 2, kFrame.col + 2, ResolutionsOf(type)}, paper,
          Column{"Orientation", kFrame.col + 28, kFrame.col + 28, {"  portrait", "  landscape"}}};
}

// The mode counts through the resolutions on the first paper, then through those on the second.
Choices ChoicesOf(const PrinterRecord& printer, int resolutions) {
  // With four resolutions, a low part of 5 gives resolution 1, which is 100 dpi, and paper 1,
  // which is legal. The caller must rule out zero resolutions, as this divides by them.
  const int low_bits = printer.graphics_mode % records::kLandscapeMode;
  Choices choices = {low_bits % resolutions, low_bits / resolutions,
                     printer.graphics_mode / records::kLandscapeMode};
  // A mode that doesn't fit these columns falls back to the first choice in each.
  if (choices[kPaper] > 1 || choices[kOrientation] > 1) choices = {};
  // A4 is not a paper number of its own in the mode: a LaserJet shows it by its type, and the
  // DeskJet 500C by the second paper. This comes after the fallback, so an A4 LaserJet stays on A4
  // even then.
  if (printer.printer_type == PrinterType::kLaserJetA4 ||
      (printer.printer_type == PrinterType::kDeskJet500C && choices[kPaper] == 1)) {
    choices[kPaper] = kA4;
  }
  return choices;
}

// On a LaserJet, 300 dpi on legal portrait gives 3 + 4 * 1 = 7. On A4 the mode is 3 and the type
// becomes kLaserJetA4.
void Apply(const Choices& choices, int resolutions, PrinterRecord& printer) {
  int paper = choices[kPaper];
  // Tested first because TakesSheets is true for this type as well, and the LaserJet branch would
  // replace it.
  if (printer.printer_type == PrinterType::kDeskJet500C) {
    paper = paper == kA4 ? 1 : 0;
  } else if (TakesSheets(printer.printer_type)) {
    printer.printer_type = paper == kA4 ? PrinterType::kLaserJetA4 : PrinterType::kLaserJet;
    paper = paper == kLegal ? 1 : 0;
  }
  printer.graphics_mode =
      choices[kResolution] + resolutions * paper + records::kLandscapeMode * choices[kOrientation];
}

class ModeDialog {
 public:
  ModeDialog(ui::Console& console, Columns columns, Choices choices)
      : console_(console), columns_(std::move(columns)), choices_(choices) {}

  // Nothing when it is cancelled.
  std::optional<Choices> Run() {
    const ui::Overlay overlay(console_);
    console_.CursorOff();
    console_.mouse().Reset();
    console_.mouse().Show();
    char key = ui::kNoKey;
    // Only A and C end the loop; any other key or click leads to a fresh drawing. The choices
    // changed meanwhile belong to the dialog, so cancelling leaves the printer's mode as it was.
    while (key != 'A' && key != 'C') {
      Draw();
      const ui::Event event = console_.NextEvent();
      key = event.key ? HandleKey(*event.key) : HandleClick(*event.click);
    }
    console_.mouse().Hide();
    return key == 'A' ? std::optional(choices_) : std::nullopt;
  }

 private:
  void Draw() {
    ui::DrawFrame(console_, kFrame, "Select mode");
    for (int c = 0; c < kColumnCount; ++c) {
      const Column& column = columns_[c];
      console_.WriteAttrAt(column.heading, kHeadingRow, column.heading_col,
                           c == active_ ? ui::kReverse : ui::kNormal);
      for (int i = 0; i < column.size(); ++i)
        console_.WriteAt(column.choices[i], kFirstChoiceRow + i, column.col);
      // Goes on after the choice texts, whose leading blanks would otherwise cover the mark.
      console_.WriteAt("x", kFirstChoiceRow + choices_[c], column.col);
    }
    console_.WriteAt("A(ccept ", kButtonRow, kAcceptCol);
    console_.WriteAt("C(ancel ", kButtonRow, kCancelCol);
  }

  char HandleKey(platform::Key key) {
    const ScanCode code = key.scan_code;
    if (key.character == platform::kTab || code == ScanCode::kRight) StepColumn(1);
    if (code == ScanCode::kShiftTab || code == ScanCode::kLeft) StepColumn(-1);
    if (code == ScanCode::kDown) StepChoice(1);
    if (code == ScanCode::kUp) StepChoice(-1);
    return ui::FoldKey(key);
  }

  char HandleClick(const platform::Click& click) {
    if (click.button != platform::MouseButton::kLeft) return ui::kNoKey;
    const auto hits = [&](int col, int width) { return click.col() >= col && click.col() < col + width; };
    if (click.row() == kButtonRow && hits(kAcceptCol, kButtonWidth)) return 'A';
    if (click.row() == kButtonRow && hits(kCancelCol, kButtonWidth)) return 'C';
    // A click on the heading row gives -1 here, which Offers rejects along with blank entries and
    // rows past the end.
    const int choice = click.row() - kFirstChoiceRow;
    for (int c = 0; c < kColumnCount; ++c) {
      if (!hits(columns_[c].col, kChoiceWidth) || !columns_[c].Offers(choice)) continue;
      active_ = c;
      choices_[c] = choice;
    }
    return ui::kNoKey;
  }

  // Adding the count keeps the sum from going negative: a step left from column 0 gives (0 - 1 +
  // 3) % 3 = 2.
  void StepColumn(int step) { active_ = (active_ + step + kColumnCount) % kColumnCount; }

  void StepChoice(int step) {
    const Column& column = columns_[active_];
    int& choice = choices_[active_];
    // Passes over blank entries: on a DeskJet 500C, Down goes from letter past 1 to A4 at 2. It
    // ends because each column offers at least one choice.
    do {
      choice = (choice + step + column.size()) % column.size();
    } while (!column.Offers(choice));
  }

  ui::Console& console_;
  Columns columns_;
  Choices choices_;
  int active_ = kResolution;
};

}  // namespace

void SelectPrinterMode(ui::Console& console, PrinterRecord& printer, PrinterType type) {
  // Has to be worked out before the type is overwritten in the next statement.
  const bool same_family =
      type == printer.printer_type || (TakesSheets(type) && TakesSheets(printer.printer_type));
  printer.printer_type = type;
  const Columns columns = ColumnsOf(type);
  const int resolutions = columns[kResolution].size();
  if (resolutions == 0) return;
  // Another family's mode means nothing to this driver, even if the dialog is cancelled.
  if (!same_family) printer.graphics_mode = 0;
  if (const auto choices = ModeDialog(console, columns, ChoicesOf(printer, resolutions)).Run()) {
    Apply(*choices, resolutions, printer);
  }
}

}  // namespace ostrabel::files
