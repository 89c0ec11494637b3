// Turning the carousel, with the preparation and the position recovery that the QX80 needs.
//
// Whatever waits here returns false when the operator broke in.
#pragma once

#include <functional>
#include <string_view>

#include "reader/operations/waits.h"

namespace ostrabel::reader {

/// Where the carousel must stand for the sample to be under the irradiator.
[[nodiscard]] int IrradiationPosition(records::SystemType type, int sample);

/// Shows what the move is doing, such as "Advance to 7   ".
using StatusText = std::function<void(std::string_view)>;

/// These two send the move, and leave the wait for the arrival to the caller. Only a QX80 makes them wait,
/// while it lowers its lifts or finds its position again; the move is not sent if the operator breaks into
/// that.
bool AdvanceTo(ReaderLink& link, int position, const Watch& watch, const StatusText& show = {});
bool JumpTo(ReaderLink& link, int position, const Watch& watch, const StatusText& show = {});

/// Before a program starts: a QX80 that has lost its position is stepped on until it is home. It beeps at
/// each try.
[[nodiscard]] bool RecoverPositionAtStart(ui::Console& console, ReaderLink& link, const Watch& watch);

}  // namespace ostrabel::reader
