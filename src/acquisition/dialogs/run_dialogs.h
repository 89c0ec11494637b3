// Small dialogs and tables that the take-data modes share.
#pragma once

#include <optional>

#include "acquisition/operations/preheat.h"
#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// The channels of each time base, at column 51 of rows 4 to 7.
void ShowTimeBaseTable(ui::Console& console, const records::OslTimeBaseGroup& group);

/// The power, temperature and channels of a shine, when the printer is ready.
void PrintOslTimeBases(Station& station, const records::BatchRecord& run);

/// Asks in a box over the plot, which the caller clears. Nothing when the operator cancels.
[[nodiscard]] std::optional<PreheatSettings> BatchPreheatDialog(Station& station);

}  // namespace ostrabel::acquisition
