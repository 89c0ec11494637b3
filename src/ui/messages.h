// Message boxes, yes-or-no questions and the reports of failed file operations.
#pragma once

#include <string_view>

#include "platform/files/io_result.h"
#include "ui/console.h"

namespace ostrabel::ui {

/// Draws the box and returns; the caller does the waiting.
void ShowTwoLineBox(Console& console, int col, int row, std::string_view title, std::string_view line1,
                    std::string_view line2);

/// Shows one line in a box in the middle of the text screen until a key or click, then takes the box away.
void ShowNotice(Console& console, std::string_view title, std::string_view message);

/// Reads keys until Y, N or Space, which counts as Y. Returns whether the answer was yes.
bool WaitYesNo(Console& console);

/// Asks with the two answers to the right of the title. Returns 'N', 'Y' or kBackOutKey, also as LastKey.
char NoYesBox(Console& console, int col, int row, std::string_view title, bool highlight, char space_key);

/// The meaning of a DOS or run-time error code; empty for an unknown one.
[[nodiscard]] std::string_view ErrorText(int code);

/// Shows the meaning of the code until a key or click. A code without a text, such as kOk, shows nothing.
void ShowErrorText(Console& console, platform::IoCode code);

/// Writes "<heading><code> in <routine>" at the cursor and sounds the error tone. It does not wait.
void ReportIoError(Console& console, platform::IoCode code, std::string_view routine,
                   std::string_view heading = "I/O error ");

/// Says on row 25 that the printer is not ready, until a key or click. Over a plot it does nothing.
void ShowNoPrinter(Console& console);

/// Tells the operator when what was just printed did not arrive. Returns whether it did.
bool CheckPrinted(Console& console);

}  // namespace ostrabel::ui
