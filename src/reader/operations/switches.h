// The operator's on/off switches, and the ways of leaving a reader safe.
#pragma once

#include "reader/link/reader_link.h"

namespace ostrabel::reader {

// Each sends the opposite of what the reader last reported.

void ToggleHighVoltage(ReaderLink& link);
void ToggleCooling(ReaderLink& link);
void TogglePurge(ReaderLink& link);
void ToggleVacuum(ReaderLink& link);

/// Oven, cooling and purge off, and on the QX80 the vacuum too: the end of every automated take-data mode.
void ShutDownReader(ReaderLink& link, std::string_view text = command::kShutDown);

/// After an abnormal end of the program: everything off, the sample on the platter, the carousel at 0.
void ParkReader(ReaderLink& link);

}  // namespace ostrabel::reader
