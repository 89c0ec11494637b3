/*
 * Draws command bars and turns key presses and mouse clicks on them into answers. `BarGeometry`
 * works out the screen box of a bar, and drawing, clearing, highlighting and hit testing all use
 * it, so they agree on where a row lies. A click becomes the key at the same position in the
 * `keys` string, after which keys and clicks take the same path through `BarAnswer`.
 * `PollCommandBar` returns once the waiting events are used up, while `GraphMenuChoice` waits for
 * a valid answer.
 */
#include "graphics/command_bar.h"

#include <chrono>
#include <utility>

#include "graphics/markers.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::graphics {
namespace {

constexpr std::chrono::milliseconds kFlashTime{100};
constexpr int kRowLength = kCommandBarWidth - 2;

/// The screen coordinates of a bar.
struct BarGeometry {
  // `bar.y` counts upwards from the bottom of the screen, and the rows are stacked up from there.
  // With `max_y` 479, `bar.y` 4, a pitch of 16 and 3 rows, `bottom` is 475, `rows_top` 427 and
  // `top` 475 - 72 - 1 = 402.
  BarGeometry(const PlotLayout& layout, const CommandBar& bar)
      : left(bar.x),
        right(bar.x + layout.Chars(12.875)),
        bottom(layout.max_y - bar.y),
        top(bottom - records::Round(layout.line_pitch * (std::ssize(bar.rows) + 1.5)) - 1),
        rows_top(bottom - layout.line_pitch * static_cast<int>(bar.rows.size())),
        pitch(layout.line_pitch) {}

  [[nodiscard]] int RowY(int row) const { return rows_top + row * pitch; }

  // The order of these fields matters: members are initialised as declared, and `top` and
  // `rows_top` are computed from `bottom`.
  int left;
  int right;
  int bottom;
  int top;
  int rows_top;
  int pitch;
};

void FlashRow(Graphics& graphics, const CommandBar& bar, int row) {
  const Point at{bar.x + 1,
                 BarGeometry(graphics.layout(), bar).RowY(row) - graphics.layout().TextHeights(0.375)};
  const auto toggle = [&] { PlotPoint(graphics.plot().FullViewport(), Symbol::kBarCursor, at, {}); };
  toggle();
  graphics.console().machine().Delay(kFlashTime);
  // The second call repeats the first at the same point to take the mark away again, so both must
  // draw the same thing.
  toggle();
}

}  // namespace

CommandBar CornerCommandBar(const PlotLayout& layout, std::string title, std::vector<std::string> rows) {
  return {std::move(title), std::move(rows), layout.Chars(0.5), layout.TextHeights(0.5)};
}

void DrawCommandBar(Graphics& graphics, const CommandBar& bar) {
  const PlotLayout& layout = graphics.layout();
  const ColourRoles& colours = graphics.colours();
  const BarGeometry box(layout, bar);
  const Canvas canvas = graphics.plot().FullViewport();
  const int text_x = box.left + layout.char_width;

  // Clears what stood there before the frame and texts are drawn; it must stay ahead of them.
  ClearLegendBlock(graphics.plot(), bar);
  canvas.Bar({box.left, box.top}, {box.right, box.top + 2 * layout.text_height}, colours.frame);
  canvas.Rectangle({box.left, box.top}, {box.right, box.bottom}, {colours.frame});
  canvas.Text({text_x, box.top + layout.TextHeights(0.5)}, bar.title.substr(0, kCommandBarWidth - 1),
              colours.bar_title);
  for (int row = 0; row < std::ssize(bar.rows); ++row) {
    // Long rows are cut, not wrapped, so that each keeps to its one line and clicks still match.
    canvas.Text({text_x, box.RowY(row)}, bar.rows[row].substr(0, kRowLength), colours.frame);
  }

  platform::Mouse& mouse = graphics.console().mouse();
  mouse.SetRange({box.left, box.left + layout.Chars(13.25), box.rows_top, box.bottom});
  // Half a line above the bottom edge, which puts the pointer in the middle of the last row.
  mouse.MoveTo(box.left + layout.Chars(10), layout.max_y - records::Round(bar.y + layout.line_pitch / 2.0));
  mouse.Show();
}

void ClearLegendBlock(Plot& plot, const CommandBar& bar) {
  const BarGeometry box(plot.layout(), bar);
  plot.Clear({box.left, box.top}, {box.left + plot.layout().Chars(kCommandBarWidth), box.bottom});
}

void XorHighlightRow(Plot& plot, const CommandBar& bar, int row) {
  const PlotLayout& layout = plot.layout();
  XorHighlightBar(plot.FullViewport(), {bar.x + layout.Chars(0.5), BarGeometry(layout, bar).RowY(row)},
                  kCommandBarWidth - 1, plot.colours().highlight);
}

void ConfineMouseToBar(Graphics& graphics, const CommandBar& bar) {
  const BarGeometry box(graphics.layout(), bar);
  // The take-data bars stand in the corner, so their right edge is as far from the screen's edge as that.
  graphics.console().mouse().SetRange({box.left, graphics.layout().Chars(13.25), box.rows_top, box.bottom});
  graphics.console().mouse().Show();
}

void ConfineMouseToArea(Graphics& graphics, bool show, int x, int width, int y, int height) {
  platform::Mouse& mouse = graphics.console().mouse();
  const int bottom = graphics.layout().max_y - y;
  // Hidden while it is moved, and left hidden unless `show` is set.
  mouse.Hide();
  // `y` is the distance of the area's lower edge from the bottom of the screen, and the area
  // extends upwards from it.
  mouse.SetRange({x, x + width, bottom - height, bottom});
  mouse.MoveTo(x, bottom);
  if (show) mouse.Show();
}

std::optional<int> PickBarRow(const PlotLayout& layout, const CommandBar& bar, int x, int y) {
  const BarGeometry box(layout, bar);
  // The lower edge is excluded because it would yield a row past the last: with rows from 427 to
  // 475 and a pitch of 16, y = 460 gives row 2, but 475 would give 3. The title counts as outside.
  if (x < box.left || x > box.right || y < box.rows_top || y >= box.bottom) return std::nullopt;
  return (y - box.rows_top) / box.pitch;
}

// An event without a key must carry a click, which is read unchecked. Nothing is flashed or
// recorded unless the answer is one of `keys`.
std::optional<char> BarAnswer(Graphics& graphics, const CommandBar& bar, std::string_view keys,
                              const ui::Event& event) {
  char answer = ui::kNoKey;
  std::optional<int> row;
  if (event.key) {
    answer = ui::FoldKey(*event.key);
  } else if (event.click->button == platform::MouseButton::kLeft) {
    // A click elsewhere, say to bring the window forward, must not abort a measurement.
    row = PickBarRow(graphics.layout(), bar, event.click->host_x, event.click->host_y);
    // A bar may have more rows than keys; a click on a row without a key is ignored.
    if (row && *row < std::ssize(keys)) answer = keys[*row];
  }
  if (answer == ui::kNoKey || !records::Contains(keys, answer)) return std::nullopt;
  // Only a click flashes its row, since a key press leaves `row` empty.
  if (row) FlashRow(graphics, bar, *row);
  graphics.console().SetLastKey(answer);
  return answer;
}

std::optional<char> PollCommandBar(Graphics& graphics, const CommandBar& bar, std::string_view keys) {
  // Events that are no answer are used up and dropped, and those behind the first answer stay
  // queued for the next call.
  while (const auto event = graphics.console().PollEvent()) {
    if (const auto answer = BarAnswer(graphics, bar, keys, *event)) return answer;
  }
  return std::nullopt;
}

char GraphMenuChoice(Graphics& graphics, const CommandBar& bar, std::string_view keys) {
  ConfineMouseToBar(graphics, bar);
  return GraphMenuChoice(graphics, {{bar, keys}});
}

char GraphMenuChoice(Graphics& graphics, std::initializer_list<KeyedBar> bars) {
  // A click made before the bar was offered was not meant for it.
  graphics.console().mouse().FlushClicks();
  while (true) {
    const ui::Event event = graphics.console().NextEvent();
    // The bars are tried in the order given, so a key that two of them accept goes to the first.
    for (const auto& [bar, keys] : bars) {
      if (const auto answer = BarAnswer(graphics, bar, keys, event)) return *answer;
    }
  }
}

}  // namespace ostrabel::graphics
