// The date on which the samples were irradiated, from which the sources' decay is reckoned.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// "SET IRRAD DATE!": sets the date of the current curve and aliquot records.
void SetIrradiationDate(Station& station);

/// "CHECK IRRAD DATE!": shows the file's date beside the program's, until a key or click.
void CheckIrradiationDate(Station& station);

}  // namespace ostrabel::acquisition
