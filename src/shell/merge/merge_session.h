// Copying chosen runs of any number of data files into new ones.
#pragma once

#include "files/workspace.h"

namespace ostrabel::shell {

/// The workspace's set is each source in turn. Copying only reads it.
void MergeSession(const files::Workspace& workspace);

}  // namespace ostrabel::shell
