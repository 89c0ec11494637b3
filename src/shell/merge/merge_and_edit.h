// The main menu's tool for putting runs of several files together, and for correcting the runs of one.
#pragma once

#include "files/parameters/parameter_store.h"
#include "files/workspace.h"

namespace ostrabel::shell {

/// Works on curve files, and leaves none open.
void MergeAndEdit(const files::Workspace& workspace, files::ParameterStore& store);

}  // namespace ostrabel::shell
