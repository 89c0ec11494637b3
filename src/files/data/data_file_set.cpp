// Reading and writing the runs of an open DataFileSet.
#include "files/data/data_file_set.h"

#include "files/data/record_format.h"
#include "records/file_names.h"

namespace ostrabel::files {

using platform::IoCode;
using platform::IoResult;
using records::AliquotRecord;
using records::AliquotSubRecord;
using records::CurveRecord;
using records::SubtractedRecord;

std::string DataFileSet::name() const { return records::GetFilePart(path_); }

// is_open() is asked first, as front() needs a counter to look at. The first counter speaks for
// all.
bool DataFileSet::has_companion() const { return is_open() && counters_.front().companion.is_open(); }

// Remembers a failure and hands the code back unchanged, so that it can wrap a return. A later
// success does not clear the mark.
IoCode DataFileSet::Noted(IoCode code) const {
  if (Failed(code)) io_failed_ = true;
  return code;
}

// Guards reads and writes alike: the record type must match the kind of the open file, and the run
// must be in the table before its entry is used.
IoCode DataFileSet::Check(DataKind kind, int run, int counter) const {
  if (kind != kind_ || counter < 0 || counter >= counters()) return Noted(IoCode::kFileNotOpen);
  return runs_.Holds(run) ? IoCode::kOk : Noted(IoCode::kDiskReadError);
}

template <typename Record>
IoResult<Record> DataFileSet::ReadMain(int run, int counter) const {
  if (const IoCode code = Check(RecordFormat<Record>::kKind, run, counter); Failed(code)) return code;
  const auto bytes = counters_[counter].main.Read(run);
  if (!bytes) return Noted(bytes.code());
  return RecordFormat<Record>::Decode(*bytes);
}

template <typename Record>
IoResult<Record> DataFileSet::ReadCompanion(int run, int counter) const {
  if (const IoCode code = Check(RecordFormat<Record>::kKind, run, counter); Failed(code)) return code;
  // A background run has no companion record, so it reads as zeros without touching the file.
  if (runs_[run].is_background()) return Record{};
  const auto bytes = counters_[counter].companion.ReadOrZeros(runs_[run].subtracted_record_no);
  if (!bytes) return Noted(bytes.code());
  return RecordFormat<Record>::Decode(*bytes);
}

IoResult<CurveRecord> DataFileSet::ReadCurve(int run, int counter) const {
  return ReadMain<CurveRecord>(run, counter);
}

IoResult<AliquotRecord> DataFileSet::ReadAliquot(int run, int counter) const {
  return ReadMain<AliquotRecord>(run, counter);
}

IoResult<SubtractedRecord> DataFileSet::ReadSubtracted(int run, int counter) const {
  return ReadCompanion<SubtractedRecord>(run, counter);
}

IoResult<AliquotSubRecord> DataFileSet::ReadAliquotSub(int run, int counter) const {
  return ReadCompanion<AliquotSubRecord>(run, counter);
}

template <typename Record>
IoCode DataFileSet::WriteCompanion(int run, const Record& record, int counter) {
  if (const IoCode code = Check(RecordFormat<Record>::kKind, run, counter); Failed(code)) return code;
  if (runs_[run].is_background()) return Noted(IoCode::kDiskWriteError);
  const int number = runs_[run].subtracted_record_no;
  const IoCode code = counters_[counter].companion.Write(number, RecordFormat<Record>::Encode(record));
  // The run table and the flag below follow the first counter alone.
  if (Failed(code) || counter != 0) return Noted(code);
  NoteSubtracted(run, record);
  // The first companion record decides for the whole file: zeros there count as no subtracted
  // data.
  if (number == 0) subtracted_data_present_ = record != Record{};
  return IoCode::kOk;
}

IoCode DataFileSet::WriteSubtracted(int run, const SubtractedRecord& record, int counter) {
  return WriteCompanion(run, record, counter);
}

IoCode DataFileSet::WriteSubtracted(int run, const AliquotSubRecord& record, int counter) {
  return WriteCompanion(run, record, counter);
}

IoCode DataFileSet::Sync() {
  IoCode status = IoCode::kOk;
  for (CounterFiles& files : counters_) {
    // A failure does not end the loop, so the other files are still synced.
    KeepFirstFailure(status, files.main.Sync());
    if (files.companion.is_open()) KeepFirstFailure(status, files.companion.Sync());
  }
  return Noted(status);
}

IoCode DataFileSet::RewriteCurve(int run, const CurveRecord& record) {
  IoCode code = Check(DataKind::kCurves, run, 0);
  if (!Failed(code)) code = counters_.front().main.Write(run, EncodeCurveRecord(record));
  if (Failed(code)) return Noted(code);

  // Asked before Rebuild replaces the old entry. Equal values mean a change: a background run that
  // is now a measurement (true, true), or the reverse (false, false).
  const bool changes_type = runs_[run].is_background() == record.measurement;
  const int number = runs_.Rebuild(run, record).subtracted_record_no;
  if (changes_type && has_companion()) {
    // Rebuild has renumbered the runs by now. A new measurement needs room at its own number; a
    // new background run carries the number before it, so the record to drop is one further.
    code = record.measurement ? InsertCompanionRecord(number) : DeleteCompanionRecord(number + 1);
  }
  return Failed(code) ? Noted(code) : Sync();
}

IoCode DataFileSet::InsertCompanionRecord(int number) {
  RecordFile& file = counters_.front().companion;
  // From the end downwards, so that no record is overwritten before it has moved. The count
  // already includes the new one: with 5 records and number 2, 3 goes to 4, 2 goes to 3, and 2 is
  // cleared.
  for (int to = runs_.SubtractedCount() - 1; to > number; --to) {
    if (const IoCode code = file.Copy(to - 1, to); Failed(code)) return code;
  }
  return file.Clear(number, number + 1);
}

IoCode DataFileSet::DeleteCompanionRecord(int number) {
  RecordFile& file = counters_.front().companion;
  const int count = runs_.SubtractedCount();
  // Upwards here, for the same reason, and the count already lacks the dropped record: with 4 left
  // and number 2, 3 goes to 2, 4 goes to 3, and 4 is cleared.
  for (int to = number; to < count; ++to) {
    if (const IoCode code = file.Copy(to + 1, to); Failed(code)) return code;
  }
  return file.Clear(count, count + 1);
}

template <typename Record>
IoCode DataFileSet::WriteNext(std::span<const Record> by_counter, int run_number) {
  if (!is_open() || RecordFormat<Record>::kKind != kind_) return Noted(IoCode::kFileNotOpen);
  if (runs_.full() || by_counter.size() < counters_.size()) return Noted(IoCode::kDiskWriteError);
  // Fixed before the loop, because next_record_ moves on after the first counter and the others
  // must write at the same place.
  const int index = next_record_;
  IoCode status = IoCode::kOk;
  // A curve cannot be taken again, so one counter's failure does not hold back the others.
  for (int counter = 0; counter < counters(); ++counter) {
    Record record = by_counter[counter];
    record.run_number = run_number;
    RecordFile& file = counters_[counter].main;
    const IoCode written = file.Write(index, RecordFormat<Record>::Encode(record));
    // The first counter decides whether the record exists, even if its sync fails.
    if (counter == 0 && !Failed(written)) ++next_record_;
    KeepFirstFailure(status, Failed(written) ? written : file.Sync());
  }
  return Noted(status);
}

template <typename Record>
IoCode DataFileSet::Append(std::span<const Record> by_counter, Record& current) {
  const int index = next_record_;
  const IoCode code = WriteNext(by_counter, current.run_number);
  // The code cannot tell whether the run was stored, since another counter's failure shows in it
  // too. The moved record number can.
  if (next_record_ > index) {
    runs_.Append(by_counter.front());
    ++current.run_number;
  }
  return code;
}

IoCode DataFileSet::AppendRun(std::span<const CurveRecord> by_counter) {
  return Append(by_counter, current_curve_);
}

IoCode DataFileSet::AppendRun(std::span<const AliquotRecord> by_counter) {
  return Append(by_counter, current_aliquot_);
}

IoCode DataFileSet::AppendGrain(std::span<const CurveRecord> by_counter) {
  // The run number stays, so successive grains share it. The run table gets its entry from
  // EnterRun, which writes nothing.
  return WriteNext(by_counter, current_curve_.run_number);
}

void DataFileSet::EnterRun(const CurveRecord& record) {
  if (!is_open() || runs_.full()) return;
  runs_.Append(record);
  ++current_curve_.run_number;
}

IoCode DataFileSet::WriteProvisional(AliquotRecord record) {
  if (!is_open() || kind_ != DataKind::kAliquots) return Noted(IoCode::kFileNotOpen);
  if (runs_.full()) return Noted(IoCode::kDiskWriteError);
  record.run_number = records::kReservedRunNumber;
  // A place holder is a copy of some run's header, and so has room for a point.
  record.max_points = 0;
  IoCode status = IoCode::kOk;
  for (CounterFiles& files : counters_) {
    // next_record_ stays where it is, so the next run overwrites this record.
    KeepFirstFailure(status, files.main.Write(next_record_, EncodeAliquotRecord(record)));
    KeepFirstFailure(status, files.main.Sync());
  }
  return Noted(status);
}

std::optional<AliquotRecord> DataFileSet::ReadProvisional() const {
  if (!is_open() || kind_ != DataKind::kAliquots) return std::nullopt;
  const auto bytes = counters_.front().main.Read(next_record_);
  // Finding nothing behind the last run is no failure of the file, so it is not noted.
  if (!bytes) return std::nullopt;
  const AliquotRecord record = records::DecodeAliquotRecord(*bytes);
  const bool treated = record.irradiation.time > 0 || record.preheat_temperature > 0;
  // It takes the reserved number and the 0 points that WriteProvisional sets, and some treatment
  // worth keeping.
  if (record.run_number != records::kReservedRunNumber || record.max_points != 0 || !treated)
    return std::nullopt;
  return record;
}

IoCode DataFileSet::RemoveLastRun() {
  if (runs_.empty()) return IoCode::kOk;
  // The last run of an oversized file is out of reach, and a place holder would cut off all behind it.
  if (oversized_) return IoCode::kAccessDenied;
  // Both numbers are taken while the run is still in the table, which changes only after every
  // counter has been written.
  const int run = runs_.last_run_index();
  const int number = runs_[run].subtracted_record_no;
  for (auto& [main, companion] : counters_) {
    IoCode code = main.Write(run, PlaceHolder());
    if (!Failed(code) && !runs_[run].is_background()) code = companion.Clear(number, number + 1);
    if (Failed(code)) return Noted(code);
  }
  runs_.RemoveLast();
  // The next run goes over the place holder.
  next_record_ = runs_.size();
  if (runs_.SubtractedCount() == 0) subtracted_data_present_ = false;
  const IoCode code = kind_ == DataKind::kCurves ? StepBack(current_curve_) : StepBack(current_aliquot_);
  return Failed(code) ? code : Sync();
}

template <typename Record>
IoCode DataFileSet::StepBack(Record& current) {
  if (runs_.empty()) {
    current.run_number = 0;
    return IoCode::kOk;
  }
  // The header of the run that is now last serves again, with the number after its own: 8 after
  // run 7.
  const IoResult<Record> last = ReadMain<Record>(runs_.last_run_index(), 0);
  if (!last) return last.code();
  current = *last;
  ++current.run_number;
  return IoCode::kOk;
}

}  // namespace ostrabel::files
