// What surrounds the run of a batch program, whichever method it measures by.
#pragma once

#include <functional>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Asks at which run to start, and opens the data file of a start in mid-program. False when the operator
/// declines, or abort_take is set.
[[nodiscard]] bool StartWhere(Station& station);

/// After a finished program, or a turn that ends for an external dose, tells the operator and ends the file.
/// `draw_menu` gives the background for that, and may be empty.
void EndOfProgram(Station& station, const std::function<void()>& draw_menu);

/// A menu's Go: StartWhere if the program is at its start, then `run`, then the sample back on the platter,
/// the checks of the file, and EndOfProgram, which a failed write leaves out. Returns whether `run` ended
/// with a data file open, and not at a switch of files nor with a failed write. Any step may set abort_take.
bool GoWithProgram(Station& station, const std::function<void()>& run,
                   const std::function<void()>& draw_menu);

/// Opens the file that the program has named. Returns whether the run can go on; if not, nothing is pending.
[[nodiscard]] bool OpenPendingFile(Station& station);

}  // namespace ostrabel::acquisition
