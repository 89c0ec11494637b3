/*
 * Works out what to ask of the reader without talking to it: a batch record becomes an exposure,
 * an exposure becomes a list of commands, and elapsed time becomes a purge decision. The results
 * depend only on the arguments, so the caller keeps the state and does the sending.
 */
#include "acquisition/operations/irradiation_plan.h"

#include <algorithm>

#include "reader/link/commands.h"
#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

/// In the order of their elevations.
constexpr std::string_view kInternalSources = "XLH";

// Added to the elevation for an irradiator with transfer.
constexpr int kTransferAndEnd = 4;
constexpr int kTransferAndAwait = 8;

constexpr int kPurgeMargin = 60;

}  // namespace

bool HasInternalSource(const records::BatchRecord& run) {
  return IsRunRecord(run) && records::Contains(kInternalSources, run.irradiation_type);
}

bool NeedsExternalDose(const records::BatchRecord& run) {
  return IsRunRecord(run) && run.irradiation_time > 0 && records::Contains("ABG", run.irradiation_type);
}

int TimeUnitOf(const records::BatchRecord& run) {
  return records::Contains(run.irradiation_unit, "min") ? 60 : 1;
}

std::optional<Exposure> ExposureOf(const records::BatchRecord& run) {
  if (!HasInternalSource(run) || run.irradiation_time <= 0) return std::nullopt;
  // The place of the letter in kInternalSources is the elevation, so H with 5 min gives kHigh and
  // 300 s.
  return Exposure{run.position, run.irradiation_time * TimeUnitOf(run),
                  static_cast<Elevation>(kInternalSources.find(run.irradiation_type))};
}

bool HasTransfer(const records::SystemParameters& parameters) {
  // Relies on the enum's order: kTransfer and all types after it count as having transfer.
  return HasCarousel(parameters.system_type) &&
         parameters.irradiator_type >= records::IrradiatorType::kTransfer;
}

// With transfer, 70000 s at kLow that end the transfer become 32767 s with code 9, the same again,
// and 4466 s with code 5. Without transfer the code is 1 throughout. No seconds give an empty
// plan.
std::vector<ExposureChunk> PlanIrradiation(const Exposure& exposure,
                                           const records::SystemParameters& parameters, AfterExposure after) {
  std::vector<ExposureChunk> chunks;
  for (int left = exposure.seconds; left > 0;) {
    const int seconds = std::min(left, reader::command::kLongestExposure);
    left -= seconds;
    const bool ends = left == 0 && after == AfterExposure::kEndTransfer;
    const int transfer = !HasTransfer(parameters) ? 0 : ends ? kTransferAndEnd : kTransferAndAwait;
    chunks.push_back({seconds, static_cast<int>(exposure.elevation) + transfer});
  }
  return chunks;
}

bool PurgeWanted(bool on_now, bool on_at_start, int elapsed_seconds, int total_seconds) {
  const int left = total_seconds - elapsed_seconds;
  // With 600 s and the purge on, it goes off at 61 s and on again at 541 s. The limit here is
  // twice the one below, so a purge just switched on is not switched off again.
  if (on_now) return elapsed_seconds <= kPurgeMargin || left <= 2 * kPurgeMargin;
  return on_at_start && left < kPurgeMargin;
}

}  // namespace ostrabel::acquisition
