/*
 * Lets an operator drive the interface card by hand from a menu. Run draws the menu, then loops:
 * it waits for a key, clears away old output and hands the key to Do, which carries out one
 * command on the card. Numbers are checked in Ask before they reach a register. The mode and pen
 * states are kept here and not read back from the card.
 */
#include "reader/card/exerciser.h"

#include <fmt/core.h>

#include <limits>

#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::reader {
namespace {

constexpr int kTextCol = 6;
constexpr int kPromptRow = 21;
constexpr int kDataCol = 46;
constexpr int kDataRows = 24;
constexpr int kFirstItemMouseY = 17;

constexpr std::chrono::seconds kPauseBeforeIncrements{3};
constexpr int kIncrements = 1000;
constexpr int kIncrementStep = 5;

ui::Menu ExerciserMenu() {
  return {.col = kTextCol,
          .row = 3,
          .items = {{'X', "X: set x (0-4095)"},
                    {'Y', "Y: set y (0-4095)"},
                    {'S', "S: set spacing (1-15)"},
                    {'M', "M: toggle mode"},
                    {'P', "P: toggle pen in graphics"},
                    {'C', "C: collect data on ramp on"},
                    {'T', "T: read status byte"},
                    {'R', "R: reset"},
                    {'I', "I: increment test"},
                    {'A', "A: auxiliary function"},
                    {'E', "E: exit Exerciser"}},
          .mouse_row = ui::MouseRow::kKept};
}

class Exerciser {
 public:
  Exerciser(ui::Console& console, InterfaceCard& card) : console_(console), card_(card) {}

  void Run() {
    const ui::Menu menu = ExerciserMenu();
    console_.ClearScreen();
    ui::DrawFrame(console_, {.col = 1, .row = 1, .width = 40, .height = 15}, "QX3 Exerciser");
    for (int row = menu.row; const ui::MenuItem& item : menu.items)
      console_.WriteAt(item.text, row++, menu.col);
    // Taken with the menu drawn but before the first prompt, so Restore wipes prompts and readings
    // and leaves the menu.
    const ui::SavedScreen empty_screen(console_);

    Prompt("Does QX3 interface have ramp generator option? (Y/N)");
    has_ramp_generator_ = ui::WaitYesNo(console_);
    console_.SetLastMenuMouseY(kFirstItemMouseY);
    for (char key = ui::kNoKey; key != 'E';) {
      // What was collected stays beside the menu until the next command.
      if (key != 'C') empty_screen.Restore();
      key = ui::RunMenu(console_, menu);
      empty_screen.Restore();
      Do(key);
    }
  }

 private:
  void Do(char key) {
    // clang-format off
    switch (key) {
      case 'X': if (const auto x = Ask("X=? ", 0, kMaxDacValue)) card_.SetXDac(*x); break;
      case 'Y': if (const auto y = Ask("Y=? ", 0, kMaxDacValue)) card_.SetYDac(*y); break;
      case 'S': AskPointSpacing(); break;
      // The first M sends 1, the second 0. The count runs on through a reset.
      case 'M': card_.SetMode(++mode_toggles_ % 2); break;
      case 'P': TogglePen(); break;
      case 'C': CollectData(); break;
      case 'T': ShowStatus(); break;
      case 'R': card_.Reset(); break;
      case 'I': TestIncrements(); break;
      case 'A': CallAuxiliaryFunction(); break;
      default: break;
    }
    // clang-format on
  }

  void Prompt(std::string_view text) {
    console_.GotoXY(kTextCol, kPromptRow);
    console_.ClearToEndOfLine();
    console_.Write(text);
  }

  /// A number out of range would reach another register of the card, or drive the heater to full scale.
  std::optional<int> Ask(std::string_view prompt, int lowest, int highest) {
    Prompt(prompt);
    const std::optional<int> value = ui::ReadInteger(console_, ui::Entry::kLine);
    // An entry without a value goes back in silence, while a number out of range sounds the bell;
    // the caller sees no value in both cases.
    if (!value || (*value >= lowest && *value <= highest)) return value;
    console_.Bell();
    return std::nullopt;
  }

  /// The key or click that ends the wait is no command.
  bool WaitForCard(const std::function<bool()>& done) {
    return card_.WaitUntil(done, [this] { return console_.PollEvent().has_value(); });
  }

  /// The register takes the number's last hex digit, so 21 is spacing 5; one that ends in 0 is no spacing.
  void AskPointSpacing() {
    const std::optional<int> spacing = Ask("Spacing=? ", 1, std::numeric_limits<int>::max());
    if (!spacing) return;
    // Tested by remainder because the range above has no real upper limit: 32 would leave 0 and is
    // turned down.
    if (*spacing % (kMaxPointSpacing + 1) == 0) return console_.Bell();
    card_.SetPointSpacing(*spacing);
  }

  void TogglePen() {
    pen_down_ = !pen_down_;
    card_.SetPen(pen_down_);
    WaitForCard([this] { return card_.InterfaceStatusBit(CardStatus::kPenInPlace); });
  }

  void ShowStatus() {
    Prompt("Status (LSB first): ");
    const int status = card_.ReadStatusByte();
    // The shift binds tighter than the mask. A status of 6 prints 0 1 1 0 0 0 0 0.
    for (int bit = 0; bit < 8; ++bit) console_.Write(fmt::format(" {}", status >> bit & 1));
    console_.WriteLine();
    console_.Write("Click or hit any key");
    // Run restores the screen soon after this returns, so the bits must be held until they are
    // read.
    console_.WaitClickOrKey();
  }

  void TestIncrements() {
    card_.SetXDac(0);
    card_.SetYDac(0);
    console_.machine().Delay(kPauseBeforeIncrements);
    for (int count = 0; count < kIncrements; ++count) card_.Increment(kIncrementStep);
  }

  void CallAuxiliaryFunction() {
    std::optional<int> function;
    // Unlike the other prompts, this one repeats until it has a number in range.
    while (!function) {
      function = Ask("Enter aux function addr (192-223) ", kFirstAuxiliaryFunction, kLastAuxiliaryFunction);
    }
    card_.WriteInterfaceRegister(*function);
  }

  void CollectData() {
    card_.SetXDac(0);
    card_.Reset();
    // Giving up here comes before the ramp generator is switched on, so there is nothing to undo.
    if (!WaitForCard([this] { return card_.InterfaceStatusBit(CardStatus::kRampRunning); })) return;
    if (has_ramp_generator_) card_.SetRampGenerator(true);
    int point = 0;
    // The condition does the collecting: on each call it shows a point if one is ready, and it
    // ends the wait when the ramp stops.
    WaitForCard([&] {
      if (!card_.InterfaceStatusBit(CardStatus::kRampRunning)) return true;
      if (card_.InterfaceStatusBit(CardStatus::kPointReady)) {
        const std::string counts = records::FormatScientific(card_.ReadInterfaceCounter(), 12);
        // Points 0 to 23 fill rows 1 to 24, and point 24 starts again at row 1 over the old
        // reading.
        console_.WriteAt(fmt::format("{:6} {}", point, counts), point % kDataRows + 1, kDataCol);
        ++point;
      }
      return false;
    });
    // Reached whether the ramp stopped or a key ended the wait, so the generator is switched off
    // and X set to 0 in both cases.
    if (has_ramp_generator_) card_.SetRampGenerator(false);
    card_.SetXDac(0);
  }

  ui::Console& console_;
  InterfaceCard& card_;
  bool has_ramp_generator_ = false;
  int mode_toggles_ = 0;
  bool pen_down_ = false;
};

}  // namespace

void RunInterfaceExerciser(ui::Console& console, InterfaceCard& card) { Exerciser(console, card).Run(); }

}  // namespace ostrabel::reader
