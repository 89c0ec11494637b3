// The menus of the graphics screen, answered by a key or by a click on a row.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/graphics.h"

namespace ostrabel::graphics {

/// In characters; a row holds two fewer.
inline constexpr int kCommandBarWidth = 13;

struct CommandBar {
  std::string title;
  std::vector<std::string> rows;  ///< From the top.
  int x = 0;                      ///< The left edge.
  int y = 0;                      ///< The bottom edge, as a height above the bottom of the screen.
};

/// A bar in the usual place, half a character in from the bottom left corner.
[[nodiscard]] CommandBar CornerCommandBar(const PlotLayout& layout, std::string title,
                                          std::vector<std::string> rows);

/// Draws the bar and puts the mouse on it.
void DrawCommandBar(Graphics& graphics, const CommandBar& bar);

/// Takes the bar off the screen.
void ClearLegendBlock(Plot& plot, const CommandBar& bar);

/// Highlights a row, counted from 0 at the top; a second call takes the highlight away.
void XorHighlightRow(Plot& plot, const CommandBar& bar, int row);

/// Keeps the mouse on the bar's rows and shows it.
void ConfineMouseToBar(Graphics& graphics, const CommandBar& bar);

/// Keeps the mouse in an area whose bottom left corner is at x and at the height y, and puts it there.
void ConfineMouseToArea(Graphics& graphics, bool show, int x, int width, int y, int height);

/// The row at a place of the screen, counted from 0 at the top.
[[nodiscard]] std::optional<int> PickBarRow(const PlotLayout& layout, const CommandBar& bar, int x, int y);

// Below, each row answers to the upper-case key at its position in `keys`, and ui::kNoKey marks a row that
// does not answer. Keys beyond the last row come from the keyboard only. The arrows, F9 and F10 arrive as '<'
// and '>'. A clicked row flashes, and the answer is also left in LastKey.

/// What a key or click means on the bar, if anything.
std::optional<char> BarAnswer(Graphics& graphics, const CommandBar& bar, std::string_view keys,
                              const ui::Event& event);

/// Takes the waiting keys and clicks up to the first that answers. It does not wait for the operator.
std::optional<char> PollCommandBar(Graphics& graphics, const CommandBar& bar, std::string_view keys);

/// Waits for an answer, with the mouse on the bar.
char GraphMenuChoice(Graphics& graphics, const CommandBar& bar, std::string_view keys);

struct KeyedBar {
  const CommandBar& bar;
  std::string_view keys;
};

/// Waits for an answer on any of several bars. The range of the mouse is left to the caller.
char GraphMenuChoice(Graphics& graphics, std::initializer_list<KeyedBar> bars);

}  // namespace ostrabel::graphics
