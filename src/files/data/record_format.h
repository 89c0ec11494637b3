// The four kinds of record under one set of names, so that one routine serves curve and aliquot files alike.
#pragma once

#include "files/data/data_kind.h"
#include "records/aliquot_record.h"
#include "records/curve_record.h"

namespace ostrabel::files {

template <typename Record>
struct RecordFormat;

template <>
struct RecordFormat<records::CurveRecord> {
  static constexpr DataKind kKind = DataKind::kCurves;
  static constexpr auto Decode = records::DecodeCurveRecord;
  static constexpr auto Encode = records::EncodeCurveRecord;
};

template <>
struct RecordFormat<records::SubtractedRecord> {
  static constexpr DataKind kKind = DataKind::kCurves;
  static constexpr auto Decode = records::DecodeSubtractedRecord;
  static constexpr auto Encode = records::EncodeSubtractedRecord;
};

template <>
struct RecordFormat<records::AliquotRecord> {
  static constexpr DataKind kKind = DataKind::kAliquots;
  static constexpr auto Decode = records::DecodeAliquotRecord;
  static constexpr auto Encode = records::EncodeAliquotRecord;
};

template <>
struct RecordFormat<records::AliquotSubRecord> {
  static constexpr DataKind kKind = DataKind::kAliquots;
  static constexpr auto Decode = records::DecodeAliquotSubRecord;
  static constexpr auto Encode = records::EncodeAliquotSubRecord;
};

}  // namespace ostrabel::files
