/*
 * Keeps at most 499 lines in a deque that is numbered like a ring of 500 slots. oldest_slot_ is
 * the slot of the front line and serves only the listing; first_shown_ is an index into the deque,
 * so both must be adjusted when the front line is dropped.
 */
#include "reader/console/serial_dump.h"

#include <fmt/core.h>

#include <algorithm>

#include "reader/console/console_window.h"

namespace ostrabel::reader {
namespace {

constexpr ConsoleWindow kWindow{.area = {1, 1, 80, 25}, .colours = ui::kNormal, .framed = true};
constexpr int kShownLines = kWindow.area.height - 2;
// 21 lines, so two stay in view from one page to the next.
constexpr int kPageStep = kShownLines - 2;
/// One slot of the ring always stays free.
constexpr int kSlots = 500;

// Without the cast, characters above 127 could be negative and pass for control characters.
bool IsControl(char character) { return static_cast<unsigned char>(character) < ' '; }

}  // namespace

std::string_view SerialDump::Add(std::string_view line) {
  while (!line.empty() && IsControl(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsControl(line.back())) line.remove_suffix(1);
  if (line.empty()) return line;

  // True when the newest line stands in the last of the 23 rows; a view paged back stays put.
  if (size() - first_shown_ == kShownLines) ++first_shown_;
  lines_.emplace_back(line);
  if (size() == kSlots) {
    lines_.pop_front();
    oldest_slot_ = (oldest_slot_ + 1) % kSlots;
    // The indexes have moved down by one, and so must the view to show the same lines.
    first_shown_ = std::max(first_shown_ - 1, 0);
  }
  return line;
}

void SerialDump::HandleKey(platform::Key key) {
  // On an empty dump this gives -1, which the last line raises to 0.
  if (key.scan_code == platform::ScanCode::kPageDown)
    first_shown_ = std::min(first_shown_ + kPageStep, size() - 1);
  if (key.scan_code == platform::ScanCode::kPageUp) first_shown_ -= kPageStep;
  first_shown_ = std::max(first_shown_, 0);
}

void SerialDump::Draw(ui::Console& console) const {
  kWindow.Draw(console, " String data from the reader ");
  for (int row = 0; row < std::min(kShownLines, size() - first_shown_); ++row) {
    kWindow.Write(console, lines_[first_shown_ + row].substr(0, kWindow.inside().width), row + 2, 2);
  }
}

std::string SerialDump::Listing() const {
  std::string listing = fmt::format("Last {} lines of serial string dump.\r\n", kSlots);
  for (int slot = oldest_slot_; const std::string& line : lines_) {
    listing += fmt::format("{:3}: {}\r\n", slot++ % kSlots, line);
  }
  return listing;
}

}  // namespace ostrabel::reader
