// Small dialogs and tables that the take-data modes share.
#pragma once

#include <optional>
#include <string_view>

#include "acquisition/operations/preheat.h"
#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// What a printout puts before the channels of each time base.
inline constexpr std::string_view kPrintedTimeBases[] = {"10msec: channels", " 100msec: channels",
                                                         " 1sec: channels", " 10sec: channels"};

/// The channels of each time base, on four rows.
void ShowTimeBaseTable(ui::Console& console, const records::OslTimeBaseGroup& group, int col = 51,
                       int row = 4);

/// The power, temperature and channels of a shine, when the station is printing.
void PrintOslTimeBases(Station& station, const records::BatchRecord& run);

/// Asks in a box over the plot, which the caller clears. Nothing when the operator cancels.
[[nodiscard]] std::optional<PreheatSettings> BatchPreheatDialog(Station& station);

/// The disk number of the next run that is taken by hand. False when the operator would rather not measure
/// after all.
[[nodiscard]] bool ChangeDiskNumber(ui::Console& console, int& disk);

}  // namespace ostrabel::acquisition
