/*
 * Shows notices, questions and errors, and waits for the operator where an answer is due. The
 * boxes that cover the screen hold an Overlay, so the earlier picture returns when they end, while
 * NoYesBox restores only the cursor and leaves its text standing. ErrorText supplies the wording
 * for the error box and the printer notice; ReportIoError prints the bare number instead.
 */
#include "ui/messages.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::ui {
namespace {

using namespace std::chrono_literals;

struct ErrorMeaning {
  int code;
  std::string_view text;
};

// Codes absent from this table have no text, and ErrorText then returns an empty view.
constexpr ErrorMeaning kErrorMeanings[] = {
    {1, "Invalid function number"},
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {6, "Invalid file handle"},
    {12, "Invalid file access code"},
    {15, "Invalid drive number"},
    {16, "Cannot remove current directory"},
    {17, "Cannot rename across drives"},
    {18, "No more files"},
    {100, "Disk read error"},
    {101, "Disk write error"},
    {102, "File not assigned"},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {106, "Invalid numeric format"},
    {150, "Disk is write-protected"},
    {151, "Bad drive request struct length"},
    {152, "Drive not ready"},
    {154, "CRC error in data"},
    {156, "Disk seek error"},
    {157, "Unknown media type"},
    {158, "Sector Not Found"},
    {159, "Printer out of paper"},
    {160, "Device write fault"},
    {161, "Device read fault"},
    {162, "Hardware failure"},
    {200, "Division by zero"},
    {201, "Range check error"},
    {202, "Stack overflow error"},
    {203, "Heap overflow error"},
    {204, "Invalid pointer operation"},
    {205, "Floating point overflow"},
    {206, "Floating point underflow"},
    {207, "Invalid floating point operation"},
    {208, "Overlay manager not installed"},
    {209, "Overlay file read error"},
    {210, "Object not initialized"},
    {211, "Call to abstract method"},
    {212, "Stream registration error"},
    {213, "Collection index out of range"},
    {214, "Collection overflow error"},
    {215, "Arithmetic overflow error"},
    {216, "General Protection fault"},
};

}  // namespace

void ShowTwoLineBox(Console& console, int col, int row, std::string_view title, std::string_view line1,
                    std::string_view line2) {
  // The four extra columns are the two sides of the frame and a blank next to each. The longer
  // line sets the width, and the title is not taken into account.
  const int width = static_cast<int>(std::max(line1.size(), line2.size())) + 4;
  DrawFrame(console, {col, row, width, 5}, title);
  console.GotoXY(col + 2, row + 2);
  console.Write(line1);
  console.GotoXY(col + 2, row + 3);
  console.Write(line2);
}

void ShowNotice(Console& console, std::string_view title, std::string_view message) {
  constexpr std::string_view kHowToGoOn = "Hit any key or Click to continue";
  // Cut so that the box, four columns wider than the message, still fits the screen.
  message = message.substr(0, platform::kColumns - 4);
  const int width = static_cast<int>(std::max(message.size(), kHowToGoOn.size())) + 4;

  // The copy must be taken before the window, the cursor and the cells are changed, or the caller
  // would not get its screen back. The window is then reset because the box is centred on the
  // whole screen.
  const Overlay overlay(console);
  console.text().SetWindow({});
  console.NormalVideo();
  console.CursorOff();
  // On 80 columns, a message of 20 characters gives way to the longer hint of 32: the width is 36
  // and the box starts at column 22 + 1 = 23.
  ShowTwoLineBox(console, (platform::kColumns - width) / 2 + 1, 10, title, message, kHowToGoOn);
  // Input from before the notice is dropped, so that it cannot dismiss a message nobody has seen.
  console.FlushInput();
  console.NextEvent();
}

// Space counts as yes and is recorded as 'Y', so code that looks at the last key sees the same
// answer. Keys other than these three are passed over.
bool WaitYesNo(Console& console) {
  for (;;) {
    const char key = console.GetKey();
    if (key == 'N') return false;
    if (key == 'Y' || key == ' ') {
      console.SetLastKey('Y');
      return true;
    }
  }
}

// Puts N beside the title and Y on the row below. The answer may also be kBackOutKey, since
// RunMenu lets the operator back out, so callers must not take everything but 'N' for a yes.
char NoYesBox(Console& console, int col, int row, std::string_view title, bool highlight, char space_key) {
  // Made before CursorOff, so that it remembers whether the cursor was visible.
  const CursorKeeper cursor(console);
  const int title_length = static_cast<int>(title.size());
  console.CursorOff();
  ClearRect(console, {col, row, title_length + 10, 2});
  console.WriteAttrAt(fmt::format(" {} ", title), row, col, highlight ? kReverse : kNormal);
  // MenuChoice leaves the last key alone, so it is stored here. The items start two blanks after
  // the title: a title of 7 at column 10 fills columns 10 to 18 with its padding, and the items
  // begin at 21.
  console.SetLastKey(
      RunMenu(console, {.col = col + title_length + 4,
                        .row = row,
                        .items = {{'N', "N(o  "}, {'Y', space_key == 'Y' ? "Y(es or <space> " : "Y(es "}},
                        .space_key = space_key}));
  return console.LastKey();
}

std::string_view ErrorText(int code) {
  const auto* meaning = std::ranges::find(kErrorMeanings, code, &ErrorMeaning::code);
  return meaning == std::end(kErrorMeanings) ? "" : meaning->text;
}

// A code without a text shows nothing and does not wait, so a caller cannot count on the operator
// having been told.
void ShowErrorText(Console& console, platform::IoCode code) {
  const std::string_view text = ErrorText(Number(code));
  if (text.empty()) return;
  const Overlay overlay(console);
  console.text().SetWindow({});
  DrawFrame(console, {31, 9, 46, 5}, " Error! Click to continue. ");
  console.WriteAt(text, 11, 34);
  console.WaitClickOrKey();
}

// Writes at the current cursor position without a box or a wait. A heading "Error " with code 2
// and routine "Load" gives "Error 2 in Load", after a bell character.
void ReportIoError(Console& console, platform::IoCode code, std::string_view routine,
                   std::string_view heading) {
  console.WriteLine(fmt::format("\a{}{} in {}", heading, Number(code), routine));
  console.machine().Sound(1000, 200ms);
}

void ShowNoPrinter(Console& console) {
  // When the machine has a bitmap, the message is left out.
  if (console.machine().bitmap() != nullptr) return;
  const Overlay overlay(console);
  console.text().SetWindow({});
  console.WriteAttrAt("  NO PRINTER, hit key or Click to continue  ", 25, 18, kReverse);
  console.WaitClickOrKey();
}

// Reports a failed print job in a notice and returns false; success shows nothing. For a code
// outside the table the sentence ends after its colon.
bool CheckPrinted(Console& console) {
  const platform::IoCode code = console.printer().TakeStatus();
  if (!Failed(code)) return true;
  ShowNotice(console, "PRINTER", fmt::format("The report was not printed: {}", ErrorText(Number(code))));
  return false;
}

}  // namespace ostrabel::ui
