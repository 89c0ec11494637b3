/*
 * Runs a form on the text screen from which an age is computed with the constants of the label
 * file. The file is read first, and without a usable one the form does not appear. AgeScreen then
 * repeats one cycle: draw the page, let the operator answer or give a command at one slot, rebuild
 * the layout and pick the next slot. The form holds the answers, the layout follows from its
 * options, and the result is computed afresh at each drawing once the form is ready.
 */
#include "analysis/age/age_computation.h"

#include <algorithm>

#include "analysis/age/age_pages.h"
#include "analysis/age/age_report.h"
#include "analysis/age/number_field.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/messages.h"

namespace ostrabel::analysis {
namespace {

using records::LabelFile;

// Also what EditField returns after an answer, so an answer and the '>' key move on by the same
// path.
constexpr char kNextField = '>';
constexpr char kNewSample = 'N';
constexpr char kExit = 'E';

void ReportLabelReadError(ui::Console& console, bool missing) {
  const std::string name(records::kLabelFileName);
  ui::ClearRect(console, {1, 21, platform::kColumns, 3});
  console.WriteAt((missing ? "Cann't find file: " : "Cann't read from file: ") + name, 21, 13);
  console.WriteAt(missing ? "Please create it with \"Update VESDRA constants\""
                          : "Please create it again with \"Update VESDRA constants\"",
                  22, 13);
  console.WriteAt("Hit any key.", 23, 13);
  console.GetKey();
}

// A file that cannot be decoded, or whose labels have a fault, is reported in the same way as one
// that cannot be read.
std::optional<LabelFile> ReadLabelFile(ui::Console& console) {
  const auto bytes = console.files().ReadBytes(records::kLabelFileName);
  auto file = bytes ? records::DecodeLabelFile(*bytes) : std::nullopt;
  if (file && !FindLabelFault(file->labels)) return file;
  ReportLabelReadError(console, bytes.code() == platform::IoCode::kFileNotFound);
  return std::nullopt;
}

/// The whole screen is drawn from the form after every key, so no result outlives its inputs.
class AgeScreen {
 public:
  // The file is kept by reference and must outlive the screen.
  AgeScreen(ui::Console& console, const LabelFile& file) : console_(console), file_(file) {}

  void Run() {
    ShowHelp();
    console_.CursorOn();
    while (EditAgeForm() == kNewSample) {
      // The identifier and the options carry over as values, but no field counts as entered, so
      // the header has to be gone through again.
      form_ = {.sample_identifier = form_.sample_identifier, .options = form_.options};
      constants_showing_ = false;
    }
    console_.CursorOff();
    console_.ClearScreen();
  }

 private:
  char EditAgeForm() {
    for (int slot = 0;;) {
      Draw();
      // The slot is a reference into layout_, which must not be rebuilt until the field is done;
      // Arrange therefore comes afterwards.
      const char command = EditField(layout_.left.slots[slot]);
      if (command == kNewSample || command == kExit) return command;
      if (command == 'P') PrintAgeReport();
      if (command == '?') ShowHelp();
      // The answer may have brought other lines on to the page.
      Arrange();
      slot = SlotAfter(command, slot);
    }
  }

  /// Returns the key that was no answer to the field, or kNextField after an answer.
  char EditField(const Slot& slot) {
    const int row = slot.line + 1;
    const int col = slot.column + 1;
    console_.GotoXY(col, row);
    if (slot.field == kIdentifierField) {
      const char key = console_.GetKey();
      // The first key decides between a command and a name. Letters count as text here, so 'N',
      // 'E' or 'P' begins an identifier instead of giving its command.
      if (key <= ' ' || records::Contains("<>?", key)) return key;
      console_.WriteAt(std::string(FieldWidth(kIdentifierField), ' '), row, col);
      console_.Write({&key, 1});
      const int width = FieldWidth(kIdentifierField);
      // The first character is already taken, which leaves width - 1 for the rest.
      form_.sample_identifier = records::FitText(key + ui::ReadLine(console_, width - 1), width);
    } else if (slot.field <= kLastOptionField) {
      const char key = console_.GetKey();
      if (key != 'Y' && key != 'N') return key;
      // Tested before this field is marked as entered: the answer that completes the header leaves
      // the constants showing, and a later change of an option hides them.
      if (HeaderComplete()) constants_showing_ = false;
      form_.SetOption(slot.field, key == 'Y');
    } else {
      const auto number = ReadNumberField(console_, {.row = row, .col = col, .retry_prompt = "?_____"});
      // Without a number the key that ended the entry serves as the command, and the old value
      // stays.
      if (!number) return console_.LastKey();
      form_.age_values[slot.field] = *number;
    }
    form_.field_entered.set(slot.field);
    return kNextField;
  }

  [[nodiscard]] int SlotAfter(char command, int slot) const {
    const int slots = static_cast<int>(layout_.left.slots.size());
    switch (command) {
      case '<':
        // Adding slots keeps the remainder from going negative: with 9 slots, 0 leads to 8.
        return (slot + slots - 1) % slots;
      case kNextField:
      case ' ':
      case platform::kTab:
        if (slot + 1 < slots) return slot + 1;
        // Once the header is complete, the round skips slot 0.
        return HeaderComplete() ? 1 : 0;
      case ui::kEscape: {
        if (!HeaderComplete()) return slot;
        // Finds the first group that starts beyond the slot, which needs group_start in ascending
        // order. With starts 0, 5 and 9, slot 5 leads to 9, and slot 9 back to 0.
        const auto next = std::ranges::upper_bound(layout_.group_start, slot);
        return next != layout_.group_start.end() && *next < slots ? *next : 0;
      }
      default:
        return slot;
    }
  }

  [[nodiscard]] bool HeaderComplete() const {
    for (int field = 0; field < kHeaderSlots; ++field) {
      if (!form_.field_entered[field]) return false;
    }
    return true;
  }

  /// The options decide what else is asked, so until they are answered the page is the header alone.
  void Arrange() {
    layout_ = BuildFormLayout(file_.labels, form_.options);
    if (HeaderComplete()) return;
    // Cutting the slots as well as the lines keeps the cursor from reaching questions that are not
    // shown.
    layout_.left.lines.resize(kHeaderLines);
    layout_.left.slots.resize(kHeaderSlots);
  }

  void Draw() {
    Arrange();
    console_.ClearScreen();
    if (HeaderComplete() && ReadyToCompute(form_, layout_)) {
      // Once a result has been shown, the constants stay away even if a later answer makes the
      // form incomplete.
      constants_showing_ = false;
      ShowRightPage(console_, file_.labels, layout_.right,
                    ComputeAge(form_.inputs(), form_.options, file_.constants));
    }
    if (constants_showing_) ShowConstants(console_, file_.constants);
    // Last, since a large input reaches into the margin of the right page.
    ShowLeftPage(console_, file_.labels, layout_.left, form_);
  }

  void ShowHelp() {
    console_.ClearScreen();
    ShowConstants(console_, file_.constants);
    ShowAgeScreen(console_, file_.labels);
    console_.GetKey();
  }

  void PrintAgeReport() {
    // Without a ready printer the command does nothing, and the form simply comes back.
    if (!console_.printer().PrinterReady()) return;
    console_.printer().Print(AgeReport(form_, file_));
    ui::CheckPrinted(console_);
  }

  ui::Console& console_;
  const LabelFile& file_;
  AgeForm form_;
  FormLayout layout_;
  bool constants_showing_ = true;
};

}  // namespace

void RunAgeComputation(ui::Console& console) {
  if (const auto file = ReadLabelFile(console)) AgeScreen(console, *file).Run();
}

}  // namespace ostrabel::analysis
