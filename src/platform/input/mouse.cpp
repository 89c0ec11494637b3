/*
 * Stores the pointer's place as it was given and confines it to the range only when it is read, so
 * a new or freed range takes effect at once. Moves and buttons come in from the screens, and each
 * change raises the event count that can end a wait.
 */
#include "platform/input/mouse.h"

#include <algorithm>

namespace ostrabel::platform {
namespace {

/// The limits may come in either order.
int Confine(int value, int a, int b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

}  // namespace

void Mouse::Reset() {
  Hide();
  range_.reset();
  FlushClicks();
}

void Mouse::Show() { visible_ = present_; }

void Mouse::Hide() { visible_ = false; }

void Mouse::MoveTo(int x, int y) {
  if (!present_) return;
  x_ = x;
  y_ = y;
}

void Mouse::SetRange(const MouseRange& range) {
  if (present_) range_ = range;
}

bool Mouse::visible() const { return visible_; }

// With a range of 0 to 100, a stored 130 reads as 100.
int Mouse::x() const { return range_ ? Confine(x_, range_->x_min, range_->x_max) : x_; }

int Mouse::y() const { return range_ ? Confine(y_, range_->y_min, range_->y_max) : y_; }

bool Mouse::IsDown(MouseButton button) const { return down_[static_cast<int>(button)]; }

bool Mouse::ClickWaiting() const { return !clicks_.empty(); }

std::optional<Click> Mouse::TakeClick() {
  if (clicks_.empty()) return std::nullopt;
  const Click click = clicks_.front();
  clicks_.pop_front();
  return click;
}

void Mouse::FlushClicks() { clicks_.clear(); }

void Mouse::HostMoved(int x, int y) {
  // Compares the stored place, so a move outside the range counts even where x() and y() stay the
  // same.
  if (!present_ || (x == x_ && y == y_)) return;
  MoveTo(x, y);
  ++events_;
}

void Mouse::HostButton(MouseButton button, bool down) {
  if (!present_) return;
  down_[static_cast<int>(button)] = down;
  // The place is fixed at the press, whatever the pointer does before the click is taken.
  if (down) clicks_.push_back({button, x(), y(), x_, y_});
  ++events_;
}

}  // namespace ostrabel::platform
