#include "platform/terminal/string_layout.h"

#include <algorithm>
#include <map>
#include <utility>

namespace ostrabel::platform {
namespace {

/// The letters of one line of the bitmap, each with the number of its string.
using Line = std::vector<std::pair<PlacedLetter, int>>;

/// Letters of one line that stay together. Their columns count from the phrase's.
struct Phrase {
  std::vector<PlacedLetter> letters;
  int col = 0;
  int row = 0;

  [[nodiscard]] int end() const { return col + letters.back().col + 1; }
  [[nodiscard]] bool SharesColumnsWith(const Phrase& other) const {
    return col < other.end() && other.col < end();
  }
};

PixelBox LetterBox(const DrawnString& string, int index) {
  PixelBox box = string.box;
  int& start = string.vertical ? box.top : box.left;
  int& end = string.vertical ? box.bottom : box.right;
  const int pitch = (end - start + 1) / static_cast<int>(string.text.size());
  start += index * pitch;
  end = start + pitch - 1;
  return box;
}

/// The lines by the height of their middle, each from left to right, without its blanks.
std::map<int, Line> LinesOf(const Bitmap& bitmap) {
  std::map<int, Line> lines;
  int number = 0;
  for (const DrawnString& string : bitmap.strings()) {
    for (int i = 0; i < std::ssize(string.text); ++i) {
      if (string.text[i] == ' ') continue;
      const PixelBox box = LetterBox(string, i);
      lines[(box.top + box.bottom) / 2].push_back(
          {{string.text[i], box, string.colour, string.paper}, number});
    }
    ++number;
  }
  for (auto& [middle, line] : lines) {
    std::ranges::stable_sort(line, {}, [](const auto& entry) { return entry.first.box.left; });
  }
  return lines;
}

void AddPhrases(const Line& line, int row, int width, int columns, std::vector<Phrase>& phrases) {
  int free_col = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    PlacedLetter letter = line[i].first;
    const int pitch = std::max(1, letter.box.width());
    const int blanks =
        i == 0 ? 0 : std::max(0, letter.box.left - line[i - 1].first.box.right + pitch / 2) / pitch;
    // Strings that continue each other do so however wide the terminal is.
    const bool follows = i > 0 && (blanks <= 1 || line[i].second == line[i - 1].second);
    const int nearest = (letter.box.left * columns + width / 2) / width;
    const int col = follows ? free_col + blanks : std::max(nearest, i == 0 ? 0 : free_col + 1);
    if (!follows) phrases.push_back({.col = col, .row = row});

    Phrase& phrase = phrases.back();
    letter.col = col - phrase.col;
    if (follows && blanks == 1) {
      PlacedLetter blank = letter;
      blank.character = ' ';
      --blank.col;
      phrase.letters.push_back(blank);
    }
    phrase.letters.push_back(letter);
    free_col = col + 1;
  }
}

/// Pushes phrases down until each has its own cells, then up again from the bottom edge.
void SpreadRows(std::vector<Phrase>& phrases, int rows) {
  for (auto lower = phrases.begin(); lower != phrases.end(); ++lower) {
    for (auto upper = phrases.begin(); upper != lower; ++upper) {
      if (lower->SharesColumnsWith(*upper)) lower->row = std::max(lower->row, upper->row + 1);
    }
  }
  for (auto upper = phrases.rbegin(); upper != phrases.rend(); ++upper) {
    upper->row = std::min(upper->row, rows - 1);
    for (auto lower = phrases.rbegin(); lower != upper; ++lower) {
      if (upper->SharesColumnsWith(*lower)) upper->row = std::min(upper->row, lower->row - 1);
    }
  }
}

}  // namespace

std::vector<PlacedLetter> LayOutStrings(const Bitmap& bitmap, int columns, int rows) {
  std::vector<Phrase> phrases;
  for (const auto& [middle, line] : LinesOf(bitmap)) {
    AddPhrases(line, std::max(0, middle) * rows / bitmap.height(), bitmap.width(), columns, phrases);
  }
  for (Phrase& phrase : phrases) phrase.col = std::max(0, phrase.col - std::max(0, phrase.end() - columns));
  SpreadRows(phrases, rows);

  std::vector<PlacedLetter> placed;
  for (const Phrase& phrase : phrases) {
    for (PlacedLetter letter : phrase.letters) {
      letter.col += phrase.col;
      letter.row = phrase.row;
      if (letter.col < columns && letter.row >= 0) placed.push_back(letter);
    }
  }
  return placed;
}

}  // namespace ostrabel::platform
