/*
 * Draws shapes and text on a shared bitmap. Callers give places relative to the viewport; ToPixel
 * and ToBox turn them into bitmap pixels, and clip_ then limits what is drawn. viewport_ only sets
 * the origin and the size, so the two boxes must be kept apart. Lines of all kinds go through
 * Segment and Put, and both directions of text through Inscribe. The methods are const because
 * they change the bitmap, not the handle.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/graphics/line_walk.h"

namespace ostrabel::platform {
namespace {

/// Far beyond any page, and still safe in integer arithmetic.
constexpr double kFarAway = 1e8;
constexpr int kThickLine = 3;
constexpr int kDotLength = 2;

bool IsPlace(Point point) { return !std::isnan(point.x) && !std::isnan(point.y); }

int Rounded(double value) {
  // clamp would let NaN through, so it is replaced first. The limit leaves room to add the
  // viewport's origin without overflow. By default lrint takes halves to the even number: 2.5
  // becomes 2 and 3.5 becomes 4.
  return static_cast<int>(std::lrint(std::isnan(value) ? -kFarAway : std::clamp(value, -kFarAway, kFarAway)));
}

}  // namespace

Canvas::Canvas(Bitmap& bitmap, const Font& font, int line_width)
    : bitmap_(&bitmap), font_(font), line_width_(line_width), viewport_(bitmap.bounds()), clip_(viewport_) {}

PixelPoint Canvas::ToPixel(Point point) const {
  return {viewport_.left + Rounded(point.x), viewport_.top + Rounded(point.y)};
}

PixelBox Canvas::ToBox(Point corner, Point opposite) const {
  if (!IsPlace(corner) || !IsPlace(opposite)) return {};
  const PixelPoint a = ToPixel(corner);
  const PixelPoint b = ToPixel(opposite);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Canvas Canvas::Viewport(Point corner, Point opposite) const {
  Canvas part = *this;
  // Not cut to the parent, so coordinates keep their origin. A part that starts 10 pixels left of
  // a parent at 0 has viewport_.left -10 and clip_.left 0, and its x of 10 is pixel 0.
  part.viewport_ = ToBox(corner, opposite);
  part.clip_ = part.viewport_.Intersection(clip_);
  return part;
}

int Canvas::TextWidth(std::string_view text) const { return static_cast<int>(text.size()) * font_.width; }

Colour Canvas::GetPixel(Point point) const { return bitmap_->At(ToPixel(point)); }

void Canvas::Put(PixelPoint point, const Pen& pen) const {
  if (!clip_.Contains(point)) return;
  if (pen.mode == WriteMode::kXor) {
    bitmap_->Xor(point, pen.colour);
  } else {
    bitmap_->Set(point, pen.colour);
  }
}

// A joint belongs to one segment only, or XOR would leave a hole at every corner.
void Canvas::Segment(Point from, Point to, const Pen& pen, bool with_start) const {
  if (!IsPlace(from) || !IsPlace(to)) return;
  const PixelPoint start = ToPixel(from);
  const int width = line_width_ * (pen.style == LineStyle::kThick ? kThickLine : 1);
  WalkLine(start, ToPixel(to), width, clip_, [&](PixelPoint pixel) {
    // Distance along the longer axis, so a dot covers as many steps on a slope as on a level line.
    // With a line width of 1, steps 0 and 1 are drawn, 2 and 3 left out, and so on.
    const int travelled = std::max(std::abs(pixel.x - start.x), std::abs(pixel.y - start.y));
    if (pen.style == LineStyle::kDotted && travelled / (kDotLength * line_width_) % 2 == 1) return;
    if (with_start || pen.mode == WriteMode::kCopy || pixel != start) Put(pixel, pen);
  });
}

void Canvas::Line(Point from, Point to, const Pen& pen) const { Segment(from, to, pen, true); }

void Canvas::Polyline(std::span<const Point> points, const Pen& pen) const {
  // The loop needs two points, so a single one is drawn here as a dot. No points draw nothing.
  if (points.size() == 1) Line(points[0], points[0], pen);
  for (std::size_t i = 1; i < points.size(); ++i) Segment(points[i - 1], points[i], pen, i == 1);
}

void Canvas::Polygon(std::initializer_list<Point> corners, const Pen& pen) const {
  for (const Point* corner = corners.begin(); corner != corners.end(); ++corner) {
    // Every corner is the end of one segment, so none needs its start drawn.
    Segment(*corner, corner + 1 == corners.end() ? *corners.begin() : corner[1], pen, false);
  }
}

void Canvas::Rectangle(Point corner, Point opposite, const Pen& pen) const {
  Polygon({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}}, pen);
}

void Canvas::Circle(Point centre, int radius, const Pen& pen) const {
  const PixelPoint middle = ToPixel(centre);
  const double reach = static_cast<double>(radius) + line_width_;
  const PixelBox box =
      ToBox({centre.x - reach, centre.y - reach}, {centre.x + reach, centre.y + reach}).Intersection(clip_);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      // Keeps pixels whose distance from the middle is within half a line width of the radius: 9.5
      // to 10.5 for radius 10 and width 1. Each pixel is visited once, so XOR leaves no holes.
      if (2 * std::abs(std::hypot(x - middle.x, y - middle.y) - radius) <= line_width_) Put({x, y}, pen);
    }
  }
}

void Canvas::Bar(Point corner, Point opposite, Colour colour, WriteMode mode) const {
  const PixelBox box = ToBox(corner, opposite).Intersection(clip_);
  if (mode == WriteMode::kCopy) return bitmap_->Fill(box, colour);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) bitmap_->Xor({x, y}, colour);
  }
}

void Canvas::FillViewport(Colour colour) const { bitmap_->Fill(clip_, colour); }

void Canvas::Inscribe(Point at, std::string_view text, PixelPoint step, Colour colour) const {
  std::vector<Bitmap::Letter> letters;
  PixelPoint corner = ToPixel(at);
  for (const char character : text) {
    // With steps to the right or down, no later letter can come back into view.
    if (corner.x > clip_.right || corner.y > clip_.bottom) break;
    Bitmap::Letter letter = ShapeLetter(font_, character, corner);
    std::erase_if(letter.ink, [this](PixelPoint point) { return !clip_.Contains(point); });
    // Judged by the cell, not the ink, so a blank in view is passed on as well.
    if (!letter.cell.Intersection(clip_).empty()) letters.push_back(std::move(letter));
    corner = {corner.x + step.x, corner.y + step.y};
  }
  bitmap_->Write(std::move(letters), colour, step.x == 0);
}

void Canvas::Text(Point at, std::string_view text, Colour colour) const {
  Inscribe(at, text, {font_.width, 0}, colour);
}

void Canvas::VerticalText(Point at, std::string_view text, int pitch, Colour colour) const {
  Inscribe(at, text, {0, pitch}, colour);
}

}  // namespace ostrabel::platform
