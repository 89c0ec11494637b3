/*
 * Builds a table with one slot per disk number that pairs the curve to be normalized with the run
 * that measures its disk, can swap in sources from another file, and counts how well the selected
 * disks are covered. Both passes take the runs in ascending order and overwrite the slot, so the
 * last matching run of a disk wins.
 */
#include "processing/normalization/norm_maps.h"

namespace ostrabel::processing {
namespace {

bool Fits(int disk) { return disk >= 0 && disk < kNormDisks; }

bool IsNormRecord(const records::RunEntry& run) {
  return !run.is_background() && run.categories.Has(records::RunCategory::kNormalization);
}

}  // namespace

std::vector<int> NormMaps::SelectedDisks() const {
  std::vector<int> selected;
  for (int disk = 0; disk < kNormDisks; ++disk) {
    if (disks[disk].selected()) selected.push_back(disk);
  }
  return selected;
}

NormMaps BuildNormMaps(const records::RunTable& runs) {
  NormMaps maps;
  for (int run = 0; run < runs.size(); ++run) {
    const records::RunEntry& entry = runs[run];
    if (!Fits(entry.disk)) {
      // Adds 1 only for an analysed run, so a deselected run on disk 400 is not counted.
      maps.runs_left_out += entry.is_analysed();
    } else if (IsNormRecord(entry)) {
      // A test dose is mostly measured under another condition, so it counts although it is deselected.
      maps.disks[entry.disk].source_run = run;
      maps.disks[entry.disk].norm_record = true;
    } else if (entry.is_analysed()) {
      maps.disks[entry.disk].regular_run = run;
    }
  }
  return maps;
}

void TakeSourcesFrom(const records::RunTable& other, NormMaps& maps) {
  for (DiskNorm& disk : maps.disks) {
    // Cleared for all disks first, so a disk that the other file lacks ends up without a source
    // instead of keeping a run number of the earlier file.
    disk.source_run.reset();
    disk.norm_record = false;
  }
  for (int run = 0; run < other.size(); ++run) {
    if (!other[run].is_analysed() || !Fits(other[run].disk)) continue;
    DiskNorm& disk = maps.disks[other[run].disk];
    disk.source_run = run;
    disk.norm_record = IsNormRecord(other[run]);
  }
}

NormCoverage CheckNormCoverage(const NormMaps& maps) {
  NormCoverage coverage;
  for (const DiskNorm& disk : maps.disks) {
    if (!disk.selected()) continue;
    ++coverage.disks;
    coverage.missing += !disk.source_run;
    coverage.norm_records += disk.norm_record;
  }
  return coverage;
}

}  // namespace ostrabel::processing
