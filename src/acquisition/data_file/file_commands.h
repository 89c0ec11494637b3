// The ways in which a data file is ended, destroyed or shortened while data are being taken.
#pragma once

#include <string_view>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Cuts the open files after their last run and closes them; files without a run are erased. The end of a
/// normalization file is the end of the mode, and sets abort_take, outside the single-aliquot modes.
void EndFileWithEof(Station& station);

/// Asks the question at that column of row 19, and on yes ends the file and says so on the printer. Returns
/// whether the mode is to be left, which without a file it is at once.
[[nodiscard]] bool AskExitWithEof(Station& station, int col, std::string_view question = "Exit with EOF?");

/// Asks, and erases the open files. A failure is reported as coming from `routine`.
void DestroyCurrentFile(Station& station, int col, std::string_view routine);

/// Asks, and takes the last run out of the file and out of memory.
void RemoveLastCurve(Station& station);

// After a run. Each tells the operator, and ends the file, when there is cause.
void CheckWriteError(Station& station);
/// It leaves graphics in any case.
void CheckCurveMaximum(Station& station);

/// The data directory's files of the mode's kind, until a key or click.
void ShowFileDirectory(Station& station);

/// Begins the run list of the open file with the runs that it holds already; without a file there is none.
void StartRunList(Station& station);

/// The run list, until a key or click, while it holds every run that was listed; else the synopsis of the
/// open file, if there is one.
void ListFileContents(Station& station);

}  // namespace ostrabel::acquisition
