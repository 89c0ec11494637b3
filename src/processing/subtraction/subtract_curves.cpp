/*
 * Sends an additive workspace to the SAA menu whatever osl_data says, others by that flag.
 */
#include "processing/subtraction/subtract_curves.h"

namespace ostrabel::processing {

void SubtractCurves(const files::Workspace& workspace) {
  if (workspace.mode.additive()) return SaaSubtractMenu(workspace);
  return workspace.mode.osl_data ? OslSubtractMenu(workspace) : TlSubtractMenu(workspace);
}

}  // namespace ostrabel::processing
