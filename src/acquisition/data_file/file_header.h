// The page heading that is printed when a data file is opened for measuring.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// The file's name and the sources, when the station is printing.
void PrintFileHeader(Station& station);

}  // namespace ostrabel::acquisition
