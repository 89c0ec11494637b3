/*
 * Runs the command screen inside one long wait, during which TakeLine receives the reader's lines
 * and HandleInput the device's lines, keys and clicks. A key goes to the dump while that is
 * showing; otherwise the help has the first choice, and what it leaves edits the command line.
 * Enter hands the text to FinishLine, which first adapts the expected line format and then sends
 * the command or carries out a move. Nearly everything uses help_, which exists only from the
 * first RunReaderConsole on.
 */
#include "reader/console/reader_console.h"

#include <tuple>

#include "reader/console/console_window.h"
#include "reader/console/status_windows.h"
#include "reader/operations/carousel.h"
#include "records/text.h"

namespace ostrabel::reader {
namespace {

using records::Contains;

constexpr ConsoleWindow kCommandWindow{.area = {1, 23, 57, 3}, .framed = true};
constexpr int kCommandWidth = kCommandWindow.area.width - 2;

constexpr std::string_view kQX80Signature = "SYSQ8";
constexpr std::string_view kDetectorsCommand = "T21 ";
constexpr char kScannerLetter = ']';

/// The position, when the line begins with a move.
std::optional<int> MoveTarget(std::string_view line) {
  // The line must not be empty; FinishLine sees to that with its added space.
  if (line.front() != 'A' && line.front() != 'J') return std::nullopt;
  // In "A12 " the space is at 3, so two characters from 1 on are taken: "12". A number that is
  // negative or cannot be read makes no move, and the line is sent as an ordinary command.
  const std::optional<int> position = records::StrToLong(line.substr(1, line.find(' ') - 1));
  return position && *position >= 0 ? position : std::nullopt;
}

}  // namespace

ReaderConsole::ReaderConsole(ui::Console& console, ReaderLink& link)
    : console_(console), link_(link), command_line_("", kCommandWidth) {}

void ReaderConsole::RunReaderConsole() {
  console_.text().SetWindow({});
  console_.NormalVideo();
  console_.ClearScreen();
  console_.mouse().FlushClicks();
  // Later visits keep the help already loaded, with the topic and page it was left on.
  if (!help_) help_.emplace(console_);
  status_.reset();
  Draw();
  const Watch watch{.on_line = [this](bool decoded) { TakeLine(decoded); },
                    .interrupted = [this] { return HandleInput(); }};
  // The condition is never true, so it is HandleInput that ends the visit.
  std::ignore = WaitUntil(
      link_, [] { return false; }, watch);
  console_.CursorOn();
}

void ReaderConsole::SaveSerialDump() {
  // An empty help_ tells that the console was never opened.
  if (help_) std::ignore = console_.files().Replace("DUMP.TXT", dump_.Listing());
}

void ReaderConsole::TakeLine(bool decoded) {
  const std::string& line = link_.last_line();
  if (decoded) {
    status_ = link_.status();
  } else {
    const std::string_view stored = dump_.Add(line);
    // A line is searched for the signature only when, stripped of its outer control characters, it
    // is shorter than a full status line.
    if (std::ssize(stored) < link_.format().full_length() && Contains(stored, kQX80Signature)) {
      link_.parameters().system_type = records::SystemType::kQX80;
    }
    help_->BackToCommandList();
  }
  Draw();
}

bool ReaderConsole::HandleInput() {
  // Takes all waiting lines before the keys. An empty one leaves the help where it is.
  while (const std::optional<std::string> line = link_.ReadDeviceLine()) {
    dump_.Add(*line);
    if (!line->empty()) help_->BackToCommandList();
    Draw();
  }
  while (const std::optional<ui::Event> event = console_.PollEvent()) {
    if (event->click && event->click->button == platform::MouseButton::kRight) return true;
    if (!event->key) continue;
    if (event->key->character == ui::kBackOutKey) return true;
    HandleKey(*event->key);
    Draw();
  }
  return false;
}

void ReaderConsole::HandleKey(platform::Key key) {
  if (key.character == platform::kTab) {
    // Handled before everything else, so Tab leads back from the dump too.
    dump_showing_ = !dump_showing_;
    return;
  }
  // The command line gets no keys meanwhile, and a half-typed command waits unchanged.
  if (dump_showing_) return dump_.HandleKey(key);
  // The scanner's commands have negative arguments, so there the minus does not turn a page of the help.
  const bool scanner_minus = key.character == '-' && command_line_.text().starts_with(kScannerLetter);
  if (!scanner_minus && help_->HandleKey(key)) return;
  if (key.character == ui::kEnter) {
    // A move waits in here while arriving lines redraw the screen, so the command stays visible
    // until it is done and is cleared only afterwards.
    FinishLine(command_line_.text());
    command_line_ = ui::LineEditor("", kCommandWidth);
  } else {
    command_line_.Handle({records::UpperChar(key.character), key.scan_code});
  }
}

void ReaderConsole::FinishLine(std::string line) {
  // The space closes the last argument for the searches below, and gives even an empty line a
  // first character. The scanner gets its line without it.
  if (!line.ends_with(' ')) line += ' ';
  // Comes before sending, so that the answer is already read in the new format. A refused line is
  // not sent at all.
  if (!FollowFormatCommands(line)) return;
  if (line.front() == kScannerLetter) return link_.SendLine(line.substr(0, line.size() - 1));
  const std::optional<int> position = MoveTarget(line);
  if (!position) return link_.SendCommand(line);
  const Watch watch{.on_line = [this](bool decoded) { TakeLine(decoded); },
                    .interrupted = AbortKey(console_)};
  line.front() == 'A' ? AdvanceTo(link_, *position, watch) : JumpTo(link_, *position, watch);
}

bool ReaderConsole::FollowFormatCommands(std::string_view line) {
  if (const std::size_t start = line.find(kDetectorsCommand); start != line.npos) {
    const std::string_view rest = line.substr(start + kDetectorsCommand.size());
    // Only the leading digits count: "T21 1 " gives 1. A number that cannot be read becomes 0 and
    // is refused.
    const int count =
        records::StrToLong(rest.substr(0, rest.find_first_not_of(records::kDigits))).value_or(0);
    if (count != 1 && count != kMaxDetectors) return false;
    link_.ExpectDetectors(count);
  }
  if (link_.system_type() == records::SystemType::kQX80 && link_.parameters().short_data_enabled) {
    for (const bool on : {true, false}) {
      if (Contains(line, command::ShortData(on))) link_.ExpectShortData(on);
    }
  }
  return true;
}

void ReaderConsole::Draw() {
  console_.text().ShowCursor(!dump_showing_);
  if (dump_showing_) return dump_.Draw(console_);
  help_->Draw();
  DrawStatusWindows(console_, link_.system_type(), link_.format().detectors, status_ ? &*status_ : nullptr);
  DrawCommandLine();
}

void ReaderConsole::DrawCommandLine() {
  kCommandWindow.Draw(console_, " Enter command string and hit <return> ");
  kCommandWindow.Write(console_, command_line_.visible_text(), 2, 2);
  // The arrows cover the first and last visible characters, in columns 2 and 56 of the window.
  if (command_line_.more_on_left()) kCommandWindow.Write(console_, "<", 2, 2);
  if (command_line_.more_on_right()) kCommandWindow.Write(console_, ">", 2, kCommandWidth + 1);
  const ui::Rect field = kCommandWindow.inside();
  // Done last, so that the cursor ends in the command field wherever the other windows left it.
  console_.GotoXY(field.col + command_line_.cursor_offset(), field.row);
}

}  // namespace ostrabel::reader
