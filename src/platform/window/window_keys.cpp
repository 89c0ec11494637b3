/*
 * Turns a pressed key into a key of the PC by a row of tests in which the first match wins: Ctrl
 * combinations, function keys, the table of cursor keys, then the single keys.
 */
#include "platform/window/window_keys.h"

namespace ostrabel::platform {
namespace {

using enum ScanCode;

struct Binding {
  SDL_Keycode key;
  /// Its twin on the keypad, while Num Lock is off.
  SDL_Keycode keypad;
  ScanCode scan_code;
};

constexpr Binding kCursorKeys[] = {
    {SDLK_HOME, SDLK_KP_7, kHome},     {SDLK_UP, SDLK_KP_8, kUp},
    {SDLK_PAGEUP, SDLK_KP_9, kPageUp}, {SDLK_LEFT, SDLK_KP_4, kLeft},
    {SDLK_RIGHT, SDLK_KP_6, kRight},   {SDLK_END, SDLK_KP_1, kEnd},
    {SDLK_DOWN, SDLK_KP_2, kDown},     {SDLK_PAGEDOWN, SDLK_KP_3, kPageDown},
    {SDLK_INSERT, SDLK_KP_0, kInsert}, {SDLK_DELETE, SDLK_KP_PERIOD, kDelete},
};

}  // namespace

std::optional<Key> KeyOf(const SDL_Keysym& pressed) {
  const SDL_Keycode key = pressed.sym;
  if ((pressed.mod & KMOD_CTRL) != 0) {
    if (key == SDLK_PAUSE || key == SDLK_CANCEL) return Key{kCtrlC};
    // SDL's codes for letters are those of small ASCII letters, so Ctrl-A gives 1, Ctrl-C 3 and
    // Ctrl-Z 26.
    if (key >= SDLK_a && key <= SDLK_z) return Key{static_cast<char>(key - SDLK_a + 1)};
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) return Key{0, FunctionKey(key - SDLK_F1 + 1)};
  for (const Binding& binding : kCursorKeys) {
    // With Num Lock on, a keypad digit matches nothing here or below and ends as empty.
    if (key == binding.key || (key == binding.keypad && (pressed.mod & KMOD_NUM) == 0)) {
      return Key{0, binding.scan_code};
    }
  }
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key{kEnter};
    case SDLK_ESCAPE:
      return Key{kEscape};
    case SDLK_BACKSPACE:
      return Key{kBackspace};
    case SDLK_TAB:
      return (pressed.mod & KMOD_SHIFT) != 0 ? Key{0, kShiftTab} : Key{kTab};
    default:
      return std::nullopt;
  }
}

}  // namespace ostrabel::platform
