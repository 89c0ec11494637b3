// How a DataFileSet is opened, made, given room, and closed again.
#include <algorithm>
#include <utility>

#include "files/data/data_file_set.h"
#include "files/data/record_format.h"
#include "records/file_names.h"

namespace ostrabel::files {
namespace {

using platform::Access;
using platform::IoCode;

std::optional<FileFault> FaultIf(FileStep step, IoCode code, const RecordFile& file) {
  if (!Failed(code)) return std::nullopt;
  return FileFault{.step = step, .code = code, .name = file.Name()};
}

std::vector<std::uint8_t> EncodePlaceHolder(auto record) {
  record.run_number = records::kReservedRunNumber;
  record.point_spacing = records::kPointSpacing;
  const auto bytes = RecordFormat<decltype(record)>::Encode(record);
  return {bytes.begin(), bytes.end()};
}

/// A record of one grain of a disk. Single-aliquot files hold no grains.
bool IsGrain(const records::CurveRecord& record) { return records::IsGrainDiskNumber(record.disk); }
bool IsGrain(const records::AliquotRecord&) { return false; }

std::string GrainFileName(const std::string& path, int counter) {
  return records::WithExtension(path, counter == 0 ? ".das" : ".ds" + std::to_string(counter));
}

}  // namespace

std::optional<FileFault> DataFileSet::OpenForAnalysis(const std::string& path, const DataFileOptions& options,
                                                      const std::function<void(int run)>& on_run,
                                                      const std::function<void()>& on_opened) {
  Begin(path, options);
  return Open(Purpose::kAnalysis, on_run, on_opened);
}

std::optional<FileFault> DataFileSet::OpenForAdding(const std::string& path, const DataFileOptions& options) {
  Begin(path, options);
  measuring_ = adding_to_file_ = true;
  return Open(Purpose::kAdding);
}

std::optional<DataFileSet::MeasurementMark> DataFileSet::MarkMeasurement() const {
  if (!measuring_) return std::nullopt;
  return MeasurementMark{.path = path_,
                         .options = {kind_, counters(), greek_letters_},
                         .adding_to_file = adding_to_file_,
                         .subtracted_data_present = subtracted_data_present_,
                         .curve = current_curve_,
                         .aliquot = current_aliquot_};
}

std::optional<FileFault> DataFileSet::ResumeMeasurement(const MeasurementMark& mark) {
  if (auto fault = OpenForAdding(mark.path, mark.options)) return fault;
  adding_to_file_ = mark.adding_to_file;
  subtracted_data_present_ = subtracted_data_present_ || mark.subtracted_data_present;
  // The run numbers go by what the file holds.
  const int next_curve = current_curve_.run_number;
  const int next_aliquot = current_aliquot_.run_number;
  current_curve_ = mark.curve;
  current_aliquot_ = mark.aliquot;
  current_curve_.run_number = next_curve;
  current_aliquot_.run_number = next_aliquot;
  return std::nullopt;
}

std::optional<FileFault> DataFileSet::Create(const std::string& path, const DataFileOptions& options) {
  Begin(path, options);
  measuring_ = true;
  std::optional<FileFault> fault;
  for (CounterFiles& files : counters_) {
    if (!fault)
      fault = FaultIf(FileStep::kCreate, files.main.Adopt(files_->CreateNew(files.main.path())), files.main);
    if (!fault) fault = FaultIf(FileStep::kCreate, files.main.Lock(), files.main);
  }
  // Only with every main file ours is it sure that no companion belongs to somebody's data.
  for (auto& [main, companion] : counters_) {
    if (!fault)
      fault =
          FaultIf(FileStep::kCreateCompanion, companion.Adopt(files_->Create(companion.path())), companion);
  }
  if (fault) {
    static_cast<void>(Destroy());
    return fault;
  }
  current_curve_.run_number = current_aliquot_.run_number = 0;
  current_curve_.disk = current_aliquot_.disk = 0;
  return std::nullopt;
}

void DataFileSet::Begin(const std::string& path, const DataFileOptions& options) {
  static_cast<void>(Close());
  kind_ = options.kind;
  greek_letters_ = options.greek_letters;
  const bool curves = kind_ == DataKind::kCurves;
  for (int counter = 0; counter < options.counters; ++counter) {
    const std::string main = records::CounterFileName(path, counter);
    counters_.push_back(
        {RecordFile(main, curves ? records::CurveRecord::kSize : records::AliquotRecord::kSize),
         RecordFile(records::CompanionFileName(main, true),
                    curves ? records::SubtractedRecord::kSize : records::AliquotSubRecord::kSize)});
  }
  path_ = counters_.front().main.path();
  companion_path_ = counters_.front().companion.path();
  runs_ = records::RunTable(options.greek_letters);
  adding_to_file_ = companion_missing_ = io_failed_ = false;
}

std::optional<FileFault> DataFileSet::Open(Purpose purpose, const std::function<void(int run)>& on_run,
                                           const std::function<void()>& on_opened) {
  std::optional<FileFault> fault;
  for (CounterFiles& files : counters_) {
    if (!fault) fault = OpenMainFile(files.main, purpose);
  }
  if (!fault && on_opened) on_opened();
  if (!fault) {
    fault = kind_ == DataKind::kCurves ? Scan(purpose, current_curve_, on_run)
                                       : Scan(purpose, current_aliquot_, on_run);
  }
  if (!fault) fault = OpenCompanions(purpose);
  if (!fault) fault = FaultIf(FileStep::kOpenCompanion, GetLengthsAndPeaks(), counters_.front().companion);
  if (fault) static_cast<void>(Close());
  io_failed_ = false;
  return fault;
}

std::optional<FileFault> DataFileSet::OpenMainFile(RecordFile& file, Purpose purpose) {
  const auto open = [&] { return file.Adopt(files_->Open(file.path(), Access::kReadWrite)); };
  IoCode code = open();
  if (!Failed(code)) code = file.Lock();
  // An analysis rewrites the companion, so it keeps off a file that is being measured into. It holds no lock
  // itself.
  if (!Failed(code) && purpose == Purpose::kAnalysis) code = open();
  return FaultIf(FileStep::kOpen, code, file);
}

template <typename Record>
std::optional<FileFault> DataFileSet::Scan(Purpose purpose, Record& current,
                                           const std::function<void(int run)>& on_run) {
  const RecordFile& file = counters_.front().main;
  Record next = current;
  next.run_number = next.disk = 0;
  int further_grains = 0;
  for (int index = 0;; ++index) {
    // The part of a record that a write cut short at the file's end is no run: the data end with the last
    // whole record, and a measurement goes on over it.
    if (const auto whole = file.Count(); whole && index >= *whole) break;
    const auto bytes = file.Read(index);
    if (!bytes) return FileFault{FileStep::kRead, bytes.code(), file.Name(), index};
    const Record record = RecordFormat<Record>::Decode(*bytes);

    // The grains of a disk share one run number and one entry. A file that still holds them was cut short
    // among its disks, and a new start measures on behind the last grain.
    if (purpose == Purpose::kAdding && index > 0 && IsGrain(record) &&
        record.run_number == next.run_number - 1) {
      ++further_grains;
      continue;
    }
    // Measuring goes on where a run number 0 comes again. Analysis cannot stop there: the grains of a disk
    // share one.
    const bool ends =
        record.run_number < 0 || (purpose == Purpose::kAdding && record.run_number == 0 && index > 0);
    if (runs_.full()) {
      oversized_ = !ends;
      break;
    }
    // What ends the data is a place holder or blank. Anything else there is not ours to measure over.
    if (record.point_spacing != records::kPointSpacing && !(ends && record.point_spacing == 0)) {
      return FileFault{FileStep::kCheckSpacing, IoCode::kOk, file.Name(), index, record.point_spacing};
    }
    if (ends) break;
    runs_.Append(record);
    if (on_run) on_run(runs_.size() - 1);
    next = record;
    ++next.run_number;
  }
  next_record_ = runs_.size() + further_grains;
  if (purpose == Purpose::kAdding) current = next;
  return std::nullopt;
}

std::optional<FileFault> DataFileSet::OpenCompanions(Purpose purpose) {
  for (auto& [main, companion] : counters_) {
    IoCode code = companion.Adopt(files_->Open(companion.path(), Access::kReadWrite));
    if (code != IoCode::kFileNotFound) {
      if (Failed(code)) return FaultIf(FileStep::kOpenCompanion, code, companion);
      continue;
    }
    companion_missing_ = true;
    code = companion.Adopt(files_->CreateNew(companion.path()));
    if (!Failed(code)) code = companion.Clear(0, runs_.SubtractedCount());
    if (!Failed(code)) continue;
    if (companion.is_open() && !Failed(companion.Close())) static_cast<void>(files_->Erase(companion.path()));
    // The raw curves can be looked at without it.
    if (purpose == Purpose::kAdding) return FaultIf(FileStep::kCreateCompanion, code, companion);
  }
  return std::nullopt;
}

std::optional<FileFault> DataFileSet::Reserve(int count) {
  if (oversized_) return std::nullopt;
  for (CounterFiles& files : counters_) {
    if (auto fault = ReserveFor(files, std::min(count, records::kMaxRuns))) {
      static_cast<void>(adding_to_file_ || !runs_.empty() ? Close() : Destroy());
      return fault;
    }
  }
  return std::nullopt;
}

std::optional<FileFault> DataFileSet::ReserveFor(CounterFiles& files, int count) {
  const int in_use = RecordsInUse();
  if (const IoCode code = files.main.Fill(in_use, count, PlaceHolder()); Failed(code)) {
    // A disk that fills up may leave half a place holder, and the file would not open again.
    static_cast<void>(files.main.CutAfter(in_use));
    return FaultIf(FileStep::kReserve, code, files.main);
  }
  return FaultIf(FileStep::kExtendCompanion, files.companion.Clear(runs_.SubtractedCount(), count),
                 files.companion);
}

std::vector<std::uint8_t> DataFileSet::PlaceHolder() const {
  return kind_ == DataKind::kCurves ? EncodePlaceHolder(current_curve_) : EncodePlaceHolder(current_aliquot_);
}

IoCode DataFileSet::Close() {
  IoCode status = IoCode::kOk;
  for (CounterFiles& files : counters_) {
    KeepFirstFailure(status, files.main.Close());
    KeepFirstFailure(status, files.companion.Close());
  }
  counters_.clear();
  runs_ = {};
  aliquots_ = {};
  next_record_ = 0;
  measuring_ = oversized_ = subtracted_data_present_ = false;
  return status;
}

IoCode DataFileSet::EndAtLastRun() {
  if (!measuring_ || oversized_) return Close();
  if (next_record_ == 0) return Destroy();
  const int in_use = RecordsInUse();
  IoCode status = IoCode::kOk;
  for (CounterFiles& files : counters_) {
    KeepFirstFailure(status, files.main.CutAfter(in_use));
    if (files.companion.is_open())
      KeepFirstFailure(status, files.companion.CutAfter(runs_.SubtractedCount()));
  }
  KeepFirstFailure(status, Sync());
  KeepFirstFailure(status, Close());
  return status;
}

IoCode DataFileSet::EndAsGrainFile() {
  const int count = counters();
  IoCode status = Close();
  for (int counter = 0; counter < count; ++counter) {
    const std::string main = records::CounterFileName(path_, counter);
    const IoCode renamed = files_->Rename(main, GrainFileName(main, counter));
    KeepFirstFailure(status,
                     Failed(renamed) ? renamed : files_->Erase(records::CompanionFileName(main, true)));
  }
  return status;
}

std::vector<IoCode> DataFileSet::DestroyFiles() {
  std::vector<IoCode> failures;
  const auto keep = [&failures](IoCode code) {
    if (Failed(code)) failures.push_back(code);
  };
  for (CounterFiles& files : counters_) {
    for (RecordFile* file : {&files.main, &files.companion}) {
      // A file that did not open is not ours, and one that is still open and locked cannot be erased.
      if (!file->is_open()) continue;
      keep(file->Close());
      keep(files_->Erase(file->path()));
    }
  }
  keep(Close());
  return failures;
}

IoCode DataFileSet::Destroy() {
  const std::vector<IoCode> failures = DestroyFiles();
  return failures.empty() ? IoCode::kOk : failures.front();
}

}  // namespace ostrabel::files
