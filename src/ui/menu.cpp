/*
 * Turns keys and clicks into the hotkey of a menu item. RunMenu draws the rows and builds a string
 * with one hotkey per row, and MenuChoice waits until an event yields an answer from that string
 * or the back-out key. The position in the string is what ties a hotkey to its row.
 */
#include "ui/menu.h"

namespace ostrabel::ui {
namespace {

using platform::kMousePixelsPerCell;

char AnswerToKey(platform::Key key, std::string_view hotkeys, char space_key) {
  if (key.character == kBackOutKey) return kBackOutKey;
  const char typed = FoldKey(key.character == ' ' ? platform::Key{space_key} : key);
  // Tested again after folding, because space_key may itself be the back-out key.
  if (typed == kBackOutKey) return kBackOutKey;
  return typed != '\0' && hotkeys.find(typed) != std::string_view::npos ? typed : kNoKey;
}

char AnswerToClick(const platform::Click& click, std::string_view hotkeys, int first_item_y) {
  if (click.button == platform::MouseButton::kRight) return kBackOutKey;
  // The pointer is held to the column of items, so a click above or below the menu lands on its first or its
  // last row.
  const int item = (click.y - first_item_y) / kMousePixelsPerCell;
  // The test on y is needed beside the one on item: division truncates toward zero, so a click
  // less than a cell above the menu would also give item 0. A gap yields its kNoKey, and the wait
  // goes on.
  return click.y >= first_item_y && item < std::ssize(hotkeys) ? hotkeys[item] : kNoKey;
}

}  // namespace

char MenuChoice(Console& console, int col, int row, std::string_view hotkeys, char space_key,
                MouseRow mouse_row) {
  const Rect& window = console.text().window();
  // Window positions count from 1 and pixels from 0. In a window at column 1, col 49 points at
  // cell 49 from zero, which is screen column 50.
  const int x = (window.col - 1 + col) * kMousePixelsPerCell;
  const int first_y = (window.row - 1 + row) * kMousePixelsPerCell;
  const int last_y = first_y + (static_cast<int>(hotkeys.size()) - 1) * kMousePixelsPerCell;

  platform::Mouse& mouse = console.mouse();
  mouse.Reset();
  mouse.SetRange({x, x, first_y, last_y});
  mouse.MoveTo(x, mouse_row == MouseRow::kKept ? console.LastMenuMouseY() : first_y);
  mouse.Show();

  char answer = kNoKey;
  while (answer == kNoKey) {
    const Event event = console.NextEvent();
    // Kept for keys as well as clicks, so that a later menu with MouseRow::kKept starts at this
    // height.
    console.SetLastMenuMouseY(event.click ? event.click->y : mouse.y());
    answer = event.key ? AnswerToKey(*event.key, hotkeys, space_key)
                       : AnswerToClick(*event.click, hotkeys, first_y);
  }
  mouse.Hide();
  return answer;
}

void DrawMenu(Console& console, const Menu& menu) {
  int row = menu.row;
  for (const MenuItem& item : menu.items) console.WriteAt(item.text, row++, menu.col);
}

char RunMenu(Console& console, const Menu& menu) {
  DrawMenu(console, menu);
  std::string hotkeys;
  // Gaps and headings add their kNoKey too; skipping them would shift the hotkeys below onto the
  // wrong rows.
  for (const MenuItem& item : menu.items) hotkeys += item.key;
  return MenuChoice(console, menu.col - 1, menu.row - 1, hotkeys, menu.space_key, menu.mouse_row);
}

// Backing out draws the menu afresh and asks again.
char ChooseItem(Console& console, const Menu& menu) {
  char key = kBackOutKey;
  while (key == kBackOutKey) key = RunMenu(console, menu);
  return key;
}

}  // namespace ostrabel::ui
