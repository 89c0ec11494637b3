// The .PRG file: the records of a batch program, one after the other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "records/batch_record.h"

namespace ostrabel::programs {

/// An incomplete last record is left out. Nothing when there are more records than the batch table holds.
[[nodiscard]] std::optional<std::vector<records::BatchRecord>> DecodeProgramFile(
    std::span<const std::uint8_t> bytes);

[[nodiscard]] std::vector<std::uint8_t> EncodeProgramFile(std::span<const records::BatchRecord> program);

}  // namespace ostrabel::programs
