// The windows over which the curves of the single-aliquot regenerative method are integrated.
#pragma once

#include "files/data/data_file_set.h"
#include "records/osl_time_bases.h"
#include "records/system_parameters.h"

namespace ostrabel::processing {

/// TL windows are in points of 5 degrees C.
struct ComputationChannels {
  records::ChannelRange luminescence;
  records::ChannelRange background;
  records::ChannelRange tl_peak;
  records::ChannelRange tl_background;
  records::TimeBasePoints time_base_points{};

  bool operator==(const ComputationChannels&) const = default;
};

/// The two OSL windows, in seconds.
struct WindowTimes {
  records::TimeWindow luminescence;
  records::TimeWindow background;

  bool operator==(const WindowTimes&) const = default;
};

/// From the start of each window's first channel to the end of its last. When a limit lies off the curve,
/// the windows are its first and its last point.
[[nodiscard]] WindowTimes ChannelsToTimes(const ComputationChannels& channels);

/// Puts the OSL windows on the channel edges nearest to the times, and returns the times of those edges. When
/// a time is near no edge, the windows become the curve's first and last point.
WindowTimes TimesToChannels(const WindowTimes& times, ComputationChannels& channels);

/// The time bases of the first selected OSL run or, as a disk's signals are read from deselected runs too, of
/// the first of all. No points when the file has none.
[[nodiscard]] records::TimeBasePoints OslLayout(const records::RunTable& runs);

/// The last point of the first TL test-dose run, which bounds the TL windows.
[[nodiscard]] int TlTestDoseTop(const records::RunTable& runs);

/// The defaults: the OSL windows from the profile's SAR windows and, if every disk can be normalized by TL,
/// the TL windows from its regions of interest.
void SetComputationChannels(const files::DataFileSet& data, const records::SystemParameters& parameters,
                            ComputationChannels& channels);

}  // namespace ostrabel::processing
