/*
 * Reads and patches the block of OSL settings inside a record. One Layout template lists the
 * offsets for both reader and writer, and the block kind decides what the bytes from 88 on mean.
 * The time bases lie apart at byte 128 and have their own codec. Decoding also limits the curve
 * indexes and fills in a missing preheat type, so patching a decoded block back can change those
 * bytes.
 */
#include "records/osl_parameter_block.h"

namespace ostrabel::records {
namespace {

constexpr int kTimeBasesOffset = 128;

void RoiLayout(auto fields, auto& table) {
  for (int i = 0; i < kRoiCount; ++i) {
    fields.U8(2 * i, table[i].lower);
    fields.U8(2 * i + 1, table[i].upper);
  }
}

void RangeLayout(auto fields, auto& range) {
  fields.U8(0, range.first);
  fields.U8(1, range.last);
}

void Layout(auto fields, auto& block, OslBlockKind kind) {
  fields.I16(0, block.power);
  fields.I16(2, block.nd_transmission);
  fields.I16(4, block.light_source);
  fields.I16(6, block.bandwidth);
  fields.I16(22, block.wavelength);
  fields.I16(38, block.detector_filter);
  fields.I16(56, block.background);
  fields.Bool(74, block.attachments.beam_switch_leds);
  fields.Bool(76, block.attachments.filter_wheel);
  fields.Bool(78, block.attachments.xenon_source);
  fields.Bool(80, block.attachments.external_shutter);
  fields.Bool(82, block.attachments.infrared_leds);
  fields.Bool(84, block.attachments.filter_changer);
  fields.Char(86, block.preheat_type);
  fields.Char(87, block.beta_position);
  // The two kinds use the same bytes from 88 on for different fields, so only one set may be read
  // or written. On decoding, the members of the other kind keep their defaults.
  if (kind == OslBlockKind::kMultipleAliquot) {
    RoiLayout(fields.At(88), block.tl_roi_table);
    RoiLayout(fields.At(108), block.osl_roi_table);
    return;
  }
  fields.I16(88, block.preheat_time);
  fields.I16(90, block.preheat_temperature);
  fields.I16(92, block.test_preheat_time);
  fields.I16(94, block.test_preheat_temperature);
  RangeLayout(fields.At(96), block.channels.luminescence);
  RangeLayout(fields.At(98), block.channels.background);
  RangeLayout(fields.At(106), block.channels.tail);
}

}  // namespace

bool LightSourceAvailable(const OslAttachments& attachments, int source) {
  // Infrared is settled first and does not depend on the filter wheel. Source 0 needs a lamp or
  // the wheel, and the other sources below infrared need the wheel.
  if (source == kInfraredSource) return attachments.has_infrared();
  if (source == 0 && attachments.has_lamp()) return true;
  return attachments.filter_wheel && source >= 0 && source < kInfraredSource;
}

double OslParameterBlock::background_rate() const {
  // The test comes first because light_source is used as an index. A stored 25 gives a rate of
  // 2.5.
  return has_light_source() ? background[light_source] / 10.0 : 0;
}

OslParameterBlock DecodeOslParameterBlock(ByteView bytes, OslBlockKind kind) {
  OslParameterBlock block;
  Layout(FieldReader(bytes), block, kind);
  // subspan does not check its range, so the caller must pass at least 128 bytes plus the size of
  // the time bases.
  block.time_bases = DecodeOslTimeBaseGroup(bytes.subspan(kTimeBasesOffset, OslTimeBaseGroup::kSize));
  if (kind == OslBlockKind::kSingleAliquot && block.preheat_type == '\0') block.preheat_type = 'W';

  // These bytes index a curve.
  for (RoiTable* table : {&block.tl_roi_table, &block.osl_roi_table}) {
    // An index past the end of the curve becomes its last point instead of making the block
    // invalid.
    for (Roi& roi : *table) roi = {std::min(roi.lower, kLastPoint), std::min(roi.upper, kLastPoint)};
  }
  for (ChannelRange* range :
       {&block.channels.luminescence, &block.channels.background, &block.channels.tail}) {
    *range = {std::min(range->first, kLastPoint), std::min(range->last, kLastPoint)};
  }
  return block;
}

void PatchOslParameterBlock(ByteSpan bytes, OslBlockKind kind, const OslParameterBlock& block) {
  // Bytes that Layout does not name, such as 100 to 105 of a single aliquot block, are not
  // addressed, so `bytes` should already hold the existing block.
  Layout(FieldWriter(bytes), block, kind);
  std::ranges::copy(EncodeOslTimeBaseGroup(block.time_bases), bytes.subspan(kTimeBasesOffset).begin());
}

}  // namespace ostrabel::records
