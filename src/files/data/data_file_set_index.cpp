// What a DataFileSet draws from its companion records: lengths, factors and peaks, and the aliquot table.
#include <algorithm>
#include <cmath>

#include "files/data/data_file_set.h"

namespace ostrabel::files {
namespace {

using platform::IoCode;

// Both reads have been made by the time this is called. If both failed, the code returned is that
// of the main record, and the lists stay untouched.
IoCode AddRead(AliquotLists& lists, int run, const auto& record, const auto& subtracted) {
  if (!record) return record.code();
  if (!subtracted) return subtracted.code();
  AddAliquotRun(lists, run, *record, *subtracted);
  return IoCode::kOk;
}

}  // namespace

// Tests the bytes of counter 0's first companion record: one nonzero byte there means that
// subtracted data exist. Otherwise the entries stay as the scan left them.
IoCode DataFileSet::GetLengthsAndPeaks() {
  const auto first = counters_.front().companion.ReadOrZeros(0);
  if (!first) return first.code();
  subtracted_data_present_ = runs_.SubtractedCount() > 0 && std::ranges::any_of(*first, std::identity());
  if (!subtracted_data_present_) return IoCode::kOk;

  for (int run = 0; run < runs_.size(); ++run) {
    if (runs_[run].is_background()) continue;
    const IoCode code = kind_ == DataKind::kCurves ? TakeInCurve(run) : TakeInSignal(run);
    if (Failed(code)) return code;
  }
  return IoCode::kOk;
}

IoCode DataFileSet::TakeInCurve(int run) {
  const auto stored = ReadSubtracted(run);
  if (!stored) return stored.code();
  // A stored curve of two or more points is taken as it is, and so is one of a run that is not
  // OSL. An OSL run with a stored length of 0 or 1 goes on to the subtraction below.
  if (stored->Length() >= 2 || !records::IsOslCode(runs_[run].selection.kind * 100)) {
    NoteSubtracted(run, *stored);
    return IoCode::kOk;
  }
  // A shine that was never subtracted carries its own background rate, so it can be done here and now.
  const auto raw = ReadCurve(run);
  if (!raw) return raw.code();
  const IoCode code = WriteSubtracted(run, SubtractOslBackground(*raw, raw->time_bases.background_rate()));
  // This must follow the write, which sets the entry's length from the subtracted record. The raw
  // curve's last point replaces it, and a negative one counts as 0.
  runs_[run].subtracted_length = std::max(raw->last_point, 0);
  return code;
}

IoCode DataFileSet::TakeInSignal(int run) {
  const auto stored = ReadAliquotSub(run);
  if (stored) NoteSubtracted(run, *stored);
  return stored.code();
}

void DataFileSet::NoteSubtracted(int run, const records::SubtractedRecord& record) {
  records::RunEntry& entry = runs_[run];
  entry.subtracted_length = record.Length();
  entry.norm_factor = record.factor();
  entry.shift = record.shift();
  const records::Peak peak = records::FindPeak(record.values, entry.subtracted_length, entry.is_osl());
  // The search needs the length and the OSL flag of the entry, so the length is set first.
  entry.peak_height = peak.height;
  entry.peak_temperature = peak.temperature;
  entry.categories.Set(records::RunCategory::kPositiveFactor, record.factor() > 0);
  // The sign does not count here: a factor of -1 is neither positive nor rescaled, while 0.5 is
  // both.
  entry.categories.Set(records::RunCategory::kRescaled, std::abs(record.factor()) != 1);
}

void DataFileSet::NoteSubtracted(int run, const records::AliquotSubRecord& record) {
  records::RunEntry& entry = runs_[run];
  entry.subtracted_length = entry.point_count;
  entry.peak_height = record.signal();
  entry.peak_temperature = 1;
}

IoCode DataFileSet::RebuildAliquotTable() {
  AliquotLists lists;
  for (int run = 0; run < runs_.size(); ++run) {
    const IoCode code = kind_ == DataKind::kCurves
                            ? AddRead(lists, run, ReadCurve(run), ReadSubtracted(run))
                            : AddRead(lists, run, ReadAliquot(run), ReadAliquotSub(run));
    if (Failed(code)) return code;
  }
  // The table is replaced only once every run has been read, so a failed read leaves the former
  // one standing.
  aliquots_ = BuildAliquotTable(lists, kind_);
  return IoCode::kOk;
}

}  // namespace ostrabel::files
