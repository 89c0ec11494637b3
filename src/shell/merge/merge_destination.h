// The new data file that a merge fills.
#pragma once

#include "files/workspace.h"

namespace ostrabel::shell {

/// Asks for a name that no data file has yet, and creates its files in the data directory. After a failure,
/// which the operator is shown, `destination` is closed.
void OpenDestination(const files::Workspace& workspace, files::DataFileSet& destination);

/// Appends a run with its subtracted curve, under the destination's next run number. After a failure the
/// destination has the runs that it had.
platform::IoCode CopyRun(const files::DataFileSet& source, int run, files::DataFileSet& destination);

}  // namespace ostrabel::shell
