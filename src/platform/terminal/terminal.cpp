/*
 * Runs a terminal through curses: input bytes become keys and mouse calls on the machine, and the
 * machine's screen becomes curses cells. OpenTerminal saves the line settings, starts curses and
 * builds a Terminal, which takes the terminal over with Enter and gives it back with Leave. Attend
 * passes input on and Present draws. The two share picture_, since the picture drawn last tells
 * which place a mouse report means.
 */
#include "platform/terminal/terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <optional>

#include "platform/terminal/crash_guard.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/picture.h"

// Last, and without the macros that would take names such as move and erase.
#define NCURSES_NOMACROS
#include <curses.h>

namespace ostrabel::platform {
namespace {

/// How long the rest of a sequence may take before its first byte counts as the Escape key.
constexpr auto kEscapeDelay = std::chrono::milliseconds(30);

// For xterm and its kin, 1000 turns on button reports, 1003 adds moves, and 1006 selects the form
// with '<' and decimal numbers, in which a release names its button.
constexpr std::string_view kMouseOn = "\x1B[?1000h\x1B[?1003h\x1B[?1006h";
constexpr std::string_view kMouseOff = "\x1B[?1006l\x1B[?1003l\x1B[?1000l";
constexpr std::string_view kSaveTitle = "\x1B[22;2t";
constexpr std::string_view kRestoreTitle = "\x1B[23;2t";

constexpr int kBright = 8;
constexpr short kTerminalColours[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                      COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void Send(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

/// Without the delays that some descriptions ask for.
std::string Capability(const char* name) {
  const char* text = tigetstr(name);
  const std::string_view sequence = text == nullptr ? "" : text;
  // The text is sent without tputs, so a delay left in it would show up as characters.
  return std::string(sequence.substr(0, sequence.find("$<")));
}

/// Frames and braille need UTF-8, which terminals speak even where the locale was never set.
void UseUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Colour 9 is entry 1, COLOR_BLUE, plus 8 where the terminal has more than 8 colours. Elsewhere it
// stays plain blue, and DrawCell makes it bold if it is the foreground.
int TerminalColour(int colour) {
  return kTerminalColours[colour % kBright] + (COLORS > kBright ? colour & kBright : 0);
}

void DrawCell(const TerminalCell& cell, int col, int row) {
  attr_t attributes = cell.blinks ? A_BLINK : A_NORMAL;
  if (cell.foreground >= kBright && COLORS <= kBright) attributes |= A_BOLD;
  if (!has_colors() && cell.background != 0) attributes |= A_REVERSE;
  const int pair =
      has_colors() ? alloc_pair(TerminalColour(cell.foreground), TerminalColour(cell.background)) : 0;
  const wchar_t text[] = {static_cast<wchar_t>(cell.character), L'\0'};
  cchar_t character;
  // alloc_pair gives -1 when it fails, and the default pair 0 then has to do.
  setcchar(&character, text, attributes, static_cast<short>(std::max(pair, 0)), nullptr);
  // This call neither wraps nor scrolls, so the bottom right cell can be filled like the others.
  mvadd_wchnstr(row, col, &character, 1);
}

/// Returns whether the terminal's size has changed.
bool FollowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
  if (!is_term_resized(size.ws_row, size.ws_col)) return false;
  resize_term(size.ws_row, size.ws_col);
  // The terminal may have shifted its content while it was resized, so the whole screen is painted
  // again instead of only the differences.
  clearok(curscr, TRUE);
  return true;
}

class Terminal : public Display {
 public:
  Terminal(SCREEN* screen, const termios& shell_modes, std::string title, bool mouse);
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() override;

  // Closed input counts as readable for ever, so a wait on it would return at once.
  [[nodiscard]] int descriptor() const override { return input_ended_ ? -1 : STDIN_FILENO; }
  [[nodiscard]] RealTime next_attendance() const override {
    return decoder_.pending() ? last_input_ + kEscapeDelay : RealTime::max();
  }
  bool Attend(Machine& machine) override;
  void Present(const Machine& machine) override;
  void Bell() override { Send("\a"); }
  void WithScreenReleased(const std::function<void()>& action) override;

 private:
  void Enter();
  void Leave();
  std::vector<TerminalEvent> Read();
  void TakeMouse(const MouseReport& report, Mouse& mouse);

  SCREEN* screen_;
  termios shell_modes_;
  std::string title_;
  bool mouse_;
  /// Present while the terminal is ours.
  std::optional<CrashGuard> guard_;

  InputDecoder decoder_;
  RealTime last_input_;
  bool input_ended_ = false;
  // One cell, so that a mouse report before the first Present has a cell to be clamped to.
  TerminalPicture picture_{1, 1};
};

Terminal::Terminal(SCREEN* screen, const termios& shell_modes, std::string title, bool mouse)
    : screen_(screen), shell_modes_(shell_modes), title_(std::move(title)), mouse_(mouse) {
  start_color();
  // Ctrl-C and its like now arrive as bytes for the decoder, not as signals.
  raw();
  noecho();
  nonl();
  typeahead(-1);
  // Saves the modes set above. The refresh in Enter brings them back after an endwin.
  def_prog_mode();
  Enter();
}

Terminal::~Terminal() {
  Leave();
  delscreen(screen_);
}

void Terminal::Enter() {
  // Comes before any change to title or mouse, so that a fatal signal from here on undoes them.
  guard_.emplace(std::string(kMouseOff) + std::string(kRestoreTitle) + Capability("sgr0") +
                     Capability("cnorm") + Capability("rmcup"),
                 shell_modes_);
  FollowSize();
  refresh();
  Send(std::string(kSaveTitle) + "\x1B]2;" + title_ + "\a");
  if (mouse_) Send(kMouseOn);
}

void Terminal::Leave() {
  if (!guard_) return;
  Send(kMouseOff);
  Send(kRestoreTitle);
  endwin();
  // Mouse reports that are still unread would land on the shell's command line.
  tcflush(STDIN_FILENO, TCIFLUSH);
  // Last, so that the guard covers the steps above. An empty guard_ also makes a second Leave do
  // nothing.
  guard_.reset();
}

void Terminal::WithScreenReleased(const std::function<void()>& action) {
  Leave();
  try {
    action();
  } catch (...) {
    Enter();
    throw;
  }
  Enter();
}

bool Terminal::Attend(Machine& machine) {
  for (const TerminalEvent& event : Read()) {
    if (const Key* key = std::get_if<Key>(&event)) {
      machine.TakeKey(*key);
    } else {
      TakeMouse(std::get<MouseReport>(event), machine.mouse());
    }
  }
  if (input_ended_) machine.RequestBreak();
  return FollowSize();
}

std::vector<TerminalEvent> Terminal::Read() {
  if (Readable(descriptor())) {
    char bytes[1024];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    last_input_ = RealClock::now();
    if (count > 0) return decoder_.Feed({bytes, static_cast<std::size_t>(count)});
    // A count of 0 is the end of the input. EINTR and EAGAIN pass, while other errors end it too.
    input_ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);
  }
  // Reached only when no bytes were read, so the rest of a sequence that is late but already
  // waiting still completes it.
  return RealClock::now() >= next_attendance() ? decoder_.GiveUp() : std::vector<TerminalEvent>();
}

void Terminal::TakeMouse(const MouseReport& report, Mouse& mouse) {
  const PixelPoint place =
      picture_
          .At(std::clamp(report.col, 0, picture_.columns - 1), std::clamp(report.row, 0, picture_.rows - 1))
          .place;
  mouse.HostMoved(place.x, place.y);
  if (report.button) mouse.HostButton(*report.button, report.down);
}

void Terminal::Present(const Machine& machine) {
  picture_ = machine.bitmap() == nullptr ? PictureOfText(machine.text(), machine.mouse(), COLS, LINES)
                                         : PictureOfBitmap(*machine.bitmap(), machine.mouse(), COLS, LINES);
  for (int row = 0; row < picture_.rows; ++row) {
    for (int col = 0; col < picture_.columns; ++col) DrawCell(picture_.At(col, row), col, row);
  }
  // Drawing moves the curses cursor as well, so this has to follow the loop.
  if (picture_.cursor) move(picture_.cursor->y, picture_.cursor->x);
  curs_set(picture_.cursor ? 1 : 0);
  refresh();
}

}  // namespace

std::unique_ptr<Display> OpenTerminal(const std::string& title, bool mouse) {
  termios shell_modes{};
  // Must precede newterm, which changes the line settings. So must UseUtf8, because curses goes by
  // the locale that it finds when it starts.
  if (tcgetattr(STDOUT_FILENO, &shell_modes) != 0) return nullptr;
  UseUtf8();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  // A terminal that this host has no description of is most likely of the commonest kind.
  if (screen == nullptr) screen = newterm("xterm", stdout, stdin);
  if (screen == nullptr) return nullptr;
  return std::make_unique<Terminal>(screen, shell_modes, title, mouse);
}

}  // namespace ostrabel::platform
