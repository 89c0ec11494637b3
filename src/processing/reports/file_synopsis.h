// The full synopsis of the open data file, for the printer.
#pragma once

#include "files/workspace.h"

namespace ostrabel::processing {

/// A line for each run of a curve file.
void PrintFileSynopsis(const files::Workspace& workspace);

/// How the disks of an additive file were measured, and a line for each.
void PrintAliquotSynopsis(const files::Workspace& workspace);

}  // namespace ostrabel::processing
