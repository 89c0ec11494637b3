// The text screen: 80 x 25 cells of code page 437, a cursor, and a driver that writes at the cursor.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ostrabel::platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

/// Background colour x 16 + foreground colour; bit 7 blinks.
using Attribute = std::uint8_t;
inline constexpr Attribute kNormal = 0x07;
inline constexpr Attribute kReverse = 0x70;

[[nodiscard]] constexpr std::uint8_t ForegroundOf(Attribute attribute) { return attribute & 0x0F; }
[[nodiscard]] constexpr std::uint8_t BackgroundOf(Attribute attribute) { return attribute >> 4 & 0x07; }
[[nodiscard]] constexpr bool Blinks(Attribute attribute) { return (attribute & 0x80) != 0; }

struct Cell {
  char character = ' ';
  Attribute attribute = kNormal;
  bool operator==(const Cell&) const = default;
};

/// Every cell, row by row.
using TextPage = std::array<Cell, kColumns * kRows>;

/// A block of cells. Columns and rows count from 1.
struct Rect {
  int col = 1;
  int row = 1;
  int width = kColumns;
  int height = kRows;
};

/// Counted from 1, from the top left corner of the window.
struct Cursor {
  int col = 1;
  int row = 1;
  bool visible = true;
  bool operator==(const Cursor&) const = default;
};

class TextScreen {
 public:
  [[nodiscard]] TextPage& page() { return page_; }
  [[nodiscard]] const TextPage& page() const { return page_; }

  /// The part of the screen that the driver writes and scrolls in.
  [[nodiscard]] const Rect& window() const { return window_; }
  /// Also sends the cursor home. A window that leaves the screen is ignored.
  void SetWindow(const Rect& window);

  [[nodiscard]] const Cursor& cursor() const { return cursor_; }
  /// The cursor, counted from the corner of the screen.
  [[nodiscard]] Cursor ScreenCursor() const;
  /// A place outside the window is ignored.
  void GotoXY(int col, int row);
  void ShowCursor(bool visible) { cursor_.visible = visible; }

  /// The colours that the driver writes and clears with.
  [[nodiscard]] Attribute attribute() const { return attribute_; }
  void SetAttribute(Attribute attribute) { attribute_ = attribute; }

  /// Writes at the cursor, wrapping and scrolling inside the window. CR, LF and backspace move the cursor.
  void Write(std::string_view text);
  /// Clears the window and sends the cursor home.
  void Clear();
  void ClearToEndOfLine();

 private:
  /// The cells of a row of the window.
  [[nodiscard]] std::span<Cell> Row(int row);
  void LineFeed();

  TextPage page_;
  Rect window_;
  Cursor cursor_;
  Attribute attribute_ = kNormal;
};

}  // namespace ostrabel::platform
