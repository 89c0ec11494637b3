// The Normalization menu, which evens out the amounts of sample that the disks carry.
#pragma once

#include "files/workspace.h"

namespace ostrabel::processing {

/// Works on the selected runs of the open file, which must be subtracted. The factors are typed, or found
/// from norm records of this file or from the curves of another. A failed read or write ends the menu.
void NormalizationMenu(const files::Workspace& workspace);

}  // namespace ostrabel::processing
