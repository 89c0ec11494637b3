// The graphics kernel: lines, bars, circles and text on a bitmap, seen through a viewport.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/graphics/font.h"
#include "platform/screen/bitmap.h"

namespace ostrabel::platform {

/// A palette index, 0..15.
using Colour = std::uint8_t;

/// What is drawn twice in XOR is gone again.
enum class WriteMode { kCopy, kXor };
enum class LineStyle { kSolid, kDotted, kThick };

struct Pen {
  Colour colour = 0;
  WriteMode mode = WriteMode::kCopy;
  LineStyle style = LineStyle::kSolid;
};

/// A place in pixels from the viewport's top left corner, rounded when it is drawn. Any value is safe,
/// however far outside it lies; what needs a place that is not a number is left out.
struct Point {
  Point() = default;
  template <std::convertible_to<double> X, std::convertible_to<double> Y>
  Point(X x, Y y) : x(x), y(y) {}

  double x = 0;
  double y = 0;
};

/// A light handle on a bitmap, to be passed by value. It has no current colour, mode or position, so there
/// is nothing to save and restore. Everything is clipped to the viewport.
class Canvas {
 public:
  /// A line is `line_width` pixels wide, so that it shows on a fine printer.
  explicit Canvas(Bitmap& bitmap, const Font& font = {}, int line_width = 1);

  /// The part of this viewport between two corners, with coordinates from its own top left corner.
  [[nodiscard]] Canvas Viewport(Point corner, Point opposite) const;

  [[nodiscard]] int width() const { return viewport_.width(); }
  [[nodiscard]] int height() const { return viewport_.height(); }
  [[nodiscard]] const Font& font() const { return font_; }
  [[nodiscard]] int TextWidth(std::string_view text) const;

  /// The colour of a pixel; 0 outside the bitmap.
  [[nodiscard]] Colour GetPixel(Point point) const;

  void Line(Point from, Point to, const Pen& pen) const;
  /// Joins the points in order.
  void Polyline(std::span<const Point> points, const Pen& pen) const;
  /// The outline, closed back to the first corner.
  void Polygon(std::initializer_list<Point> corners, const Pen& pen) const;
  void Rectangle(Point corner, Point opposite, const Pen& pen) const;
  void Circle(Point centre, int radius, const Pen& pen) const;
  /// A solid rectangle, both corners included.
  void Bar(Point corner, Point opposite, Colour colour, WriteMode mode = WriteMode::kCopy) const;
  void FillViewport(Colour colour) const;

  /// Code page 437 text by its top left corner. Only the ink is drawn, always in copy mode, so writing the
  /// same text in the background colour wipes it.
  void Text(Point at, std::string_view text, Colour colour) const;
  /// Upright characters, each `pitch` pixels below the last.
  void VerticalText(Point at, std::string_view text, int pitch, Colour colour) const;

 private:
  void Segment(Point from, Point to, const Pen& pen, bool with_start) const;
  void Put(PixelPoint point, const Pen& pen) const;
  void Inscribe(Point at, std::string_view text, PixelPoint step, Colour colour) const;
  [[nodiscard]] PixelPoint ToPixel(Point point) const;
  [[nodiscard]] PixelBox ToBox(Point corner, Point opposite) const;

  Bitmap* bitmap_;
  Font font_;
  int line_width_;
  PixelBox viewport_;
  PixelBox clip_;  ///< The viewport as far as it lies inside the viewports that it was cut from.
};

}  // namespace ostrabel::platform
