// Irradiating a sample in the reader. Whatever returns false here was broken into by its watch.
#pragma once

#include <functional>
#include <optional>

#include "acquisition/operations/irradiation_plan.h"
#include "acquisition/station.h"
#include "reader/operations/waits.h"

namespace ostrabel::acquisition {

struct ExposeOptions {
  AfterExposure after = AfterExposure::kEndTransfer;
  std::string_view status_text = "Irrad         s";
  /// A command to send after the whole chunks of 32767 s, and before the rest.
  std::string_view before_remainder{};
  /// From then on the chunk is given, whatever becomes of the program.
  std::function<void(const ExposureChunk&)> on_chunk_sent{};
};

/// Exposes the sample that is under the source, chunk by chunk, and manages the purge. CancelIrradiation ends
/// it early; when the watch breaks in, the reader is left to finish its chunk.
[[nodiscard]] bool Expose(Station& station, const Exposure& exposure, const ExposeOptions& options,
                          const reader::Watch& watch);

/// "Irrad sample 3 for 20 sec (low)", with another `verb` if wanted.
[[nodiscard]] std::string ExposureText(const Exposure& exposure, std::string_view verb = "Irrad");

/// Waits until the reader has finished a dose that it was last seen giving, as one that an abort broke off,
/// which the reader gives whole. False when the wait is broken off.
[[nodiscard]] bool WaitForDoseEnd(Station& station, const reader::Watch& watch);

/// Takes the sample to the source and exposes it. Outside a batch irradiation it then goes on to the plate.
/// `on_chunk_sent` is told of each chunk as the reader is given it.
[[nodiscard]] bool IrradiateSample(Station& station, const Exposure& exposure, const reader::Watch& watch,
                                   const std::function<void(const ExposureChunk&)>& on_chunk_sent = {});

/// Asks under the plot for a sample, its elevation, and a time of at most `longest` units of `unit_seconds`.
/// Nothing when the operator declines, or gives no time.
[[nodiscard]] std::optional<Exposure> AskIrradiation(Station& station, int unit_seconds, int longest);

/// Asks, and on Y cancels the running irradiation. The answer stays in LastKey.
void CancelIrradiation(Station& station);

}  // namespace ostrabel::acquisition
