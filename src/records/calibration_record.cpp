/*
 * Maps a dosimeter calibration to and from its bytes through one shared layout, and turns down a
 * decoded record whose first or last bin lies outside the table.
 */
#include "records/calibration_record.h"

namespace ostrabel::records {
namespace {

void Layout(auto fields, auto& record) {
  fields.Bool(0, record.logarithmic);
  fields.I16(2, record.last_bin);
  fields.I16(4, record.first_bin);
  for (std::size_t i = 0; i < record.regions.size(); ++i) {
    fields.I16(6 + 4 * i, record.regions[i].low);
    fields.I16(8 + 4 * i, record.regions[i].high);
  }
  for (std::size_t i = 0; i < record.lines.size(); ++i) {
    // The file holds five columns of 30 reals, one for each quantity, while memory holds one line
    // per bin. Moving the base by 8 bytes per bin reaches the same row in every column: the slope
    // of bin 2 is at 286 + 16 = 302.
    const auto bin = fields.At(i * sizeof(double));
    bin.R64(46, record.lines[i].saturation);
    bin.R64(286, record.lines[i].slope);
    bin.R64(526, record.lines[i].slope_error);
    bin.R64(766, record.lines[i].intercept_error);
    bin.R64(1006, record.lines[i].intercept);
  }
}

bool IsBin(int bin) { return bin >= 0 && bin < kCalibrationBins; }

}  // namespace

std::optional<CalibrationRecord> DecodeCalibrationRecord(ByteView bytes) {
  CalibrationRecord record;
  Layout(FieldReader(bytes), record);
  if (!IsBin(record.first_bin) || !IsBin(record.last_bin)) return std::nullopt;
  return record;
}

std::array<std::uint8_t, CalibrationRecord::kSize> EncodeCalibrationRecord(const CalibrationRecord& record) {
  std::array<std::uint8_t, CalibrationRecord::kSize> bytes{};
  Layout(FieldWriter(bytes), record);
  return bytes;
}

}  // namespace ostrabel::records
