/*
 * Converts measured curves and their background-subtracted forms to and from fixed-size records,
 * takes a steady background off an OSL run, and finds the peak of a curve. A curve record is
 * encoded by patching its known fields over the header bytes kept from decoding. The bytes from
 * offset 82 hold time bases for OSL but a real number for TL, so they travel as a time-base group
 * outside the shared layout.
 */
#include "records/curve_record.h"

#include <algorithm>
#include <cmath>

#include "records/bytes.h"

namespace ostrabel::records {
namespace {

constexpr int kTimeBasesOffset = 82;
constexpr int kFirstStableTlPoint = 200 / kPointSpacing;

/// Each of a source's fields has two like it beside it, in the order gamma, beta, alpha.
void SourceLayout(auto fields, auto& source) {
  fields.R64(34, source.rate);
  fields.R64(58, source.time);
  fields.Text(90, 7, source.unit);
  fields.Text(122, 7, source.isotope);
}

void Layout(auto fields, auto& record) {
  fields.I16(0, record.last_point);
  fields.I16(2, record.point_spacing);
  fields.I16(4, record.run_number);
  fields.I16(6, record.disk);
  fields.I16(8, record.run_kind_code);
  fields.I16(10, record.max_points);
  fields.Bool(12, record.bleached_before_irradiation);
  fields.Bool(13, record.normalization);
  fields.Bool(14, record.measurement);
  fields.Bool(15, record.regenerative);
  fields.Bool(16, record.natural);
  fields.R64(18, record.bleach_time);
  fields.R64(26, record.ramp_rate);
  SourceLayout(fields, record.gamma);
  // A step of 8 bytes reaches the next source in all four groups at once, since a text of 7 with
  // its length byte is as wide as a real: beta has its rate at 42 and its unit at 98.
  SourceLayout(fields.At(8), record.beta);
  SourceLayout(fields.At(16), record.alpha);
  fields.Text(114, 7, record.bleach_filter);
  fields.U16(146, record.irradiation_date.bits);
  fields.Text(148, 41, record.remark);
  fields.R64(CurveRecord::kHeaderSize, record.points);
}

}  // namespace

double CurveRecord::shift() const { return Load<double>(EncodeOslTimeBaseGroup(time_bases), 0); }

// The shift has no member of its own, so setting it replaces all the time bases of the record.
void CurveRecord::set_shift(double degrees) {
  std::array<std::uint8_t, OslTimeBaseGroup::kSize> bytes{};
  Store<double>(bytes, 0, degrees);
  time_bases = DecodeOslTimeBaseGroup(bytes);
}

CurveRecord DecodeCurveRecord(std::span<const std::uint8_t> bytes) {
  CurveRecord record;
  std::ranges::copy(bytes.first(record.carried.size()), record.carried.begin());
  Layout(FieldReader(bytes), record);
  record.time_bases = DecodeOslTimeBaseGroup(bytes.subspan(kTimeBasesOffset));
  // Keeps a damaged index from pointing past the end of the points.
  record.last_point = std::clamp(record.last_point, -1, kLastPoint);
  return record;
}

std::array<std::uint8_t, CurveRecord::kSize> EncodeCurveRecord(const CurveRecord& record) {
  std::array<std::uint8_t, CurveRecord::kSize> bytes{};
  // This must come before the layout, whose writer leaves a field alone when it already reads as
  // its value. A flag stored as 255 thus stays 255 while it is true.
  std::ranges::copy(record.carried, bytes.begin());
  Layout(FieldWriter(bytes), record);
  std::ranges::copy(EncodeOslTimeBaseGroup(record.time_bases), bytes.begin() + kTimeBasesOffset);
  return bytes;
}

// The magnitude turns the -1 of an untouched curve into 1, so callers can divide without testing
// for it.
double SubtractedRecord::divisor() const { return factor() == 0 ? 1 : std::abs(factor()); }

// Scans down from the end, so trailing channels that came out as exactly 0 are not counted, while
// zeros inside the curve are. Index 0 is not tested, because it holds the factor.
int SubtractedRecord::Length() const {
  int last = kLastPoint;
  while (last > 0 && values[last] == 0) --last;
  return last;
}

SubtractedRecord DecodeSubtractedRecord(std::span<const std::uint8_t> bytes) {
  SubtractedRecord record;
  FieldReader(bytes).R64(0, record.values);
  return record;
}

std::array<std::uint8_t, SubtractedRecord::kSize> EncodeSubtractedRecord(const SubtractedRecord& record) {
  std::array<std::uint8_t, SubtractedRecord::kSize> bytes{};
  FieldWriter(bytes).R64(0, record.values);
  return bytes;
}

SubtractedRecord SubtractOslBackground(const CurveRecord& run, double rate) {
  const Curve background = BuildOslBackgroundCurve(run.time_bases, rate);
  SubtractedRecord net;
  net.values[SubtractedRecord::kFactorIndex] = SubtractedRecord::kNotNormalized;
  // Stops at channel 1 so that the factor stored at index 0 is not overwritten.
  for (int channel = run.time_bases.TotalPoints(); channel >= 1; --channel) {
    net.values[channel] = run.points[channel] - background[channel];
  }
  return net;
}

// The starting height of 0 keeps negative points from being taken. A glow curve that ends at point
// 30 (150 C) never enters the loop, which starts at point 40, and gives an empty peak.
Peak FindPeak(const Curve& curve, int last_point, bool osl) {
  Peak peak;
  for (int point = osl ? 1 : kFirstStableTlPoint; point <= std::min(last_point, kLastPoint); ++point) {
    if (curve[point] >= peak.height) peak = {curve[point], point * kPointSpacing};
  }
  return peak;
}

}  // namespace ostrabel::records
