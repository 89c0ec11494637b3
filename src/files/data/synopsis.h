// The synopsis of the open data file: its runs or disks on the screen, and a line for each run on paper.
#pragma once

#include "files/workspace.h"

namespace ostrabel::files {

/// "SYNOPSIS OF" the file, until the operator continues: its disks in a single-aliquot mode, else its runs.
void ShowSynopsisOfFile(const Workspace& workspace);

/// The runs, whatever the mode.
void ShowSynopsisList(const Workspace& workspace);

/// A heading and, for a curve file, a line for each run.
void PrintSynopsis(const Workspace& workspace);

}  // namespace ostrabel::files
