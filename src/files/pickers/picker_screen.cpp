/*
 * Shows a MarkList page by page and lets the operator mark runs with the mouse, or by typed
 * numbers where there is none. Run chooses one of three loops by the mouse and the mode. Each
 * draws the page anew before it waits for input, and the commands for paging, starting over and
 * continuing meet in Obey, whichever device they came from. The list holds the marks throughout,
 * and Run returns a copy of them at the end.
 */
#include "files/pickers/picker_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "records/text.h"
#include "ui/frames.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::files {
namespace {

using platform::kColumns;
using platform::kMousePixelsPerCell;
using platform::MouseButton;

constexpr int kPromptRow = 2;
constexpr int kFirstRow = 3;
constexpr int kNoteRow = 23;
constexpr int kBarRow = 24;
constexpr int kBarZoneWidth = 20;
constexpr platform::MouseRange kBarArea = {16, 616, 184, 192};

class PickerScreen {
 public:
  PickerScreen(ui::Console& console, const PickerStyle& style, const PickerContents& contents, MarkList list)
      : console_(console), style_(style), contents_(contents), list_(std::move(list)) {}

  records::RunSelection Run() {
    console_.NormalVideo();
    console_.ClearScreen();
    ui::DrawFrame(console_, {1, 1, 80, 24}, contents_.title);
    // A list that is only shown takes this loop even without a mouse, since it obeys keys too and
    // the other loops are there to change marks.
    if (console_.mouse().present() || !interactive()) {
      PickByMouse();
    } else if (contents_.mode == PickMode::kSingle) {
      PickOneByNumber();
    } else {
      PickByNumbers();
    }
    return list_.marks();
  }

 private:
  [[nodiscard]] bool interactive() const { return contents_.mode != PickMode::kDisplay; }
  [[nodiscard]] int ColumnWidth() const { return kColumns / list_.columns(); }

  void DrawPage() {
    ui::ClearRect(console_, {2, 2, 78, 22});
    // The longest texts of the last column cover the frame's side.
    for (int row = kFirstRow; row < kNoteRow; ++row) console_.WriteAttrAt("\xB3", row, kColumns, ui::kNormal);
    for (int column = 0; column < list_.columns(); ++column) {
      // With four columns each is 20 wide: the texts start at 2, 22, 42 and 62 and are padded to
      // 18, so that marked items form even bars.
      const int col = column * ColumnWidth() + 2;
      // PlaceAt has nothing beyond the last row or the last item, which ends the column.
      for (int row = 0; const auto place = list_.PlaceAt(column, row); ++row) {
        const ListItem& item = list_.item(*place);
        // A list that is only shown keeps each run's own colour, marked or not.
        const bool reversed = interactive() && list_.marks()[item.index];
        console_.WriteAttrAt(records::PadRight(item.text, ColumnWidth() - 2), kFirstRow + row, col,
                             reversed ? ui::kReverse : item.colour);
      }
    }
    console_.WriteAt(contents_.note, kNoteRow, 3);
  }

  /// The commands that mouse and keyboard share. False for Continue.
  bool Obey(char command) {
    if (command == 'I') list_.Reset(contents_.initial_marks);
    if (command == 'N') list_.NextPage();
    if (command == 'P') list_.PreviousPage();
    return command != 'C';
  }

  void PickByMouse() {
    console_.WriteAttrAt(fmt::format(" {:19}{:58}", "C(ontinue", interactive() ? "I(nitialize" : ""), kBarRow,
                         2, ui::kReverse);
    console_.WriteAttrAt(fmt::format(" {:19}{:58}", "P(revious", "N(ext"), kBarRow + 1, 2, ui::kReverse);
    platform::Mouse& mouse = console_.mouse();
    const platform::MouseRange area = interactive() ? style_.mouse_area : kBarArea;
    // A click left over from an earlier screen must not count as the first choice here.
    mouse.FlushClicks();
    mouse.SetRange(area);
    mouse.MoveTo(area.x_min, area.y_min);
    mouse.Show();
    for (bool going_on = true; going_on;) {
      DrawPage();
      const ui::Event event = console_.NextEvent();
      // An event without a key is taken to carry a click. Both forms of Obey return false when the
      // picking is over.
      going_on = event.key ? Obey(ui::FoldKey(*event.key)) : Obey(*event.click);
    }
    mouse.Reset();
  }

  bool Obey(const platform::Click& click) {
    if (click.button != MouseButton::kLeft) return true;
    if (click.row() >= kBarRow) {
      const std::string_view zones = click.row() == kBarRow ? "CI$$" : "PN$$";
      return Obey(zones[std::min((click.col() - 1) / kBarZoneWidth, 3)]);
    }
    const auto place = PlaceUnder(click.x, click.y);
    if (!place || !interactive()) return true;
    list_.Toggle(*place);
    // In single mode the first item clicked ends the picking, so there is no drag to follow.
    if (contents_.mode == PickMode::kSingle) return false;
    FollowDrag(*place);
    return true;
  }

  [[nodiscard]] std::optional<int> PlaceUnder(int x, int y) const {
    // Pixels become cells counted from 0. The fifth screen row is cell 4 and gives 4 + 1 - 3 = 2,
    // the third row of the list. A position above the list gives a negative row, which PlaceAt
    // refuses.
    return list_.PlaceAt(x / kMousePixelsPerCell / ColumnWidth(), y / kMousePixelsPerCell + 1 - kFirstRow);
  }

  void FollowDrag(int place) {
    const platform::Mouse& mouse = console_.mouse();
    // A waiting click means that the button has been let go and pressed again.
    while (mouse.IsDown(MouseButton::kLeft) && !mouse.ClickWaiting()) {
      // The click has already flipped the first item, so only those crossed since the last look
      // are flipped, and place moves along. Items the pointer skipped in a quick drag are
      // included. Off the list, place stays where it was.
      if (const auto under = PlaceUnder(mouse.x(), mouse.y()))
        list_.ToggleCrossed(std::exchange(place, *under), *under);
      DrawPage();
      console_.machine().Wait(platform::WakeOn::kInput);
    }
  }

  void Prompt(std::string_view text, int col = 13) {
    DrawPage();
    console_.WriteAt(text, kPromptRow, col);
  }

  std::optional<int> ReadNumber(int col, ui::Entry entry) {
    console_.GotoXY(col, kPromptRow);
    return ui::ReadInteger(console_, entry);
  }

  void PickByNumbers() {
    console_.WriteAt(style_.legend, 25, 4);
    char command = ui::kNoKey;
    // The previous command is obeyed before the next prompt. The initial kNoKey passes through
    // without effect, and so do R and S, which were dealt with at the end of the round.
    while (Obey(command)) {
      Prompt(" N(ext,P(rev,S(ingle,R(ange,I(nitialize,C(ontinue        ");
      command = console_.GetKey();
      if (command == 'R') ToggleRange();
      if (command == 'S') ToggleSingles();
    }
  }

  void ToggleRange() {
    Prompt(fmt::format("{:28}from  __  to  __     ", style_.range_prompt));
    // The prompt starts in column 13, and its 28 characters and the six of "from  " lead to 47;
    // the second gap is 8 further on. Both columns must move with the text.
    const auto from = ReadNumber(47, ui::Entry::kLine);
    const auto to = ReadNumber(55, ui::Entry::kLine);
    // Both numbers are needed, and a range typed from high to low flips nothing.
    if (from && to) list_.ToggleNumbers(*from, *to);
  }

  void ToggleSingles() {
    do {
      Prompt("             Single: curve# =        (\"D\" --> Done)");
      // The number is used before the last key is tested. Typing the same one again takes its mark
      // back.
      if (const auto number = ReadNumber(43, ui::Entry::kKeyed)) list_.ToggleNumbers(*number, *number);
    } while (console_.LastKey() != 'D');
  }

  void PickOneByNumber() {
    // The loop below accepts only listed numbers, so with an empty list it could never end.
    if (contents_.single_choices.empty()) {
      DrawPage();
      ui::ShowNotice(console_, "Nothing to pick", "This file holds no measurement.");
      return;
    }
    std::optional<int> number;
    do {
      Prompt("Run # ?=        ", 25);
      number = ReadNumber(34, ui::Entry::kLine);
    } while (!number || std::ranges::count(contents_.single_choices, *number) == 0);
    list_.ToggleNumbers(*number, *number);
  }

  ui::Console& console_;
  // Style and contents are referred to, not copied, so they must last until Run returns.
  const PickerStyle& style_;
  const PickerContents& contents_;
  MarkList list_;
};

}  // namespace

records::RunSelection RunPicker(ui::Console& console, const PickerStyle& style,
                                const PickerContents& contents, MarkList list) {
  // The list is moved in, and Run returns the marks by value, so the result outlasts this
  // temporary screen.
  return PickerScreen(console, style, contents, std::move(list)).Run();
}

}  // namespace ostrabel::files
