// The Compute menu's Subtract: a menu for each kind of data. A failed read or write ends each of them.
#pragma once

#include "files/workspace.h"

namespace ostrabel::processing {

/// Shows the one of the three that suits the workspace's mode.
void SubtractCurves(const files::Workspace& workspace);

void TlSubtractMenu(const files::Workspace& workspace);
void OslSubtractMenu(const files::Workspace& workspace);
void SaaSubtractMenu(const files::Workspace& workspace);

}  // namespace ostrabel::processing
