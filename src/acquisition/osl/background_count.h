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

struct BackgroundCount {
  /// Counts per second, when counted.
  std::optional<Counts> rates;
  /// Broken off while the plate warmed, the source was chosen, or the light came on: the disk that was
  /// fetched is on the plate.
  bool broken_before_count = false;
};

/// Counts with the light and temperature of the mode's block, on the disk at `position` or the empty plate,
/// until the watch breaks in. Light and heating end up off either way.
[[nodiscard]] BackgroundCount CountBackground(Station& station, std::optional<int> position,
                                              const BackgroundView& view);

}  // namespace ostrabel::acquisition
