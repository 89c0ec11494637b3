// Finding the place in a regenerative program at which a partly measured file goes on.
#pragma once

#include <optional>
#include <span>

#include "records/batch_record.h"
#include "records/run_table.h"

namespace ostrabel::acquisition {

/// The data-file record at or before `slot`, under which the run at that slot is measured.
[[nodiscard]] std::optional<int> GoverningFileRecord(std::span<const records::BatchRecord> program, int slot);

/// That is `slot` itself when the file's runs are those just before it, as after a pause. Else they must be
/// the first runs of the part of the program that `slot` lies in, and it is the slot after them. Nothing when
/// the file holds other runs.
[[nodiscard]] std::optional<int> ContinuationSlot(std::span<const records::BatchRecord> program, int slot,
                                                  const records::RunTable& runs);

}  // namespace ostrabel::acquisition
