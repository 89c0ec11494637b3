/*
 * Translates a bitmap into printer commands, one row at a time for PCL and in bands as high as the
 * print head for the other languages. Both ways pack eight pixels into a byte and cut off the
 * blank end of each line to save data. The dot-matrix encoder counts the paper feeds it has sent
 * and works out each new one from the row to be reached.
 */
#include "platform/printer/raster.h"

#include <fmt/core.h>

#include <string_view>

namespace ostrabel::platform {
namespace {

using namespace std::string_view_literals;

constexpr char kEsc = '\x1B';

/// Drops the blank groups of `group` bytes from the end.
void TrimBlankEnd(std::string& dots, std::size_t group) {
  // For a line without dots, npos + 1 wraps to 0 and the result is empty.
  const std::size_t used = dots.find_last_not_of('\0') + 1;
  // Rounds up to whole groups: with 4 used bytes in groups of 3, 6 are kept, so no column is cut
  // in two.
  dots.resize((used + group - 1) / group * group);
}

/// Eight pixels as one byte, the first in the top bit.
char PackDots(const Bitmap& picture, PixelPoint first, PixelPoint step) {
  int bits = 0;
  for (int i = 0; i < 8; ++i) {
    bits = bits << 1 | (picture.At({first.x + i * step.x, first.y + i * step.y}) != 0 ? 1 : 0);
  }
  return static_cast<char>(bits);
}

std::string EncodePcl(const Bitmap& picture, const RasterFormat& format) {
  std::string out;
  if (format.paper != Paper::kAsLoaded) out += fmt::format("{}&l{}A", kEsc, static_cast<int>(format.paper));
  out += fmt::format("{0}*t{1}R{0}*r0A", kEsc, format.dpi.x);
  for (int y = 0; y < picture.height(); ++y) {
    std::string row;
    // At a width of 100 the last byte starts at column 96 and asks for pixels up to 103, so At has
    // to answer for positions past the edge.
    for (int x = 0; x < picture.width(); x += 8) row += PackDots(picture, {x, y}, {1, 0});
    TrimBlankEnd(row, 1);
    // A blank row is sent too, with a length of 0, because each transfer moves down one row.
    out += fmt::format("{}*b{}W", kEsc, row.size()) + row;
  }
  return out + kEsc + "*rB";
}

/// A print head of pins one above the other. It prints a band in several passes where the rows lie closer
/// than its pins, or the columns closer than a pin can fire.
class DotMatrix {
 public:
  explicit DotMatrix(const RasterFormat& format)
      : language_(format.language),
        dpi_(format.dpi),
        pins_(nine_pin() ? 8 : 24),
        row_passes_(dpi_.y / (nine_pin() ? 72 : 180)),
        column_passes_(dpi_.x > 180 ? 2 : 1),
        feeds_per_inch_(nine_pin() ? 216 : dpi_.y) {}

  std::string Encode(const Bitmap& picture) {
    out_ = "\r";
    if (language_ == RasterLanguage::kProPrinter) SetProPrinterFeeds(feeds_per_inch_);
    const int band_rows = pins_ * row_passes_;
    for (int top = 0; top < picture.height(); top += band_rows) {
      // On 24 pins at 360 dpi a band has 48 rows: the first pass prints rows 0, 2, 4 to 46, and
      // the second, one row lower, the odd ones.
      for (int row = top; row < top + row_passes_; ++row) {
        FeedTo(row);
        for (int pass = 0; pass < column_passes_; ++pass) PrintPass(picture, row, pass);
      }
      FeedTo(top + band_rows);
    }
    if (language_ == RasterLanguage::kProPrinter) SetProPrinterFeeds(216);
    if (half_pin_feeds()) out_ += {kEsc, '2'};
    return out_;
  }

 private:
  [[nodiscard]] bool nine_pin() const { return language_ == RasterLanguage::kEscP9Pin; }
  /// These are made by line feeds, so the line spacing has to be set back afterwards.
  [[nodiscard]] bool half_pin_feeds() const { return feeds_per_inch_ == 360; }

  void AddWord(std::size_t value) {
    out_ += {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  }

  void SetProPrinterFeeds(int per_inch) {
    // The sv suffix keeps the zero bytes, at the first of which a plain literal would end.
    out_ += "\x1B[\\\x04\0\0\0"sv;
    AddWord(per_inch);
  }

  void FeedTo(int row) {
    // Working from the top of the picture keeps rounding from adding up. On nine pins at 144 dpi,
    // row 1 falls on feed 1 instead of 1.5, but row 16 exactly on 24.
    const int target = row * feeds_per_inch_ / dpi_.y;
    const auto feeds = static_cast<char>(target - fed_);
    fed_ = target;
    if (feeds == 0) return;
    out_ += half_pin_feeds() ? std::string{kEsc, '+', feeds, '\n'} : std::string{kEsc, 'J', feeds};
  }

  [[nodiscard]] char Density() const {
    if (nine_pin()) return dpi_.x == 60 ? 0 : dpi_.x == 120 ? 1 : 3;
    if (language_ == RasterLanguage::kProPrinter) return dpi_.x == 180 ? 11 : 12;
    return dpi_.x == 180 ? 39 : 40;
  }

  void PrintPass(const Bitmap& picture, int top_row, int pass) {
    const int column_bytes = pins_ / 8;
    std::string dots(static_cast<std::size_t>(picture.width()) * column_bytes, '\0');
    // With two passes one prints the even columns and the other the odd ones. The skipped columns
    // stay in the data as blanks, so that both passes line up.
    for (int x = pass; x < picture.width(); x += column_passes_) {
      for (int i = 0; i < column_bytes; ++i) {
        dots[x * column_bytes + i] = PackDots(picture, {x, top_row + 8 * i * row_passes_}, {0, row_passes_});
      }
    }
    TrimBlankEnd(dots, column_bytes);
    if (dots.empty()) return;
    if (language_ == RasterLanguage::kProPrinter) {
      out_ += {kEsc, '[', 'g'};
      // This length counts bytes, including the density byte after it; the ESC * command below
      // counts columns instead.
      AddWord(dots.size() + 1);
      out_ += Density();
    } else {
      out_ += {kEsc, '*', Density()};
      AddWord(dots.size() / column_bytes);
    }
    out_ += dots + '\r';
  }

  // Has to stay the first member: nine_pin() reads it while the later ones are being initialised.
  RasterLanguage language_;
  Resolution dpi_;
  int pins_;
  int row_passes_;
  int column_passes_;
  int feeds_per_inch_;
  // Encode does not reset it, so each picture needs a DotMatrix of its own.
  int fed_ = 0;
  std::string out_;
};

}  // namespace

std::string EncodeRaster(const Bitmap& picture, const RasterFormat& format) {
  return format.language == RasterLanguage::kPcl ? EncodePcl(picture, format)
                                                 : DotMatrix(format).Encode(picture);
}

}  // namespace ostrabel::platform
