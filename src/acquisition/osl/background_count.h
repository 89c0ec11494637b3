// What the reader is told during a background count, apart from how the screen shows it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "acquisition/station.h"
#include "reader/operations/waits.h"

namespace ostrabel::acquisition {

enum class BackgroundStage { kHighVoltage, kMove, kLamp, kSource, kCount };

struct BackgroundView {
  /// Called as a stage begins. One that is not needed is left out.
  std::function<void(BackgroundStage)> begin;
  /// After each second of the count, with the sums so far.
  std::function<void(int seconds, const Counts& sums)> counted;
  reader::Watch watch;
};

/// Counts with the light and temperature of the mode's block, on the disk at `position` or the empty plate.
/// Returns the counts per second, or nothing when the watch broke in. Light and heating end up off either
/// way.
[[nodiscard]] std::optional<Counts> CountBackground(Station& station, std::optional<int> position,
                                                    const BackgroundView& view);

}  // namespace ostrabel::acquisition
