// Correcting the header of a run that is already in the file.
#pragma once

#include "files/parameters/parameter_store.h"
#include "files/workspace.h"

namespace ostrabel::acquisition {

/// Lets the operator pick a run of the open curve file, and change its dose rates, disk and description.
void AlterRecord(const files::Workspace& workspace, files::ParameterStore& store);

}  // namespace ostrabel::acquisition
