// The mouse driver. Places are pixels from 0: of the bitmap in graphics, and 8 to a cell on the text screen.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

namespace ostrabel::platform {

inline constexpr int kMousePixelsPerCell = 8;

enum class MouseButton { kLeft, kRight };

/// One press of a button. Presses are queued, so a short click is never missed and a long one counts once.
struct Click {
  MouseButton button = MouseButton::kLeft;
  int x = 0;
  int y = 0;
  /// Where the host's pointer was, which may be outside the range.
  int host_x = 0;
  int host_y = 0;

  /// The cell of the text screen, counted from 1.
  [[nodiscard]] int col() const { return x / kMousePixelsPerCell + 1; }
  [[nodiscard]] int row() const { return y / kMousePixelsPerCell + 1; }
};

/// The limits belong to the range.
struct MouseRange {
  int x_min = 0;
  int x_max = 0;
  int y_min = 0;
  int y_max = 0;
};

/// The host's pointer cannot be fenced in, so the driver's pointer is the nearest place inside the range.
/// Without a driver every call is silent.
class Mouse {
 public:
  explicit Mouse(bool present) : present_(present) {}

  [[nodiscard]] bool present() const { return present_; }

  /// Hides the pointer, frees its range and drops the waiting clicks.
  void Reset();
  void Show();
  void Hide();
  void MoveTo(int x, int y);
  void SetRange(const MouseRange& range);

  [[nodiscard]] bool visible() const;
  [[nodiscard]] int x() const;
  [[nodiscard]] int y() const;
  [[nodiscard]] bool IsDown(MouseButton button) const;

  [[nodiscard]] bool ClickWaiting() const;
  /// The oldest click, taken from the queue. It does not wait.
  std::optional<Click> TakeClick();
  void FlushClicks();

  /// For the screens, which bring the operator's moves and buttons.
  void HostMoved(int x, int y);
  void HostButton(MouseButton button, bool down);
  /// How many moves, presses and releases have come so far.
  [[nodiscard]] std::uint64_t events() const { return events_; }

 private:
  bool present_;
  bool visible_ = false;
  int x_ = 0;
  int y_ = 0;
  std::optional<MouseRange> range_;
  std::array<bool, 2> down_{};
  std::deque<Click> clicks_;
  std::uint64_t events_ = 0;
};

}  // namespace ostrabel::platform
