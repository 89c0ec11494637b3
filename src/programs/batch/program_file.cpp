/*
 * Turns the bytes of a program file into batch records and back, with nothing but fixed-size
 * records in the file.
 */
#include "programs/batch/program_file.h"

#include "programs/batch/batch_table.h"

namespace ostrabel::programs {

using records::BatchRecord;

std::optional<std::vector<BatchRecord>> DecodeProgramFile(std::span<const std::uint8_t> bytes) {
  // The division drops an incomplete last record, so a full table's worth of records with a few
  // bytes after it is still accepted.
  if (bytes.size() / BatchRecord::kSize > BatchTable::kCapacity) return std::nullopt;
  std::vector<BatchRecord> program;
  // Stops when less than one whole record is left, so an empty file gives an empty program and not
  // a failure.
  for (; bytes.size() >= BatchRecord::kSize; bytes = bytes.subspan(BatchRecord::kSize)) {
    program.push_back(records::DecodeBatchRecord(bytes.first(BatchRecord::kSize)));
  }
  return program;
}

std::vector<std::uint8_t> EncodeProgramFile(std::span<const BatchRecord> program) {
  std::vector<std::uint8_t> bytes;
  for (const BatchRecord& record : program) {
    const auto encoded = records::EncodeBatchRecord(record);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  return bytes;
}

}  // namespace ostrabel::programs
