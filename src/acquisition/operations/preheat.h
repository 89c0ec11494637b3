// Heating samples without recording a curve. Whatever returns false here was aborted.
#pragma once

#include "acquisition/station.h"
#include "reader/operations/waits.h"

namespace ostrabel::acquisition {

inline constexpr int kPreheatRate = 10;

/// A preheat of several samples, as the operator asks for it.
struct PreheatSettings {
  int first_position = 0;
  int last_position = 0;
  reader::command::Heating heating;
  /// The program starts as soon as the last sample is done.
  bool then_go = false;
};

/// Heats the sample on the plate, holds it and lets it cool. When the watch breaks in, the heating is
/// stopped.
[[nodiscard]] bool PreheatSample(Station& station, const reader::command::Heating& heating,
                                 reader::command::Spacing spacing, const reader::Watch& watch);

/// Sets the purge, switches the cooling off and, unless abort_run is set, waits for a new status line.
void EndPreheat(Station& station, bool purge);

/// The preheat that the station's step asks for before its shine, or before the glow of a treatment run. Once
/// the plate begins to cool, however the preheat is cut short, the step's progress notes that the heat has
/// been given.
[[nodiscard]] bool PreheatForStep(Station& station);

/// The operator's preheat of a range of positions. Returns whether the program is to start now.
[[nodiscard]] bool BatchPreheat(Station& station);

}  // namespace ostrabel::acquisition
