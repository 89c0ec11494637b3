// The console's DATA, STATUS, ERROR and system windows, which show all that a status line holds.
#pragma once

#include "reader/link/reader_status.h"
#include "records/system_type.h"
#include "ui/console.h"

namespace ostrabel::reader {

/// Without a status the windows show their labels alone.
void DrawStatusWindows(ui::Console& console, records::SystemType type, int detectors,
                       const ReaderStatus* status);

}  // namespace ostrabel::reader
