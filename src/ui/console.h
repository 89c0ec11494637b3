// The operator's console: direct writes on the text screen, the cursor, keys, clicks and waiting for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "ui/printer_channel.h"

namespace ostrabel::ui {

using platform::Attribute;
using platform::kBackspace;
using platform::kEnter;
using platform::kEscape;
using platform::kNormal;
using platform::kReverse;
using platform::Rect;

/// No key worth acting on; in a hotkey string, a row without an item.
inline constexpr char kNoKey = '$';
/// What a right click answers in every menu.
inline constexpr char kBackOutKey = '^';

/// A key or a click: exactly one of the two.
struct Event {
  std::optional<platform::Key> key;
  std::optional<platform::Click> click;
};

/// The key in upper case. Left, Down, PgDn and F9 give '<'; Right, Up, PgUp and F10 give '>'; the other keys
/// without a character give 0.
[[nodiscard]] char FoldKey(platform::Key key);

/// Rows and columns count from 1, from the top left corner of the text window.
class Console {
 public:
  explicit Console(platform::Machine& machine);

  [[nodiscard]] platform::Machine& machine() { return machine_; }
  [[nodiscard]] platform::TextScreen& text() { return machine_.text(); }
  [[nodiscard]] platform::Mouse& mouse() { return machine_.mouse(); }
  [[nodiscard]] platform::FileSystem& files() { return machine_.files(); }
  [[nodiscard]] const platform::Clock& clock() const { return machine_.clock(); }
  [[nodiscard]] PrinterChannel& printer() { return printer_; }

  // Direct writes leave the cursor alone, run on into the next row and are cut at the end of the screen.

  /// Keeps the attributes that the cells have.
  void WriteAt(std::string_view text, int row, int col);
  void WriteAttrAt(std::string_view text, int row, int col, Attribute attribute);
  [[nodiscard]] std::string ReadScreenText(int length, int row, int col);
  /// A mark of progress in work that does not wait, such as a dot for each record scanned. It reaches the
  /// operator at the next frame, and marks that come faster than frames cost no drawing.
  void WriteProgressAt(std::string_view mark, int row, int col);

  // Writes at the cursor use the current colours, wrap and scroll. A BEL in the text rings the bell.

  void GotoXY(int col, int row) { text().GotoXY(col, row); }
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  void ClearScreen() { text().Clear(); }
  void ClearToEndOfLine() { text().ClearToEndOfLine(); }
  void SetColours(Attribute attribute) { text().SetAttribute(attribute); }
  void NormalVideo() { SetColours(kNormal); }
  void ReverseVideo() { SetColours(kReverse); }
  void CursorOn() { text().ShowCursor(true); }
  void CursorOff() { text().ShowCursor(false); }

  void Beep();
  void Bell() { machine_.Bell(); }

  /// The last key that GetKey read, or the outcome of the last number prompt.
  [[nodiscard]] char LastKey() const { return last_key_; }
  void SetLastKey(char key) { last_key_ = key; }

  // These three do not wait: a loop that polls with them must also call Machine::Wait.

  [[nodiscard]] bool KeyWaiting() { return machine_.keyboard().KeyWaiting(); }
  [[nodiscard]] bool KeyOrClickWaiting() { return KeyWaiting() || mouse().ClickWaiting(); }
  /// Takes a waiting key, or else a waiting click.
  std::optional<Event> PollEvent();

  /// Waits for a key and returns it as it was typed.
  platform::Key ReadKey();
  /// Waits for a key, folds it and keeps it as LastKey.
  char GetKey();
  /// Waits for a key or a click, and takes it.
  Event NextEvent();

  void FlushKeys() { machine_.keyboard().Flush(); }
  /// Drops the keys and the clicks that are waiting.
  void FlushInput() {
    FlushKeys();
    mouse().FlushClicks();
  }
  /// Waits until a key is waiting, then drops every waiting key.
  void WaitKey();
  /// A key typed ahead answers it, an earlier click does not. A key becomes LastKey.
  Event WaitClickOrKey();
  /// WaitClickOrKey, ringing every other second.
  void AlarmWait();

  /// Where the mouse was when a menu was last answered, for menus that are shown again.
  [[nodiscard]] int LastMenuMouseY() const { return last_menu_mouse_y_; }
  void SetLastMenuMouseY(int y) { last_menu_mouse_y_ = y; }

 private:
  /// The cells that a direct write of this length covers.
  [[nodiscard]] std::span<platform::Cell> CellsAt(int row, int col, std::size_t length);

  platform::Machine& machine_;
  PrinterChannel printer_;
  char last_key_ = kNoKey;
  int last_menu_mouse_y_ = 0;
};

}  // namespace ostrabel::ui
