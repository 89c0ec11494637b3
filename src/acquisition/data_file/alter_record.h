// Correcting the header of a run that is already in the file.
#pragma once

#include "acquisition/display/run_list.h"
#include "files/parameters/parameter_store.h"
#include "files/workspace.h"

namespace ostrabel::acquisition {

/// Lets the operator pick a run of the open curve file, and change its dose rates, disk and description. An
/// updated run is shown anew in the run list, when there is one.
void AlterRecord(const files::Workspace& workspace, files::ParameterStore& store,
                 RunList* run_list = nullptr);

}  // namespace ostrabel::acquisition
