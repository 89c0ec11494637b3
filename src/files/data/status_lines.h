// The two lines of the file-selection screen on which the operator is told how the opening goes.
#pragma once

#include <string_view>

#include "files/data/file_fault.h"
#include "ui/console.h"

namespace ostrabel::files {

inline constexpr int kStatusCol = 31;
inline constexpr int kStatusRow = 5;

/// Leaves the cursor at their start.
void ClearStatusLines(ui::Console& console);

/// In place of what they showed.
void ShowStatus(ui::Console& console, std::string_view text, std::string_view second_line = {});

/// The synopsis's "." for each run that it has taken in, on the second line in lines of 40 that start again
/// at the same place.
void ShowSynopsisDot(ui::Console& console, int run);

// These ring, say what went wrong and wait for a key or click.

void ShowRefusal(ui::Console& console, std::string_view text, std::string_view second_line = {});
/// For a file that was to be measured into.
void ShowFileError(ui::Console& console, const FileFault& fault);
/// For a file that was to be analysed.
void ShowOpeningError(ui::Console& console, const FileFault& fault);

}  // namespace ostrabel::files
