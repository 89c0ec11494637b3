// The table of every chosen curve's integrals over the regions of interest, for the printer or a file.
#pragma once

#include "files/workspace.h"
#include "processing/aliquots/computation_channels.h"
#include "processing/reports/curve_reports.h"

namespace ostrabel::processing {

/// `marks` are measurements, or in the regenerative mode entries of the aliquot table. There the subtracted
/// form is that of ExportSarData, for which `channels` are set to their defaults.
Report IntegrateByRois(const files::Workspace& workspace, const records::RunSelection& marks, CurveForm form,
                       ComputationChannels& channels);

/// Asks in a small box in the top left corner.
CurveForm ChooseRawOrSubtracted(ui::Console& console, std::string_view title);

/// Says how many "curves" or "disks" went out, until a key or click.
void ShowTransferred(ui::Console& console, std::size_t count, std::string_view what);

}  // namespace ostrabel::processing
