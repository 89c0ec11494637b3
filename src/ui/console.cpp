/*
 * Puts text on the screen and turns keys and clicks into answers for prompts. Direct writes go
 * straight to the cells through CellsAt, while Write goes through the text screen's cursor. The
 * waiting calls sleep in Machine::Wait until input is there, then take it; they differ in which
 * earlier input they drop and in whether the key is kept in last_key_.
 */
#include "ui/console.h"

#include <algorithm>
#include <chrono>

#include "records/text.h"

namespace ostrabel::ui {

using namespace std::chrono_literals;
using platform::ScanCode;
using platform::WakeOn;

char FoldKey(platform::Key key) {
  switch (key.scan_code) {
    case ScanCode::kF9:
    case ScanCode::kLeft:
    case ScanCode::kDown:
    case ScanCode::kPageDown:
      return '<';
    case ScanCode::kF10:
    case ScanCode::kRight:
    case ScanCode::kUp:
    case ScanCode::kPageUp:
      return '>';
    default:
      return records::UpperChar(key.character);
  }
}

Console::Console(platform::Machine& machine) : machine_(machine), printer_(machine.printer()) {}

std::span<platform::Cell> Console::CellsAt(int row, int col, std::size_t length) {
  const Rect& window = text().window();
  // Both the position and the window's corner count from 1, hence the two subtractions of 2. Row
  // 1, column 1 in a window at row 5, column 10 gives 4 * kColumns + 9.
  const int first = (row + window.row - 2) * platform::kColumns + col + window.col - 2;
  const std::span<platform::Cell> page = text().page();
  if (first < 0 || first >= std::ssize(page)) return {};
  return page.subspan(first, std::min(length, page.size() - first));
}

void Console::WriteAt(std::string_view text, int row, int col) {
  auto character = text.begin();
  // CellsAt returns no more cells than the text has characters, so the iterator cannot run past
  // its end.
  for (platform::Cell& cell : CellsAt(row, col, text.size())) cell.character = *character++;
}

void Console::WriteAttrAt(std::string_view text, int row, int col, Attribute attribute) {
  auto character = text.begin();
  for (platform::Cell& cell : CellsAt(row, col, text.size())) cell = {*character++, attribute};
}

void Console::WriteProgressAt(std::string_view mark, int row, int col) {
  WriteAt(mark, row, col);
  machine_.Present();
}

std::string Console::ReadScreenText(int length, int row, int col) {
  std::string characters;
  // A negative length would become a huge size_t, so it is raised to zero.
  for (const platform::Cell& cell : CellsAt(row, col, std::max(length, 0))) characters += cell.character;
  return characters;
}

void Console::Write(std::string_view text) {
  // The text is split at each BEL, so that what stands before it is written before the bell rings.
  for (auto bell = text.find('\a'); bell != std::string_view::npos; bell = text.find('\a')) {
    machine_.text().Write(text.substr(0, bell));
    Bell();
    text.remove_prefix(bell + 1);
  }
  machine_.text().Write(text);
}

void Console::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void Console::Beep() { machine_.Sound(4000, 200ms); }

std::optional<Event> Console::PollEvent() {
  // Keys go before clicks, whichever came first; a click left behind is returned by a later call.
  if (const auto key = machine_.keyboard().Take()) return Event{.key = key};
  if (const auto click = mouse().TakeClick()) return Event{.click = click};
  return std::nullopt;
}

platform::Key Console::ReadKey() {
  while (!KeyWaiting()) machine_.Wait(WakeOn::kInput);
  // Clicks mean nothing to a prompt that wants a key, and must not answer the next one.
  mouse().FlushClicks();
  // The loop above has seen a key waiting, which is what allows the dereference.
  return *machine_.keyboard().Take();
}

char Console::GetKey() { return last_key_ = FoldKey(ReadKey()); }

Event Console::NextEvent() {
  while (!KeyOrClickWaiting()) machine_.Wait(WakeOn::kInput);
  return *PollEvent();
}

void Console::WaitKey() {
  ReadKey();
  FlushKeys();
}

Event Console::WaitClickOrKey() {
  mouse().FlushClicks();
  const Event event = NextEvent();
  // A click leaves last_key_ as it was, so callers must look at the event itself.
  if (event.key) last_key_ = FoldKey(*event.key);
  return event;
}

void Console::AlarmWait() {
  // The clock is looked at four times a second; the bell rings once in each odd second of the time of day.
  constexpr platform::Duration kLook = 250ms;
  mouse().FlushClicks();
  // Starting armed, the bell rings at once if the wait begins in an odd second. In second 13 the
  // first look rings and disarms, second 14 arms again, and second 15 rings.
  bool armed = true;
  while (!KeyOrClickWaiting()) {
    const bool odd = clock().Calendar().second % 2 == 1;
    if (odd && armed) Bell();
    armed = !odd;
    machine_.Wait(WakeOn::kInput, clock().Now() + kLook);
  }
  if (const auto key = PollEvent()->key) {
    last_key_ = FoldKey(*key);
    return;
  }
  // After a click, returns only when both buttons are up, so the caller does not go on with one
  // still held down.
  while (mouse().IsDown(platform::MouseButton::kLeft) || mouse().IsDown(platform::MouseButton::kRight))
    machine_.Wait(WakeOn::kInput);
}

}  // namespace ostrabel::ui
