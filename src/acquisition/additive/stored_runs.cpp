/*
 * Rebuilds the progress of the aliquots on the platter from the open data file. ReadStoredRuns
 * goes through the runs in file order, turns each disk number back into a position, counts the
 * cycles for each position and tells the observer of every run that it places. The provisional
 * record, if there is one, adds the last treatment.
 */
#include "acquisition/additive/stored_runs.h"

#include "acquisition/additive/aliquot_run.h"
#include "acquisition/program/control_records.h"

namespace ostrabel::acquisition {
namespace {

// The disk at position 0 gives the offset: if that is disk 25, disk 30 lies at position 5, while
// disk 24 gives -1 and is left out.
std::optional<int> PositionOf(const Station& station, const records::AliquotRecord& record) {
  const int position = record.disk - DiskAt(station, 0);
  return IsValidPosition(station.system_type(), position) ? std::optional(position) : std::nullopt;
}

}  // namespace

int DiskAt(const Station& station, int position) { return DiskNumberOf(station, {.position = position}); }

std::optional<StoredProgress> ReadStoredRuns(const Station& station, const ReadingObserver& observer) {
  const files::DataFileSet& data = station.data;
  StoredProgress stored;
  for (int run = 0; run < data.runs().size(); ++run) {
    const auto record = data.ReadAliquot(run);
    const auto net = data.ReadAliquotSub(run);
    // The observer has by now been told of the runs before the unreadable one, so its readings may
    // be incomplete when nothing is returned.
    if (!record || !net) return std::nullopt;
    if (const std::optional<int> position = PositionOf(station, *record)) {
      // A background run, or a shine that was never subtracted, has only its raw signal.
      observer({++stored.runs[*position], *position, record->irradiation.dose(),
                net->signal() != 0 ? net->signal() : record->signal()});
    }
  }
  if (const auto provisional = data.ReadProvisional()) {
    if (const std::optional<int> position = PositionOf(station, *provisional)) {
      stored.last_treatment = TreatmentOf(*provisional, *position);
    }
  }
  return stored;
}

}  // namespace ostrabel::acquisition
