/*
 * Translates a batch step into the header of a curve record and checks the plan of a ramped shine.
 * FillCurveHeader copies the treatment, enters the dose under one source, and then writes the
 * conditions of either a shine or a glow curve before it empties the points. Both functions work
 * on their arguments alone.
 */
#include "acquisition/batch/step_header.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "acquisition/curves/point_collector.h"
#include "programs/description/run_line.h"
#include "records/sources.h"
#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

// Serves as the most points put on one time base and as the power setting that stands for 100
// percent.
constexpr int kFullByte = 255;

/// The reader counts the raw points of a ramped shine on four time bases of the same length.
records::OslTimeBaseGroup RampTimeBases(const records::BatchRecord& step) {
  records::OslTimeBaseGroup group = step.time_bases;
  int left = PowerRampOf(step).raw_points;
  // Fills each time base before the next: 600 raw points become 255, 255, 90 and 0.
  for (int& points : group.points) {
    points = std::min(left, kFullByte);
    left -= points;
  }
  // A ramped shine has no steady background rate, so the one copied from the step must not stay.
  group.background_tenths = 0;
  return group;
}

}  // namespace

void FillCurveHeader(records::CurveRecord& record, const records::BatchRecord& step, bool single_aliquot) {
  record.natural = step.natural;
  record.measurement = step.measurement;
  record.normalization = step.normalization;
  record.bleached_before_irradiation = step.bleach_before_irradiation;
  record.regenerative = single_aliquot;
  record.bleach_time = step.bleach_time;
  record.bleach_filter = step.bleach_filter;
  record.irradiation_date = step.irradiation_date;
  record.remark = step.remark;

  // Clears the times of all three sources, so that a dose from the record's former use does not
  // show beside the new one. Rates are left.
  record.alpha.time = record.beta.time = record.gamma.time = 0;
  const char source = step.irradiation_type;
  if (source == 'A' || source == 'G' || records::Contains(records::kBetaPositions, source)) {
    records::Irradiation& irradiation = programs::IrradiationOf(record, source);
    // The sign is dropped: -60 is recorded as 60 seconds.
    irradiation.time = std::abs(step.irradiation_time);
    irradiation.rate = step.dose_rate;
  }

  if (IsOslRun(step)) {
    record.set_run_kind(step.run_kind);
    // For a shine this field holds the power in percent: a setting of 51 gives 20.
    record.ramp_rate = step.power * 100.0 / kFullByte;
    record.time_bases = IsRampedOslRun(step) ? RampTimeBases(step) : step.time_bases;
  } else {
    record.set_run_kind(records::kTlRunKind);
    record.ramp_rate = step.ramp_rate;
    record.time_bases = {};
  }
  record.last_point = -1;
  record.points = {};
}

std::optional<int> RawPerPoint(const records::PowerRamp& ramp) {
  // The lower bound prevents a division by zero, and the last test a result of 0. The division
  // rounds down: 500 raw points for 120 curve points give 4, with 20 left over.
  if (ramp.raw_points > kMaxRawPoints || ramp.curve_points < 1 || ramp.curve_points > ramp.raw_points) {
    return std::nullopt;
  }
  return ramp.raw_points / ramp.curve_points;
}

}  // namespace ostrabel::acquisition
