/*
 * Draws in palette indices and remembers which writing the ink of each pixel belongs to, so that
 * text can be read back from the picture. Write marks its ink in owners_ with a new serial; Set
 * and Fill put 0 there, and Xor leaves the marks alone. strings() and PixelsWithoutStrings() judge
 * from the marks that are left which letters can still be read. A change of pixels raises
 * revision_, by which strings() knows that its cached list is out of date.
 */
#include "platform/screen/bitmap.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace ostrabel::platform {
namespace {

constexpr std::uint8_t kColourMask = std::tuple_size_v<Palette> - 1;

/// Finds the most frequent of some colours.
class ColourVote {
 public:
  void Add(std::uint8_t colour) { ++votes_[colour]; }
  // A tie goes to the lowest colour, and without votes the winner is 0.
  [[nodiscard]] std::uint8_t winner() const {
    return static_cast<std::uint8_t>(std::ranges::max_element(votes_) - votes_.begin());
  }

 private:
  std::array<int, std::tuple_size_v<Palette>> votes_{};
};

bool IsBlank(const Bitmap::Letter& letter) { return letter.character == ' '; }

}  // namespace

// owners_ takes its size from pixels_, so pixels_ has to be declared before it. With kIgnored it
// stays empty, and the drawing methods test for that.
Bitmap::Bitmap(int width, int height, Strings strings)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height),
      owners_(strings == Strings::kFollowed ? pixels_.size() : 0) {
  palette_.fill({255, 255, 255});
  palette_[0] = {};
}

std::size_t Bitmap::IndexOf(PixelPoint point) const {
  return static_cast<std::size_t>(point.y) * width_ + point.x;
}

std::uint8_t Bitmap::At(PixelPoint point) const {
  return bounds().Contains(point) ? pixels_[IndexOf(point)] : 0;
}

void Bitmap::SetPalette(const Palette& palette) {
  palette_ = palette;
  ++revision_;
}

void Bitmap::Set(PixelPoint point, std::uint8_t colour) {
  if (!bounds().Contains(point)) return;
  pixels_[IndexOf(point)] = colour & kColourMask;
  if (!owners_.empty()) owners_[IndexOf(point)] = 0;
  ++revision_;
}

// The owner stays, so highlighted ink still counts for its letter. The same call again restores
// the pixel: 7 ^ 15 is 8, and 8 ^ 15 is 7.
void Bitmap::Xor(PixelPoint point, std::uint8_t colour) {
  if (!bounds().Contains(point)) return;
  pixels_[IndexOf(point)] ^= colour & kColourMask;
  ++revision_;
}

void Bitmap::Fill(const PixelBox& box, std::uint8_t colour) {
  const PixelBox inside = box.Intersection(bounds());
  if (inside.empty()) return;
  for (int y = inside.top; y <= inside.bottom; ++y) {
    const std::size_t first = IndexOf({inside.left, y});
    std::fill_n(&pixels_[first], inside.width(), colour & kColourMask);
    if (!owners_.empty()) std::fill_n(&owners_[first], inside.width(), 0);
  }
  ++revision_;
}

void Bitmap::Write(std::vector<Letter> letters, std::uint8_t colour, bool vertical) {
  for (Letter& letter : letters) {
    // The stored points later serve as indices without another test, so none outside may remain.
    std::erase_if(letter.ink, [this](PixelPoint point) { return !bounds().Contains(point); });
    for (const PixelPoint point : letter.ink) Set(point, colour);
  }
  if (owners_.empty()) return;

  // The marks have to follow the Set calls above, since Set clears the owner of its pixel.
  const std::uint32_t serial = ++last_serial_;
  for (const Letter& letter : letters) {
    for (const PixelPoint point : letter.ink) owners_[IndexOf(point)] = serial;
    // Writing in the colour of the paper is how a label is wiped.
    if (PaperOf(letter, serial) != (colour & kColourMask)) continue;
    for (const PixelPoint point : letter.ink) owners_[IndexOf(point)] = 0;
  }
  writings_.push_back({serial, std::move(letters), vertical});
  constexpr std::size_t kSlack = 64;
  // The first clean-up comes at 65 writings. If 50 survive it, the next comes at 165, so its cost
  // is spread over many writings.
  if (writings_.size() > 2 * writings_after_forgetting_ + kSlack) ForgetWipedWritings();
}

void Bitmap::ForgetWipedWritings() {
  std::erase_if(writings_, [this](const Writing& writing) {
    return std::ranges::none_of(writing.letters,
                                [&](const Letter& letter) { return Stands(letter, writing.serial); });
  });
  writings_after_forgetting_ = writings_.size();
}

// A curve that runs through a letter takes a few of its pixels and leaves it readable.
bool Bitmap::Stands(const Letter& letter, std::uint32_t serial) const {
  const auto kept =
      std::ranges::count_if(letter.ink, [&](PixelPoint point) { return owners_[IndexOf(point)] == serial; });
  // Of 10 ink pixels 4 must be left, since 3 * 3 is not more than 10. A letter without ink does
  // not stand.
  return 3 * kept > std::ssize(letter.ink);
}

std::uint8_t Bitmap::PaperOf(const Letter& letter, std::uint32_t serial) const {
  const PixelBox cell = letter.cell.Intersection(bounds());
  ColourVote vote;
  for (int y = cell.top; y <= cell.bottom; ++y) {
    for (int x = cell.left; x <= cell.right; ++x) {
      if (owners_[IndexOf({x, y})] != serial) vote.Add(pixels_[IndexOf({x, y})]);
    }
  }
  return vote.winner();
}

std::uint8_t Bitmap::ColourOf(const Letter& letter, std::uint32_t serial) const {
  ColourVote vote;
  for (const PixelPoint point : letter.ink) {
    if (owners_[IndexOf(point)] == serial) vote.Add(pixels_[IndexOf(point)]);
  }
  return vote.winner();
}

// Cuts a writing at its wiped letters: ABCDE without its C gives AB and DE. Blanks do not cut, and
// a piece of blanks alone is dropped.
void Bitmap::AddPieces(const Writing& writing) const {
  const auto wiped = [&](const Letter& letter) {
    return !IsBlank(letter) && !Stands(letter, writing.serial);
  };
  const auto end = writing.letters.end();
  // When the first letter is wiped, the first piece is empty, and the loop's step moves on to a
  // letter that is not.
  for (auto first = writing.letters.begin(); first != end; first = std::find_if_not(first, end, wiped)) {
    const std::span<const Letter> piece(first, std::find_if(first, end, wiped));
    first += std::ssize(piece);
    const auto sample = std::ranges::find_if_not(piece, IsBlank);
    if (sample == piece.end()) continue;
    DrawnString& string = strings_.emplace_back();
    for (const Letter& letter : piece) string.text += letter.character;
    string.box = {piece.front().cell.left, piece.front().cell.top, piece.back().cell.right,
                  piece.back().cell.bottom};
    // The first letter that is not blank speaks for the whole piece, even if a highlight covers
    // just a part of it.
    string.colour = ColourOf(*sample, writing.serial);
    string.paper = PaperOf(*sample, writing.serial);
    string.vertical = writing.vertical;
  }
}

const std::vector<DrawnString>& Bitmap::strings() const {
  // revision_ starts at 1 and strings_revision_ at 0, so the first call builds the list. A rebuild
  // also changes what earlier references show.
  if (std::exchange(strings_revision_, revision_) != revision_) {
    strings_.clear();
    for (const Writing& writing : writings_) AddPieces(writing);
  }
  return strings_;
}

std::vector<std::uint8_t> Bitmap::PixelsWithoutStrings() const {
  std::vector<std::uint8_t> pixels = pixels_;
  for (const Writing& writing : writings_) {
    for (const Letter& letter : writing.letters) {
      if (!Stands(letter, writing.serial)) continue;
      const std::uint8_t paper = PaperOf(letter, writing.serial);
      for (const PixelPoint point : letter.ink) {
        // A pixel that a curve has taken from the letter has another owner and stays in the
        // picture.
        if (owners_[IndexOf(point)] == writing.serial) pixels[IndexOf(point)] = paper;
      }
    }
  }
  return pixels;
}

}  // namespace ostrabel::platform
