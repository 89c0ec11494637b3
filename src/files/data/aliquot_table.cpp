/*
 * Gathers the runs of a file by disk and then describes each disk for the analysis. AddAliquotRun
 * takes one record at a time, in file order, since a group's dose, run count and largest signal
 * build on the runs before. BuildAliquotTable then copies the finished groups into entries and
 * derives their dose text and validity, by rules that differ between additive and curve data.
 */
#include "files/data/aliquot_table.h"

#include <algorithm>

#include "records/numbers.h"

namespace ostrabel::files {
namespace {

using records::SinglePrecision;

constexpr std::size_t kDoseTextLength = 58;

AliquotGroup& GroupOf(AliquotLists& lists, int disk) {
  const auto found = std::ranges::find(lists, disk, &AliquotGroup::disk);
  if (found != lists.end()) return *found;
  // The first disk keeps the head of the list, so only the rest is sorted and searched: disks met
  // as 5, 3, 8, 4 are listed as 5, 3, 4, 8. The returned reference holds until the next insertion.
  const auto after_first = lists.begin() + (lists.empty() ? 0 : 1);
  const auto place = std::ranges::upper_bound(after_first, lists.end(), disk, {}, &AliquotGroup::disk);
  AliquotGroup& group = *lists.emplace(place);
  group.disk = disk;
  return group;
}

void NoteSignal(AliquotGroup& group, double signal, int position) {
  // The first of equal signals stays, and one of 0 or less is never noted.
  if (signal <= group.largest_signal) return;
  group.largest_signal = signal;
  group.largest_position = position;
}

void AddDoseText(AliquotEntry& entry, const std::string& item) {
  entry.dose_text += (entry.dose_text.empty() ? "" : ", ") + item;
}

// At one temperature, preheat times of 0, 10, 10 make a valid disk and 0, 10, 20 an invalid one.
// Once cleared, the mark stays cleared, because the entry's preheat time is then no longer 0.
void DescribeAdditive(AliquotEntry& entry) {
  entry.zero_dose = entry.group.dose == 0;
  for (const AliquotRun& run : entry.group.runs) {
    AddDoseText(entry, run.measurement ? records::FormatFixed(run.dose, 0, 1) : "H");
    if (!run.measurement) continue;
    // Shines without a preheat, such as the natural, say nothing about the disk's preheat.
    if (entry.preheat_time == 0) {
      entry.preheat_time = run.preheat_time;
      entry.preheat_temperature = run.preheat_temperature;
      entry.valid = true;
    } else if (run.preheat_time != entry.preheat_time ||
               run.preheat_temperature != entry.preheat_temperature) {
      entry.valid = false;
    }
  }
}

void DescribeRegenerative(AliquotEntry& entry) {
  entry.valid = true;
  for (const AliquotRun& run : entry.group.runs) {
    if (run.natural) AddDoseText(entry, FormatListedDose(run.dose));
  }
}

}  // namespace

void AddAliquotRun(AliquotLists& lists, int record_number, const records::AliquotRecord& record,
                   const records::AliquotSubRecord& subtracted) {
  AliquotRun run = {.record_number = record_number,
                    .preheat_temperature = record.preheat_temperature,
                    .preheat_time = record.preheat_time,
                    .dose = SinglePrecision(record.irradiation.dose()),
                    .natural = record.natural,
                    .measurement = record.measurement,
                    .valid = record.measurement && record.single_aliquot,
                    .tl = record.run_kind() == records::kTlRunKind};
  AliquotGroup& group = GroupOf(lists, record.disk);
  // Rounded again after each addition, so that the sum keeps single precision as the doses do.
  group.dose = SinglePrecision(group.dose + run.dose);
  if (run.valid) {
    run.signal = subtracted.signal();
    // The position is the count before this run: the third valid run is noted at 2.
    NoteSignal(group, run.signal, group.run_count++);
  } else if (const double seconds = record.time_bases.RecordedSeconds(); seconds > 0) {
    run.signal = SinglePrecision(record.signal() / seconds);
  }
  group.runs.push_back(run);
}

void AddAliquotRun(AliquotLists& lists, int record_number, const records::CurveRecord& record,
                   const records::SubtractedRecord& subtracted) {
  const int kind = record.run_kind();
  const bool tl = kind == records::kTlRunKind;
  if (!tl && (kind < records::kFirstOslRunKind || kind >= records::kInfraredRunKind)) return;

  const AliquotRun run = {.record_number = record_number,
                          .dose = SinglePrecision(record.beta.dose()),
                          .signal = SinglePrecision(subtracted.values[1]),
                          .natural = record.natural,
                          .measurement = record.measurement,
                          .valid = record.measurement,
                          .tl = tl};
  AliquotGroup& group = GroupOf(lists, record.disk);
  ++group.run_count;
  // Later test doses do not replace the first one that is not 0.
  if (!run.natural && group.dose == 0) group.dose = run.dose;
  if (run.natural && run.valid) {
    // The run just before a dose point is not counted: it is the test dose of the cycle before.
    const auto counted_end = group.runs.end() - (group.runs.empty() ? 0 : 1);
    // In dose, test, dose, test, dose the last is noted at 2, for the two dose points before it.
    // The run itself joins the list only afterwards.
    NoteSignal(
        group, run.signal,
        static_cast<int>(std::ranges::count_if(group.runs.begin(), counted_end, &AliquotRun::natural)));
  }
  group.runs.push_back(run);
}

std::string FormatListedDose(double dose) { return records::FormatFixed(dose, 0, dose < 100 ? 1 : 0); }

records::RunSelection AliquotTable::ValidEntries() const {
  records::RunSelection marks;
  // Marks go by place in the table, not by disk number.
  for (std::size_t index = 0; index < entries.size(); ++index) marks[index] = entries[index].valid;
  return marks;
}

AliquotTable BuildAliquotTable(const AliquotLists& lists, DataKind kind) {
  AliquotTable table;
  table.kind = kind;
  for (const AliquotGroup& group : lists) {
    // A negative disk takes up no place: of 63 others, 60 are entered and 3 left out.
    if (group.disk < 0 || table.size() == kMaxAliquots) {
      ++table.disks_left_out;
      continue;
    }
    AliquotEntry& entry = table.entries.emplace_back();
    entry.group = group;
    kind == DataKind::kAliquots ? DescribeAdditive(entry) : DescribeRegenerative(entry);
    entry.dose_text = entry.dose_text.substr(0, kDoseTextLength);
  }
  return table;
}

}  // namespace ostrabel::files
