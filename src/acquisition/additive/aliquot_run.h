// The records that a run of the additive method leaves in the data file.
#pragma once

#include <string>

#include "acquisition/additive/cycle_plan.h"
#include "records/aliquot_record.h"
#include "records/batch_record.h"
#include "records/system_parameters.h"

namespace ostrabel::acquisition {

/// `previous` with the treatment and the shine of the run, and as yet without a signal. The sample
/// temperature is the block's.
[[nodiscard]] records::AliquotRecord BuildAliquotRecord(records::AliquotRecord previous,
                                                        const records::BatchRecord& run, int disk,
                                                        const records::OslParameterBlock& block);

/// The run as the operator reads it: "OSL growth " with the dose and where the beta source stood, or
/// "depletion" for a run that adds no dose.
[[nodiscard]] std::string DescribeAliquotRun(const records::AliquotRecord& record, char irradiation_type);

/// The run's record with only as much of its treatment as has been given, and the reverse.
[[nodiscard]] records::AliquotRecord ProvisionalRecord(records::AliquotRecord record, const Treatment& given);
[[nodiscard]] Treatment TreatmentOf(const records::AliquotRecord& provisional, int position);

/// The signal, corrected for dead time if the parameters say so, less what a steady background (in counts per
/// second) adds over the record's own channels.
[[nodiscard]] double NetSignal(const records::AliquotRecord& record, double background_rate,
                               const records::SystemParameters& parameters);

}  // namespace ostrabel::acquisition
