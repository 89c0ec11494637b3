// Taking the background off one curve.
#pragma once

#include <optional>

#include "files/data/data_file_set.h"
#include "records/curve_record.h"
#include "records/system_parameters.h"

namespace ostrabel::processing {

struct NetCurve {
  records::SubtractedRecord record;  ///< Zeros behind the last point.
  int last = 0;
};

struct SubtractionOptions {
  double factor = 1;  ///< The curve is divided by its magnitude, where 0 stands for 1.
  double shift = 0;   ///< Degrees C, for both curves. The background's own shift comes on top.
  records::CurveFilter filter = records::CurveFilter::kNone;
  double dead_time_constant = 0;
};

/// Net curve of one glow, as far as both it and its background reach.
[[nodiscard]] NetCurve SubtractRun(const records::CurveRecord& glow, const records::CurveRecord& background,
                                   const SubtractionOptions& options);

/// Net curve of one shine, with a steady `rate` of counts per second taken off.
[[nodiscard]] NetCurve SubtractOslRun(const records::CurveRecord& shine, double rate, double factor);

/// The count rate in those of the channels that the shine has. Nothing when it has none of them.
[[nodiscard]] std::optional<double> EndPointBackground(const records::CurveRecord& shine,
                                                       records::ChannelRange channels);

/// Where a background glow rises `level` counts above its cold baseline, searched from 370 C up.
[[nodiscard]] std::optional<double> TemperatureAtLevel(const records::CurveRecord& background, double level,
                                                       records::CurveFilter filter);

/// Writes the run's companion record, and enters it in the run table.
platform::IoCode StoreNetCurve(files::DataFileSet& data, int run, const NetCurve& net);

}  // namespace ostrabel::processing
