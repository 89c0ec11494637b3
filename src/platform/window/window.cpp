#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/screen/text_pixels.h"
#include "platform/window/server_connection.h"
#include "platform/window/window_keys.h"

namespace ostrabel::platform {
namespace {

using namespace std::chrono_literals;

/// Where there is no connection to sleep on, the library is asked for events this often.
constexpr auto kEventInterval = 25ms;
constexpr auto kBlinkInterval = 500ms;

constexpr std::string_view kArrow[] = {
    "#",       "##",       "#o#",      "#oo#",   "#ooo#",  "#oooo#",
    "#ooooo#", "#oooooo#", "#ooo####", "#o##o#", "## #o#", "    ##",
};
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

using Size = WindowSize;

constexpr Size kTextSize{kColumns * kCellWidth, kRows* kCellHeight};
/// Room for the title bar and borders that the window manager puts around the window.
constexpr Size kWindowFrame{16, 48};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool BlinkIsLit() { return RealClock::now().time_since_epoch() / kBlinkInterval % 2 == 0; }

/// The part of a display that the desktop's panels leave free; nothing where the library cannot tell.
std::optional<SDL_Rect> UsableBounds(int display) {
  SDL_Rect desktop{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &desktop) != 0) return std::nullopt;
  return desktop;
}

bool HasBlinking(const TextScreen& text) {
  return text.cursor().visible || std::ranges::any_of(text.page(), Blinks, &Cell::attribute);
}

/// The largest rectangle of the frame's shape, in the middle of the window.
SDL_Rect Fit(Size frame, Size window) {
  const double zoom = std::min(1.0 * window.width / frame.width, 1.0 * window.height / frame.height);
  const int width = std::max(1, static_cast<int>(std::lround(frame.width * zoom)));
  const int height = std::max(1, static_cast<int>(std::lround(frame.height * zoom)));
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

class Window : public Display {
 public:
  Window(SDL_Window* window, double zoom)
      : window_(window), connection_(ServerConnection(window)), zoom_(zoom) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override {
    if (Lost()) return;
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  [[nodiscard]] int descriptor() const override { return lost_ ? -1 : connection_; }
  [[nodiscard]] RealTime next_attendance() const override { return next_attendance_; }
  bool Attend(Machine& machine) override;
  void Present(const Machine& machine) override;
  void Bell() override {}
  void WithScreenReleased(const std::function<void()>& action) override { action(); }

 private:
  bool Lost() { return lost_ = lost_ || ConnectionLost(connection_); }
  void TakeInput(const SDL_Event& event, Machine& machine) const;
  void MovePointer(int x, int y, Machine& machine) const;
  void LoadFrame(const Bitmap& bitmap);
  void FollowFrameSize(Size size);
  void MoveOntoDesktop(const SDL_Rect& desktop);
  void DrawArrow(int x, int y);
  void ShowFrame();

  SDL_Window* window_;
  int connection_;
  bool lost_ = false;
  /// The zoom that the window opened with, the most that any frame gets.
  double zoom_;
  /// The size that the window was given for the frame on show, smaller than the zoom's for a frame that
  /// would not fit on the desktop.
  Size shown_size_ = Zoomed(kTextSize.width, kTextSize.height, zoom_);
  std::vector<std::uint32_t> frame_;
  Size frame_size_ = kTextSize;
  /// Where the frame lies in the window.
  SDL_Rect view_{0, 0, kTextSize.width, kTextSize.height};
  bool blinking_ = false;
  bool lit_ = true;
  RealTime next_attendance_;
};

bool Window::Attend(Machine& machine) {
  if (Lost()) {
    machine.RequestBreak();
    next_attendance_ = RealTime::max();
    return false;
  }
  bool stale = blinking_ && lit_ != BlinkIsLit();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    stale |= event.type == SDL_WINDOWEVENT;
    TakeInput(event, machine);
  }
  const RealTime now = RealClock::now();
  next_attendance_ =
      now + (connection_ < 0 ? kEventInterval : kBlinkInterval - now.time_since_epoch() % kBlinkInterval);
  return stale;
}

void Window::TakeInput(const SDL_Event& event, Machine& machine) const {
  switch (event.type) {
    case SDL_QUIT:
      machine.RequestBreak();
      break;
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = KeyOf(event.key.keysym)) machine.TakeKey(*key);
      break;
    case SDL_TEXTINPUT:
      for (const char character : FromUtf8(event.text.text, "")) machine.TakeKey({character});
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y, machine);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
      MovePointer(event.button.x, event.button.y, machine);
      machine.mouse().HostButton(
          event.button.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight,
          event.type == SDL_MOUSEBUTTONDOWN);
      break;
    default:
      break;
  }
}

void Window::MovePointer(int x, int y, Machine& machine) const {
  x = std::clamp((x - view_.x) * frame_size_.width / view_.w, 0, frame_size_.width - 1);
  y = std::clamp((y - view_.y) * frame_size_.height / view_.h, 0, frame_size_.height - 1);
  if (machine.bitmap() == nullptr) {
    x = x / kCellWidth * kMousePixelsPerCell;
    y = y / kCellHeight * kMousePixelsPerCell;
  }
  machine.mouse().HostMoved(x, y);
}

void Window::Present(const Machine& machine) {
  // While it draws, the library may take events off the connection, where no sleep would see them.
  next_attendance_ = RealClock::now();
  if (Lost()) return;
  const Mouse& mouse = machine.mouse();
  blinking_ = machine.bitmap() == nullptr && HasBlinking(machine.text());
  lit_ = BlinkIsLit();
  if (machine.bitmap() == nullptr) {
    LoadFrame(DrawTextScreen(machine.text(), mouse, lit_));
  } else {
    LoadFrame(*machine.bitmap());
    if (mouse.visible()) DrawArrow(mouse.x(), mouse.y());
  }
  ShowFrame();
}

void Window::LoadFrame(const Bitmap& bitmap) {
  FollowFrameSize({bitmap.width(), bitmap.height()});
  std::array<std::uint32_t, std::tuple_size_v<Palette>> colours{};
  std::ranges::transform(bitmap.palette(), colours.begin(),
                         [](Rgb rgb) { return rgb.red << 16 | rgb.green << 8 | rgb.blue; });
  frame_.resize(bitmap.pixels().size());
  std::ranges::transform(bitmap.pixels(), frame_.begin(),
                         [&](std::uint8_t index) { return colours[index % colours.size()]; });
}

void Window::FollowFrameSize(Size size) {
  if (size == frame_size_) return;
  Size window;
  SDL_GetWindowSize(window_, &window.width, &window.height);
  // A size that the operator has chosen stays.
  if (window == shown_size_) {
    const std::optional<SDL_Rect> desktop = UsableBounds(SDL_GetWindowDisplayIndex(window_));
    shown_size_ = desktop ? SizeToShow(size.width, size.height, zoom_, desktop->w, desktop->h)
                          : Zoomed(size.width, size.height, zoom_);
    SDL_SetWindowSize(window_, shown_size_.width, shown_size_.height);
    if (desktop) MoveOntoDesktop(*desktop);
  }
  frame_size_ = size;
}

// A window that grows for the plots keeps its top left corner, and the plot's foot, where the comment of a
// growth curve stands, could end up below the desktop.
void Window::MoveOntoDesktop(const SDL_Rect& desktop) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // Without a window manager there are no borders, and the call says so by failing.
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  SDL_Rect now{};
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.w, &now.h);
  const int x = KeepOnDesktop(now.x, now.w, left, right, desktop.x, desktop.w);
  const int y = KeepOnDesktop(now.y, now.h, top, bottom, desktop.y, desktop.h);
  if (x != now.x || y != now.y) SDL_SetWindowPosition(window_, x, y);
}

void Window::DrawArrow(int x, int y) {
  const PixelBox bounds{0, 0, frame_size_.width - 1, frame_size_.height - 1};
  for (const std::string_view row : kArrow) {
    for (int i = 0; i < std::ssize(row); ++i) {
      if (row[i] == ' ' || !bounds.Contains({x + i, y})) continue;
      frame_[y * frame_size_.width + x + i] = row[i] == 'o' ? kWhite : kBlack;
    }
    ++y;
  }
}

void Window::ShowFrame() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  const auto [width, height] = frame_size_;
  const Surface source(
      SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  if (target == nullptr || !source) return;

  view_ = Fit(frame_size_, {target->w, target->h});
  if (view_.w != target->w || view_.h != target->h) SDL_FillRect(target, nullptr, kBlack);
  // A whole zoom keeps the pixels sharp; any other would make the strokes of the letters uneven.
  SDL_Rect view = view_;
  if (view.w % width == 0 || SDL_SoftStretchLinear(source.get(), nullptr, target, &view) != 0) {
    SDL_BlitScaled(source.get(), nullptr, target, &view);
  }
  SDL_UpdateWindowSurface(window_);
}

/// How many times the frame, in the window's borders, fits in the free part of the desktop.
double RoomFor(int width, int height, int usable_width, int usable_height) {
  return std::min(1.0 * (usable_width - kWindowFrame.width) / std::max(width, 1),
                  1.0 * (usable_height - kWindowFrame.height) / std::max(height, 1));
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

int KeepOnDesktop(int start, int size, int frame_before, int frame_after, int free_start, int free_size) {
  const int first = free_start + frame_before;
  const int last = free_start + free_size - frame_after - size;
  return std::max(first, std::min(start, last));
}

int ZoomToFit(int width, int height, int usable_width, int usable_height) {
  return std::max(1, static_cast<int>(std::floor(RoomFor(width, height, usable_width, usable_height))));
}

double WindowZoom(int usable_width, int usable_height) {
  const int whole = ZoomToFit(kTextSize.width, kTextSize.height, usable_width, usable_height);
  if (whole >= 2) return whole;
  // A desktop too small for twice the screen, as a laptop's or a square monitor's, still gives it all the
  // room there is, smoothed as the plots are; below its own size its letters would be lost.
  return std::max(1.0, RoomFor(kTextSize.width, kTextSize.height, usable_width, usable_height));
}

WindowSize Zoomed(int width, int height, double zoom) {
  return {static_cast<int>(std::lround(width * zoom)), static_cast<int>(std::lround(height * zoom))};
}

WindowSize SizeToShow(int width, int height, double zoom, int usable_width, int usable_height) {
  const double scale = RoomFor(width, height, usable_width, usable_height);
  if (scale >= zoom) return Zoomed(width, height, zoom);
  // The frame is scaled to fill the window, so the plot of a desktop too low for two of it still gets all
  // the room there is; below its own size its lines would be lost.
  if (scale <= 1) return {width, height};
  return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
}

std::unique_ptr<Display> OpenWindow(const std::string& title) {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER")) return nullptr;
  // Left to itself, the library falls back on a driver that shows nothing.
  if (!IsSet("SDL_VIDEODRIVER")) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // Loading a 3D driver would take longer than all the rest of the start.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  SDL_Rect desktop{};
  if (const std::optional<SDL_Rect> usable = UsableBounds(0)) {
    desktop = *usable;
  } else {
    SDL_GetDisplayBounds(0, &desktop);
  }
  const double zoom = WindowZoom(desktop.w, desktop.h);
  const Size size = Zoomed(kTextSize.width, kTextSize.height, zoom);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        size.width, size.height, SDL_WINDOW_RESIZABLE);
  if (window != nullptr) return std::make_unique<Window>(window, zoom);
  SDL_Quit();
  return nullptr;
}

}  // namespace ostrabel::platform
