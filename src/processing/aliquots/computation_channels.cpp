#include "processing/aliquots/computation_channels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "processing/aliquots/aliquot_signals.h"

namespace ostrabel::processing {
namespace {

using records::ChannelRange;
using records::OslTimeBaseGroup;
using records::TimeWindow;

// Without a region of interest the TL peak is that of quartz at 110 C, and its background lies below 50 C.
constexpr ChannelRange kDefaultTlPeak = {14, 30};
constexpr int kTlBackgroundEnd = 10;

/// The first channel that ends within half its own length of `time`. Within one time base, a time halfway
/// between two edges goes to the earlier; once it stands there, the later one is a whole channel away. Where
/// two bases meet, each edge is judged by the channel that ends on it: 0.15 s after ten points of 10 ms goes
/// on to 0.20 s, the end of the first point of 100 ms, as 0.10 s ends a point of only 10 ms.
std::optional<int> ChannelEndingAt(const OslTimeBaseGroup& bases, double time) {
  for (int channel = 1; channel <= bases.TotalPoints(); ++channel) {
    if (std::abs(time - bases.ChannelEndSeconds(channel)) <= 0.501 * bases.ChannelSeconds(channel))
      return channel;
  }
  return std::nullopt;
}

WindowTimes TimesOf(const OslTimeBaseGroup& bases, ChannelRange luminescence, ChannelRange background) {
  const auto times = [&](ChannelRange window) {
    return TimeWindow{bases.ChannelEndSeconds(window.first - 1), bases.ChannelEndSeconds(window.last)};
  };
  return {times(luminescence), times(background)};
}

ChannelRange FirstPoint(const OslTimeBaseGroup& bases) {
  const int channel = std::min(1, bases.TotalPoints());
  return {channel, channel};
}

ChannelRange LastPoint(const OslTimeBaseGroup& bases) { return {bases.TotalPoints(), bases.TotalPoints()}; }

ChannelRange DefaultTlPeak(const records::RoiTable& regions, int top) {
  for (const records::Roi& roi : regions) {
    if (roi.upper > 0 && roi.upper < top && roi.lower > kTlBackgroundEnd)
      return {std::min(roi.lower, roi.upper), roi.upper};
  }
  const int last = std::min(top, kDefaultTlPeak.last);
  return {std::min(last, kDefaultTlPeak.first), last};
}

}  // namespace

WindowTimes ChannelsToTimes(const ComputationChannels& channels) {
  const OslTimeBaseGroup bases{.points = channels.time_base_points};
  const auto [low, high] = std::minmax({channels.luminescence.first, channels.luminescence.last,
                                        channels.background.first, channels.background.last});
  if (low < 1 || high > bases.TotalPoints()) return TimesOf(bases, FirstPoint(bases), LastPoint(bases));
  return TimesOf(bases, channels.luminescence, channels.background);
}

WindowTimes TimesToChannels(const WindowTimes& times, ComputationChannels& channels) {
  const OslTimeBaseGroup bases{.points = channels.time_base_points};
  const auto before_signal =
      std::abs(times.luminescence.start) < 0.001 ? 0 : ChannelEndingAt(bases, times.luminescence.start);
  const auto signal_end = ChannelEndingAt(bases, times.luminescence.end);
  const auto before_background = ChannelEndingAt(bases, times.background.start);
  const auto background_end = ChannelEndingAt(bases, times.background.end);
  const bool found = before_signal && signal_end && before_background && background_end;
  channels.luminescence = found ? ChannelRange{*before_signal + 1, *signal_end} : FirstPoint(bases);
  channels.background = found ? ChannelRange{*before_background + 1, *background_end} : LastPoint(bases);
  return TimesOf(bases, channels.luminescence, channels.background);
}

records::TimeBasePoints OslLayout(const records::RunTable& runs) {
  auto shine = std::ranges::find_if(runs, [](const auto& run) { return run.selected && run.is_osl(); });
  if (shine == runs.end()) shine = std::ranges::find_if(runs, &records::RunEntry::is_osl);
  return shine == runs.end() ? records::TimeBasePoints{} : shine->selection.time_base_points;
}

int TlTestDoseTop(const records::RunTable& runs) {
  int top = 0;
  for (const records::RunEntry& run : runs) {
    top = std::max(run.point_count, 0);
    if (!run.is_osl() && run.categories.Has(records::RunCategory::kNotNatural)) break;
  }
  return top;
}

void SetComputationChannels(const files::DataFileSet& data, const records::SystemParameters& parameters,
                            ComputationChannels& channels) {
  if (CanNormalizeAliquots(data.aliquots(), true)) {
    channels.tl_peak = DefaultTlPeak(parameters.osl_block.tl_roi_table, TlTestDoseTop(data.runs()));
    channels.tl_background = {0, std::clamp(channels.tl_peak.first, 1, kTlBackgroundEnd)};
  }
  channels.time_base_points = OslLayout(data.runs());
  TimesToChannels({parameters.sar_luminescence_window, parameters.sar_background_window}, channels);
}

}  // namespace ostrabel::processing
