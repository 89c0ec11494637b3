/*
 * Compares each reader report with the values last shown and returns flags for the items to draw
 * anew. The activity flags that callers set decide which values are followed: state comes first,
 * because counts and time are judged by the state just stored. Values that are held back keep
 * their old contents and are compared again later.
 */
#include "acquisition/display/panel_model.h"

#include <utility>

#include "reader/link/commands.h"
#include "records/osl_time_bases.h"

namespace ostrabel::acquisition {
namespace {

using reader::Analog;
using reader::ReaderState;
using reader::StatusFlag;

/// In these the panel counts seconds in place of photons.
bool IsTimed(ReaderState state) {
  return state == ReaderState::kPreheatHold || state == ReaderState::kStage || state == ReaderState::kHold;
}

/// The reader runs a preheat as a ramp with a hold.
ReaderState AsPreheat(ReaderState state) {
  if (state == ReaderState::kRampAfterStage) return ReaderState::kPreheat;
  return state == ReaderState::kHold ? ReaderState::kPreheatHold : state;
}

Indicators IndicatorsOf(const reader::ReaderStatus& status) {
  return {status.vacuum_on(), status.Has(StatusFlag::kPurge), status.Has(StatusFlag::kCool),
          status.Has(StatusFlag::kHvEnable), status.Has(StatusFlag::kCalibrate)};
}

}  // namespace

PanelChanges PanelModel::Follow(const reader::ReaderStatus& status) {
  const bool all = std::exchange(full_redraw, false);
  // The exchange stands before the test of all, so the new value is stored even when a full redraw
  // already forces the flag.
  const auto take = [all](auto& shown, auto value) { return std::exchange(shown, value) != value || all; };

  PanelChanges changes;
  changes.position = take(shown_.position, status.position);
  changes.point = take(shown_.point, status.point_number > records::kLastPoint ? 0 : status.point_number);
  // During a move or an irradiation the covered mark is not consumed either, so the label returns
  // with the first report afterwards.
  if (!advancing && !irradiating) {
    const bool covered = std::exchange(state_covered_, false);
    changes.state = take(shown_.state, preheat_running ? AsPreheat(status.state) : status.state) || covered;
    const bool counting = !IsTimed(shown_.state) && shown_.state != ReaderState::kUnused;
    if (counting || all || status.Has(StatusFlag::kCalibrate)) {
      // A new state label clears the line the counts stand on, so they are drawn again even when
      // unchanged.
      changes.counts = take(shown_.counts, status.counts[0]) || changes.state;
    }
  }
  if (!advancing && (irradiating || IsTimed(shown_.state))) {
    // In chunk 3 the time starts from two full exposures, so the seconds run on across chunks.
    const int earlier_chunks = irradiating ? (irradiation_chunk - 1) * reader::command::kLongestExposure : 0;
    changes.time = take(shown_.time, earlier_chunks + status.time) || changes.state;
  }
  changes.temperature = take(shown_.temperature, status.Byte(Analog::kTemperature));
  changes.temperature_error = take(shown_.temperature_error, status.Byte(Analog::kTemperatureError));
  changes.vacuum = take(shown_.vacuum, status.Byte(Analog::kVacuum));
  changes.high_voltage = take(shown_.high_voltage, status.Byte(Analog::kHighVoltage));
  changes.errors = take(shown_.errors, status.error_word);

  if (idle_panel_mode) {
    const Indicators now = IndicatorsOf(status);
    // On a full redraw the old highlight counts as off, so just the switches that are on get
    // toggled.
    for (int i = 0; i < kIndicatorCount; ++i)
      changes.indicators[i] = now[i] != (shown_.indicators[i] && !all);
    shown_.indicators = now;
  }
  return changes;
}

// The shown values and the redraw flag are left alone.
void PanelModel::ResetActivity() {
  advancing = irradiating = batch_irradiation = preheat_running = false;
  irradiation_chunk = 1;
}

}  // namespace ostrabel::acquisition
