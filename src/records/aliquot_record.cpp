/*
 * Converts aliquot records between their fixed byte layout and structs. One function, Layout,
 * names the offset of each field and is run with a reader to decode and with a writer to encode,
 * so the two directions cannot drift apart. The leading bytes are also carried along unread, which
 * preserves what no field describes.
 */
#include "records/aliquot_record.h"

#include <algorithm>

#include "records/bytes.h"

namespace ostrabel::records {
namespace {

// `record` is const when writing. Byte 13, for one, belongs to no field here and survives only
// through `carried`.
void Layout(auto fields, auto& record) {
  fields.I16(0, record.point_count);
  fields.I16(2, record.point_spacing);
  fields.I16(4, record.run_number);
  fields.I16(6, record.disk);
  fields.I16(8, record.run_kind_code);
  fields.I16(10, record.max_points);
  fields.Bool(12, record.bleached_before_irradiation);
  fields.Bool(14, record.measurement);
  fields.Bool(15, record.single_aliquot);
  fields.Bool(16, record.natural);
  fields.Char(17, record.dose_kind);
  fields.R32(18, record.irradiation.rate);
  fields.R32(22, record.irradiation.time);
  // The offsets give a text one byte more than its length: 26 + 7 + 1 = 34, where the next one
  // starts.
  fields.Text(26, 7, record.irradiation.unit);
  fields.Text(34, 7, record.irradiation.isotope);
  fields.U16(42, record.irradiation_date.bits);
  fields.I16(44, record.preheat_temperature);
  fields.I16(46, record.preheat_time);
  fields.I16(48, record.light_source);
  fields.U8(50, record.time_bases.points);
  fields.U8(54, record.time_bases.spare);
  fields.I16(55, record.time_bases.background_tenths);  // Low byte first, unlike a curve record's.
  fields.U8(57, record.time_bases.sample_temperature);
  fields.U8(58, record.power);
  fields.Text(59, 8, record.light_source_text);
  fields.Text(68, 41, record.remark);
  fields.R32(AliquotRecord::kHeaderSize, record.values);
}

}  // namespace

AliquotRecord DecodeAliquotRecord(std::span<const std::uint8_t> bytes) {
  AliquotRecord record;
  // `first` requires that the span holds at least as many bytes as `carried`.
  std::ranges::copy(bytes.first(record.carried.size()), record.carried.begin());
  Layout(FieldReader(bytes), record);
  return record;
}

std::array<std::uint8_t, AliquotRecord::kSize> EncodeAliquotRecord(const AliquotRecord& record) {
  std::array<std::uint8_t, AliquotRecord::kSize> bytes{};
  // Must come before Layout: copied afterwards, the old bytes would overwrite the fields just
  // written.
  std::ranges::copy(record.carried, bytes.begin());
  Layout(FieldWriter(bytes), record);
  return bytes;
}

// A sub-record has no header: its values start at offset 0, and no bytes are carried.
AliquotSubRecord DecodeAliquotSubRecord(std::span<const std::uint8_t> bytes) {
  AliquotSubRecord record;
  FieldReader(bytes).R32(0, record.values);
  return record;
}

std::array<std::uint8_t, AliquotSubRecord::kSize> EncodeAliquotSubRecord(const AliquotSubRecord& record) {
  std::array<std::uint8_t, AliquotSubRecord::kSize> bytes{};
  FieldWriter(bytes).R32(0, record.values);
  return bytes;
}

}  // namespace ostrabel::records
