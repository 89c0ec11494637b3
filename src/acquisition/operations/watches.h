// What a run screen does while it waits for the reader.
#pragma once

#include <functional>

#include "acquisition/station.h"
#include "graphics/command_bar.h"
#include "reader/operations/waits.h"

namespace ostrabel::acquisition {

/// Keeps the status panel current, and leaves the operator's input to `interrupted`.
[[nodiscard]] reader::Watch PanelWatch(Station& station, std::function<bool()> interrupted);

/// A or Escape ends the wait and sets abort_run.
[[nodiscard]] reader::Watch AbortableWatch(Station& station);

/// Takes the place of the reader commands while a curve is measured. A QX40 offers no pause.
[[nodiscard]] graphics::CommandBar DataAcquisitionBar(const Station& station);

/// Answers the operator's input on that bar: rescales, asks for a pause, or sets abort_run and returns true.
/// The caller stops whatever the reader is doing. Escape aborts too while the carousel is moving.
[[nodiscard]] bool PollAcquisition(Station& station);

/// The panel, and PollAcquisition.
[[nodiscard]] reader::Watch AcquisitionWatch(Station& station);

}  // namespace ostrabel::acquisition
