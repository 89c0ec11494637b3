// Sending a finished report to the printer.
#pragma once

#include <string>

#include "files/workspace.h"

namespace ostrabel::processing {

/// Lines ended by CR LF, or why the data file could not be read for them.
using Report = platform::IoResult<std::string>;

enum class Lettering {
  kNormal,
  kCondensed,      ///< For wide tables. Normal print is switched on again behind the report,
  kCondensedPage,  ///< and then the page is fed out.
};

/// Tells the operator when there is no report, no printer is ready or it did not take the report.
/// Returns whether it did.
bool PrintReport(const files::Workspace& workspace, const Report& report,
                 Lettering lettering = Lettering::kNormal);

}  // namespace ostrabel::processing
