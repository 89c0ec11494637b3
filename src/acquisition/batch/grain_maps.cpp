/*
 * Judges a grain by the relative error of its net rate, and keeps the bright ones of each disk
 * position, which alone are selected once the last grain has been noted.
 */
#include "acquisition/batch/grain_maps.h"

#include <algorithm>
#include <cmath>

namespace ostrabel::acquisition {
namespace {

struct Rate {
  double value = 0;
  double error = 0;
};

// Both end channels count. 400 counts in 2 s give a rate of 200 with an error of 10.
Rate RateIn(const records::Curve& curve, records::ChannelRange channels, records::TimeWindow window) {
  const double seconds = window.end - window.start;
  if (seconds <= 0) return {};
  double counts = 0;
  for (int channel = std::max(channels.first, 0); channel <= std::min(channels.last, records::kLastPoint);
       ++channel) {
    counts += curve[channel];
  }
  return {counts / seconds, std::sqrt(std::max(counts, 0.0)) / seconds};
}

}  // namespace

// 400 counts against 225, each in 1 s, give a net rate of 175 with an error of hypot(20, 15) = 25,
// a ratio of 0.143. Testing net > 0 first keeps zero out of the division.
bool IsBrightGrain(const records::Curve& curve, const records::SystemParameters& parameters) {
  const records::WindowChannels& channels = parameters.sar_block.channels;
  const Rate signal = RateIn(curve, channels.luminescence, parameters.sar_luminescence_window);
  const Rate background = RateIn(curve, channels.background, parameters.sar_background_window);
  const double net = signal.value - background.value;
  return net > 0 && std::hypot(signal.error, background.error) / net <= parameters.grain_threshold;
}

bool GrainMaps::GrainSelected(int position, int grain) const {
  const Map& map = maps_.at(position);
  return !map.complete || map.bright.test(grain);
}

// Grains are to be noted in rising order: index 99 completes the map whatever came before, and a
// grain not noted by then counts as dim.
void GrainMaps::Note(int position, int grain, bool bright) {
  Map& map = maps_.at(position);
  if (bright) map.bright.set(grain);
  if (grain == kGrainsPerDisk - 1) map.complete = true;
}

}  // namespace ostrabel::acquisition
