/*
 * Converts one batch step between its 100 bytes and a BatchRecord, and keeps the plan of a ramped
 * shine in the time-base fields. A single layout function per group of fields serves both
 * directions, so decoding and encoding use the same offsets. The treatment fields are handled in
 * every case, but the remark decides whether shine settings follow it, because a long remark lies
 * over the same bytes.
 */
#include "records/batch_record.h"

#include <numeric>

#include "records/bytes.h"

namespace ostrabel::records {
namespace {

constexpr int kRemarkOffset = 56;
constexpr int kByteValues = 256;

void TreatmentLayout(auto fields, auto& record) {
  fields.I16(0, record.ramp_rate);
  fields.I16(2, record.preheat_time);
  fields.I16(4, record.preheat_temperature);
  fields.I16(6, record.irradiation_time);
  fields.I16(8, record.max_temperature);
  fields.I16(10, record.position);
  fields.I16(12, record.run_kind);
  fields.Bool(14, record.bleach_before_irradiation);
  fields.Bool(15, record.normalization);
  fields.Bool(16, record.measurement);
  fields.Bool(17, record.short_shine);
  fields.Bool(18, record.natural);
  fields.Bool(19, record.prep);
  fields.Char(20, record.irradiation_type);
  fields.Char(21, record.preheat_type);
  fields.U16(22, record.irradiation_date.bits);
  fields.R64(24, record.bleach_time);
  fields.R64(32, record.dose_rate);
  fields.Text(40, 7, record.bleach_filter);
  fields.Text(48, 7, record.irradiation_unit);
}

/// Unlike a curve record, this has the low byte of the background first.
void ShineLayout(auto fields, auto& record) {
  fields.U8(82, record.time_bases.points);
  fields.U8(86, record.time_bases.spare);
  fields.I16(87, record.time_bases.background_tenths);
  fields.U8(89, record.time_bases.sample_temperature);
  fields.U8(90, record.power);
  fields.Text(91, 8, record.device_text);
}

// The short remark ends at byte 81 and the shine settings start at 82. A pause remark of 30
// characters fills bytes 57 to 86, so the two cannot both be stored.
bool RemarkCoversShine(const BatchRecord& record) {
  return !IsRunRecord(record) && std::ssize(record.remark) > BatchRecord::kRemarkLength;
}

}  // namespace

BatchRecord DecodeBatchRecord(std::span<const std::uint8_t> bytes) {
  BatchRecord record;
  TreatmentLayout(FieldReader(bytes), record);
  // Read at the long capacity first, since the first character and the length settle which form
  // this is. A run with a stored length of 30 is then cut back to 25 characters and its settings
  // are read from byte 82.
  record.remark = LoadText(bytes, kRemarkOffset, BatchRecord::kLongRemarkLength);
  if (!RemarkCoversShine(record)) {
    record.remark = record.remark.substr(0, BatchRecord::kRemarkLength);
    ShineLayout(FieldReader(bytes), record);
  }
  return record;
}

std::array<std::uint8_t, BatchRecord::kSize> EncodeBatchRecord(const BatchRecord& record) {
  std::array<std::uint8_t, BatchRecord::kSize> bytes{};
  TreatmentLayout(FieldWriter(bytes), record);
  if (RemarkCoversShine(record)) {
    StoreText(bytes, kRemarkOffset, BatchRecord::kLongRemarkLength, record.remark);
  } else {
    StoreText(bytes, kRemarkOffset, BatchRecord::kRemarkLength, record.remark);
    ShineLayout(FieldWriter(bytes), record);
  }
  return bytes;
}

// Both raw values lie low byte first: 1000 raw points are the bytes 232 and 3, as 232 + 256 x 3 =
// 1000. A value must stay within 0 to 65535 to fit its two bytes.
PowerRamp PowerRampOf(const BatchRecord& run) {
  const TimeBasePoints& bytes = run.time_bases.points;
  return {.raw_points = bytes[0] + kByteValues * bytes[1],
          .raw_point_ms = bytes[2] + kByteValues * bytes[3],
          .power_step = run.time_bases.spare,
          .curve_points = run.time_bases.background_tenths};
}

void SetPowerRamp(BatchRecord& run, const PowerRamp& ramp) {
  run.time_bases.points = {ramp.raw_points % kByteValues, ramp.raw_points / kByteValues,
                           ramp.raw_point_ms % kByteValues, ramp.raw_point_ms / kByteValues};
  run.time_bases.spare = ramp.power_step;
  run.time_bases.background_tenths = ramp.curve_points;
}

void AddTenSecondPoint(BatchRecord& run) {
  TimeBasePoints& points = run.time_bases.points;
  if (std::accumulate(points.begin(), points.end(), 0) >= kLastPoint) {
    if (points.back() != 0) return;
    // The last entry is 0 here, so the search from the back finds the longest shorter channel in
    // use: 50, 30, 19, 0 becomes 50, 30, 18, 1 and the total stays the same.
    --*std::find_if(points.rbegin(), points.rend(), [](int count) { return count > 0; });
  }
  ++points.back();
}

}  // namespace ostrabel::records
