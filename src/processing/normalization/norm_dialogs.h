// The windows that the Normalization menu opens.
#pragma once

#include <string>

#include "processing/normalization/norm_factors.h"
#include "records/system_parameters.h"
#include "ui/console.h"

namespace ostrabel::processing {

/// Says how well another file covers the disks. True when the operator wants to review them.
[[nodiscard]] bool ReportNormCoverage(ui::Console& console, const NormCoverage& coverage,
                                      const std::string& other_name);

/// Lets the operator toggle the disks that take part.
void ReviewNormInfo(ui::Console& console, NormMaps& maps, const std::string& own_name,
                    const std::string& other_name);

/// The points over which the source runs are to be integrated. Every selected disk must have a source.
[[nodiscard]] records::ChannelRange EnterNormLimits(ui::Console& console, const files::DataFileSet& source,
                                                    const NormMaps& maps,
                                                    const records::SystemParameters& parameters);

void ShowFactorStatistics(ui::Console& console, const FactorStatistics& statistics);

[[nodiscard]] bool AskToSaveFactors(ui::Console& console);

/// For a grid that would have no selected disk.
void ShowNoData(ui::Console& console);

}  // namespace ostrabel::processing
