/*
 * Reads numbers and lines key by key and echoes them after a prompt. Both kinds of entry go
 * through one Field, whose Read loop redraws the prompt and the entry before it waits for each
 * key, while a filter chosen by the caller decides which keys count. The key that ends an entry is
 * left in the console's LastKey, so a caller has to look at it before the next key is read.
 */
#include "graphics/graph_input.h"

#include <algorithm>
#include <optional>

#include "records/text.h"
#include "ui/number_prompts.h"

namespace ostrabel::graphics {
namespace {

constexpr int kNumberField = 10;
constexpr int kLongestNumber = 20;

/// What a key adds to the entry, if anything.
using KeyFilter = std::optional<char> (*)(char);

// A comma types a decimal point and 'e' becomes 'E', so "1,5e3" is entered as "1.5E3".
std::optional<char> NumberCharacter(char key) {
  if (key == ',') return '.';
  if (records::IsDigit(key) || records::Contains("+-.Ee", key)) return records::UpperChar(key);
  return std::nullopt;
}

std::optional<char> LineCharacter(char key) { return key == '\0' ? std::nullopt : std::optional(key); }

/// A prompt and the entry after it, on the colour that was there.
class Field {
 public:
  // The paper colour is sampled once, before anything is drawn; later the pixel could belong to
  // the prompt.
  Field(Graphics& graphics, std::string_view prompt, Point at, int cells)
      : graphics_(graphics),
        prompt_(prompt),
        at_(at),
        paper_(graphics.plot().FullViewport().GetPixel(at)),
        cells_(cells) {}

  std::string Read(KeyFilter filter, int max_length) {
    ui::Console& console = graphics_.console();
    std::string typed;
    while (true) {
      Show(typed + '_');
      const platform::Key key = console.ReadKey();
      console.SetLastKey(ui::FoldKey(key));
      // Tested before the control keys, so that a backspace edits the entry, even an empty one,
      // instead of ending it. The cast below keeps characters above 127 from counting as negative
      // and ending it too.
      if (key.character == ui::kBackspace) {
        if (!typed.empty()) typed.pop_back();
      } else if (static_cast<unsigned char>(console.LastKey()) < ' ') {
        Show(typed);
        return typed;
      } else if (const auto character = filter(key.character); character && std::ssize(typed) < max_length) {
        typed += *character;
      }
    }
  }

 private:
  void Show(const std::string& entry) {
    const Canvas canvas = graphics_.plot().FullViewport();
    const PlotLayout& layout = graphics_.layout();
    // The width only grows. An entry that reached 13 cells with its cursor is still wiped over 13
    // cells after it is shortened.
    cells_ = std::max(cells_, static_cast<int>(entry.size()));
    canvas.Bar(at_,
               {at_.x + canvas.TextWidth(prompt_) + layout.Chars(cells_) - 1, at_.y + layout.text_line() - 1},
               paper_);
    canvas.Text(at_, prompt_ + entry, graphics_.colours().text);
  }

  Graphics& graphics_;
  std::string prompt_;
  Point at_;
  Colour paper_;
  int cells_;
};

}  // namespace

double GraphInputReal(Graphics& graphics, std::string_view prompt, Point at) {
  Field field(graphics, prompt, at, kNumberField);
  while (true) {
    graphics.console().Bell();
    if (const auto number = records::StrToReal(field.Read(NumberCharacter, kLongestNumber))) return *number;
    graphics.console().SetLastKey(ui::kNotANumber);
  }
}

double GraphInputReal(Graphics& graphics, std::string_view prompt) {
  graphics.plot().ClearBottomLine();
  const PlotLayout& layout = graphics.layout();
  const double number = GraphInputReal(graphics, prompt, {layout.plot_left, layout.bottom_line_y()});
  graphics.plot().ClearBottomLine();
  return number;
}

// The extra cell is for the '_' cursor behind a full line.
std::string GraphInputLine(Graphics& graphics, std::string_view prompt, Point at, int max_length) {
  return Field(graphics, prompt, at, max_length + 1).Read(LineCharacter, max_length);
}

}  // namespace ostrabel::graphics
