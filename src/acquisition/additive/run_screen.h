// The run screen of the single-aliquot additive method.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Offers the reader commands until Go, and then runs the cycles. It returns when they are done or stopped,
/// when the operator leaves, or for the menu to open the data file that the program has named.
void RunSaaProgram(Station& station);

}  // namespace ostrabel::acquisition
