// Menus that are answered by one hotkey, or by a click on the item's row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/console.h"

namespace ostrabel::ui {

/// Where the mouse starts: on the first item, or where it was in the last menu.
enum class MouseRow { kFirst, kKept };

/// Waits for one of the upper-case `hotkeys`, whose first belongs to row + 1, its second to row + 2, and so
/// on; kNoKey marks a row without an item. Space counts as `space_key`. A right click or "^" answers
/// kBackOutKey. The arrow and page keys count only in a menu that offers '<' or '>'. LastKey is left alone.
char MenuChoice(Console& console, int col, int row, std::string_view hotkeys, char space_key,
                MouseRow mouse_row = MouseRow::kFirst);

/// One row of a menu. The default is a gap; a text without a key is a heading.
struct MenuItem {
  char key = kNoKey;
  std::string text;
};

/// A menu as a table of its rows, so that texts and hotkeys cannot get out of step.
struct Menu {
  /// Where the text of the first item starts.
  int col = 1;
  int row = 1;
  std::vector<MenuItem> items;
  char space_key = ' ';
  MouseRow mouse_row = MouseRow::kFirst;
};

void DrawMenu(Console& console, const Menu& menu);

/// Writes the items and waits for the choice, with the mouse in the column of the hotkey letters.
char RunMenu(Console& console, const Menu& menu);

/// The same for a menu that cannot be backed out of: it returns the key of an item.
char ChooseItem(Console& console, const Menu& menu);

}  // namespace ostrabel::ui
