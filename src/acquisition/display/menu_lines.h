// The lines round a take-data menu that say how file, printer and program stand.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Row 1: the open file, or that the program opens it, or that there is none.
void ShowFileLine(Station& station);

/// Row 1. The long form is the usual one, and is not named.
void ShowPrintMode(Station& station, int col);

/// "Last run# =" and " Current disk# =".
void ShowLastRunLine(Station& station, int row, int col);

/// At column 50: the name of the program's file, or that no program is loaded.
void ShowProgramLine(Station& station, int row);

/// A text that is longer is cut, and ends in ">".
[[nodiscard]] std::string Abridged(const std::string& text, std::size_t length);

}  // namespace ostrabel::acquisition
