// The table of every chosen curve's integrals over the regions of interest, for the printer or a file.
#pragma once

#include <functional>

#include "files/workspace.h"
#include "processing/aliquots/computation_channels.h"
#include "processing/reports/curve_reports.h"

namespace ostrabel::processing {

/// Prints or saves a report and tells the operator of a failure. Returns whether it went out.
using Delivery = std::function<bool(const Report&)>;

/// Asks for raw or subtracted data and delivers their table. `marks` are measurements, or in the regenerative
/// mode entries of the aliquot table. There the subtracted form is that of ExportSarData, for which
/// `channels` are set to their defaults.
void IntegrateByRois(const files::Workspace& workspace, const records::RunSelection& marks,
                     ComputationChannels& channels, const Delivery& deliver);

/// Asks in a small box in the top left corner.
CurveForm ChooseRawOrSubtracted(ui::Console& console, std::string_view title);

/// Says how many "curves" or "disks" went out, until a key or click.
void ShowTransferred(ui::Console& console, std::size_t count, std::string_view what);

}  // namespace ostrabel::processing
