/*
 * Builds data files from runs described in code, and reads such files back as records. A run
 * starts from Glow, Shine or ShortShine, chained setters change its main or companion record in
 * place, and WriteRuns numbers the runs and encodes both files. Reading cuts the bytes into
 * records of a fixed size and decodes them one by one. The setters act at once, so those that fill
 * points up to the last one must follow the call that sets the last point.
 */
#include "support/data_files.h"

#include <algorithm>

#include "files/data/record_format.h"
#include "records/file_names.h"

namespace ostrabel::test {
namespace {

using records::AliquotRecord;
using records::CurveRecord;

constexpr double kDoseRate = 0.1;
constexpr records::PackedDate kDate = records::PackDate(1998, 12, 21);

template <typename Record>
void Append(std::vector<std::uint8_t>& file, const Record& record) {
  std::ranges::copy(files::RecordFormat<Record>::Encode(record), std::back_inserter(file));
}

template <typename Run>
void WriteRuns(TestPc& pc, std::string_view path, const std::vector<Run>& runs, const DataFileExtras& extras,
               Run spare) {
  std::vector<std::uint8_t> main;
  std::vector<std::uint8_t> companion;
  // Takes a copy of each run, so numbering does not touch the caller's list.
  for (int number = 0; Run run : runs) {
    run.record.run_number = number++;
    Append(main, run.record);
    // A background adds nothing here, so positions in the two files can differ: after a
    // measurement, a background and a measurement, main record 2 belongs to companion record 1.
    if (run.record.measurement) Append(companion, run.subtracted);
  }
  spare.record.run_number = records::kReservedRunNumber;
  // Place holders follow the real runs, share the one reserved number and have no companion
  // records.
  for (int i = 0; i < extras.place_holders; ++i) Append(main, spare.record);
  pc.WriteFile(path, main);
  // With the flag set, a list of backgrounds alone still gives a companion file, an empty one;
  // without it none is written.
  if (extras.companion) pc.WriteFile(records::CompanionFileName(path, true), companion);
}

template <typename Record>
std::vector<Record> Stored(const TestPc& pc, std::string_view path) {
  const std::vector<std::uint8_t> bytes = pc.ReadBytes(path);
  std::vector<Record> stored;
  // Moves on by one record per turn and drops a tail shorter than a record: if kSize were 100, 250
  // bytes would give two records. An empty file gives an empty list.
  for (std::span rest(bytes); rest.size() >= Record::kSize; rest = rest.subspan(Record::kSize)) {
    stored.push_back(files::RecordFormat<Record>::Decode(rest));
  }
  return stored;
}

}  // namespace

CurveRun& CurveRun::Natural() {
  record.natural = true;
  return *this;
}

CurveRun& CurveRun::Background() {
  // Clearing this flag also makes WriteRuns skip the companion record, even if Subtracted has
  // filled it.
  record.measurement = false;
  return *this;
}

CurveRun& CurveRun::Normalization() {
  record.normalization = true;
  return *this;
}

CurveRun& CurveRun::Regenerative() {
  record.regenerative = true;
  return *this;
}

CurveRun& CurveRun::Alpha(double time) {
  record.alpha.time = time;
  return *this;
}

CurveRun& CurveRun::Beta(double time) {
  record.beta.time = time;
  return *this;
}

CurveRun& CurveRun::Gamma(double time) {
  // Glow sets rates for alpha and beta but not for gamma, so the rate is set along with the time.
  record.gamma.rate = kDoseRate;
  record.gamma.time = time;
  return *this;
}

CurveRun& CurveRun::Bleached(double minutes, bool before_irradiation, std::string_view filter) {
  record.bleach_time = minutes;
  record.bleached_before_irradiation = before_irradiation;
  record.bleach_filter = filter;
  return *this;
}

CurveRun& CurveRun::LastPoint(int index) {
  record.last_point = index;
  return *this;
}

CurveRun& CurveRun::Remark(std::string_view remark) {
  record.remark = remark;
  return *this;
}

CurveRun& CurveRun::BackgroundRate(double rate) {
  record.time_bases.set_background_rate(rate);
  return *this;
}

CurveRun& CurveRun::Points(const std::function<double(int)>& value) {
  // Includes the last point: with last_point 3, `value` is called for 0 to 3 and fills four
  // points.
  for (int i = 0; i <= record.last_point; ++i) record.points[i] = value(i);
  return *this;
}

CurveRun& CurveRun::Channels(const std::vector<double>& values) {
  // Four values go to points 1 to 4, and point 0 keeps its value. The copy ignores last_point, so
  // the list must fit into the array behind point 0.
  std::ranges::copy(values, record.points.begin() + 1);
  return *this;
}

CurveRun& CurveRun::Subtracted(const std::vector<double>& head, const std::function<double(int)>& rest) {
  // `rest` fills from index 0 and `head` then overwrites the start, so the order matters. With
  // head {1, 0, 0}, a rest of 5 and last_point 79, values 0 to 2 are 1, 0, 0 and values 3 to 79
  // are 5. An empty `rest` stops the loop at once, and only `head` is written.
  for (int i = 0; rest && i <= record.last_point; ++i) subtracted.values[i] = rest(i);
  std::ranges::copy(head, subtracted.values.begin());
  return *this;
}

CurveRun& CurveRun::With(const std::function<void(CurveRecord&)>& change) {
  change(record);
  return *this;
}

CurveRun Glow(int disk) {
  CurveRun run;
  CurveRecord& record = run.record;
  record.disk = disk;
  record.last_point = records::kLastPoint;
  record.measurement = true;
  record.ramp_rate = 5;
  // Blanks pad the units to seven characters and the names after them to six, here and for alpha.
  record.beta = {kDoseRate, 0, "Gy/sec ", "Sr-90 "};
  record.alpha = {kDoseRate, 0, "u-2/sec", "Am-241"};
  record.bleach_filter = "none  ";
  record.irradiation_date = kDate;
  return run;
}

CurveRun Shine(int disk, const records::TimeBasePoints& points, int run_kind) {
  CurveRun run = Glow(disk);
  run.record.set_run_kind(run_kind);
  // The field that holds 5 C/s for a glow holds the power in per cent for an OSL run.
  run.record.ramp_rate = 50;
  run.record.time_bases.points = points;
  // Computed from the plan, so the points must be assigned first.
  run.record.last_point = run.record.time_bases.TotalPoints();
  return run;
}

ShortShineRun& ShortShineRun::Natural() {
  record.natural = true;
  return *this;
}

ShortShineRun& ShortShineRun::Background() {
  record.measurement = false;
  return *this;
}

ShortShineRun& ShortShineRun::Beta(double time) {
  record.irradiation.time = time;
  return *this;
}

ShortShineRun& ShortShineRun::Preheat(int temperature, int seconds) {
  record.preheat_temperature = temperature;
  record.preheat_time = seconds;
  return *this;
}

ShortShineRun& ShortShineRun::Subtracted(double signal) {
  // One measurement has one net signal, so only the first value of the companion record is set.
  subtracted.values[0] = signal;
  return *this;
}

ShortShineRun& ShortShineRun::With(const std::function<void(AliquotRecord&)>& change) {
  change(record);
  return *this;
}

ShortShineRun ShortShine(int disk, double counts) {
  ShortShineRun run;
  AliquotRecord& record = run.record;
  record.disk = disk;
  record.set_run_kind(records::kFirstOslRunKind);
  record.measurement = true;
  record.dose_kind = 'B';
  record.irradiation = {kDoseRate, 0, "Gy/sec ", ""};
  record.irradiation_date = kDate;
  record.time_bases.points = {0, 0, 1, 0};
  // The counts go to index 0, unlike the channels of a CurveRun, which begin at point 1.
  record.values[0] = counts;
  return run;
}

void WriteDataFile(TestPc& pc, std::string_view path, const std::vector<CurveRun>& runs,
                   const DataFileExtras& extras) {
  // The glow of disk 0 is the pattern for place holders; WriteRuns changes only its run number.
  WriteRuns(pc, path, runs, extras, Glow(0));
}

void WriteAliquotFile(TestPc& pc, std::string_view path, const std::vector<ShortShineRun>& runs,
                      const DataFileExtras& extras) {
  WriteRuns(pc, path, runs, extras, ShortShine(0, 0));
}

std::vector<CurveRecord> StoredCurves(const TestPc& pc, std::string_view path) {
  return Stored<CurveRecord>(pc, path);
}

std::vector<records::SubtractedRecord> StoredSubtracted(const TestPc& pc, std::string_view path) {
  return Stored<records::SubtractedRecord>(pc, path);
}

std::vector<AliquotRecord> StoredAliquots(const TestPc& pc, std::string_view path) {
  return Stored<AliquotRecord>(pc, path);
}

std::vector<records::AliquotSubRecord> StoredAliquotSubs(const TestPc& pc, std::string_view path) {
  return Stored<records::AliquotSubRecord>(pc, path);
}

}  // namespace ostrabel::test
