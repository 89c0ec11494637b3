// The open data files of a measurement, with the index of their runs.
//
// Each counter has a main file, with one record for each run, and a companion, with the subtracted data of
// each run that is not a background. Records are addressed by run, so there is no file position to keep. The
// set returns its errors and draws nothing; any number of sets can be open at once.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/data/aliquot_table.h"
#include "files/data/data_kind.h"
#include "files/data/file_fault.h"
#include "files/data/record_file.h"
#include "platform/files/file_system.h"
#include "records/run_table.h"

namespace ostrabel::files {

inline constexpr int kMaxCounters = 4;

struct DataFileOptions {
  DataKind kind = DataKind::kCurves;
  int counters = 1;            ///< 4 to measure with four detectors. An analysis opens one counter at a time.
  bool greek_letters = false;  ///< In the run-type texts.
};

class DataFileSet {
 public:
  using IoCode = platform::IoCode;
  template <typename T>
  using IoResult = platform::IoResult<T>;

  explicit DataFileSet(platform::FileSystem& files) : files_(&files) {}

  // Opening closes what was open. After a fault nothing is open and the files are as they were.

  /// Scans the file, makes its companion if that is missing, and takes in the subtracted data. `on_opened`
  /// hears when the main file is open and the scan about to begin, and `on_run` of each run as the scan takes
  /// it in, by its index.
  [[nodiscard]] std::optional<FileFault> OpenForAnalysis(const std::string& path,
                                                         const DataFileOptions& options,
                                                         const std::function<void(int run)>& on_run = {},
                                                         const std::function<void()>& on_opened = {});
  /// Finds the end of the data, to measure on from there. The files stay locked against a second Ostrabel.
  [[nodiscard]] std::optional<FileFault> OpenForAdding(const std::string& path,
                                                       const DataFileOptions& options);
  /// Makes empty, locked files. It never replaces a main file, but does replace a stray companion.
  [[nodiscard]] std::optional<FileFault> Create(const std::string& path, const DataFileOptions& options);
  /// Fills the files with place holders up to `count` records, so that a full disk shows before the night's
  /// run and not during it. A fault closes the set, and erases it if it was just created.
  [[nodiscard]] std::optional<FileFault> Reserve(int count);

  // Closing. Each does nothing when no set is open, and leaves none open whatever it returns.

  /// Leaves the files as they are, place holders included.
  IoCode Close();
  /// Cuts the place holders off. Files without any run are erased. An analysis's files are only closed.
  IoCode EndAtLastRun();
  /// Renames the main files to NAME.das (counter n: NAME.dsn) and erases the companions.
  IoCode EndAsGrainFile();
  /// What a measurement's set needs to be opened again as it stood, after another set has taken its place for
  /// a while, as when the operator breaks off to analyse other data.
  struct MeasurementMark {
    std::string path;
    DataFileOptions options;
    bool adding_to_file = false;
    bool subtracted_data_present = false;
    records::CurveRecord curve;
    records::AliquotRecord aliquot;
  };
  /// Empty unless measuring.
  [[nodiscard]] std::optional<MeasurementMark> MarkMeasurement() const;
  /// Opens a marked measurement again, to add to it where its data end, with the header of its next run as it
  /// was marked. The place holders that closing left are its room still.
  [[nodiscard]] std::optional<FileFault> ResumeMeasurement(const MeasurementMark& mark);

  /// Closes and erases the files of every counter, one after the other, and returns the failure of each
  /// close or erase that failed, in that order.
  std::vector<IoCode> DestroyFiles();
  /// As DestroyFiles, for a caller that needs only the first failure.
  IoCode Destroy();

  [[nodiscard]] bool is_open() const { return !counters_.empty(); }
  [[nodiscard]] DataKind kind() const { return kind_; }
  [[nodiscard]] int counters() const { return static_cast<int>(counters_.size()); }
  /// Counter 0's files, as they were named when opened. The names outlast closing.
  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] const std::string& companion_path() const { return companion_path_; }
  /// Such as "DUNE.DAT".
  [[nodiscard]] std::string name() const;

  /// Opened by Create or OpenForAdding.
  [[nodiscard]] bool measuring() const { return measuring_; }
  /// The file was there before this measurement.
  [[nodiscard]] bool adding_to_file() const { return adding_to_file_; }
  /// The companion was not found on opening. If has_companion() it has been made anew.
  [[nodiscard]] bool companion_missing() const { return companion_missing_; }
  [[nodiscard]] bool has_companion() const;
  /// More runs follow the 400 that the table holds. They are neither shown nor touched.
  [[nodiscard]] bool oversized() const { return oversized_; }

  /// A read or write has failed since the set was opened.
  [[nodiscard]] bool io_failed() const { return io_failed_; }
  void set_io_failed(bool failed) { io_failed_ = failed; }

  /// Empty while no set is open.
  [[nodiscard]] records::RunTable& runs() { return runs_; }
  [[nodiscard]] const records::RunTable& runs() const { return runs_; }

  /// Empty until RebuildAliquotTable.
  [[nodiscard]] AliquotTable& aliquots() { return aliquots_; }
  [[nodiscard]] const AliquotTable& aliquots() const { return aliquots_; }
  /// Reads the runs again, disk by disk. Every entry ends up selected.
  IoCode RebuildAliquotTable();

  /// Whether there is more to analyse than raw curves. It follows the first companion record by itself.
  [[nodiscard]] bool subtracted_data_present() const { return subtracted_data_present_; }
  void set_subtracted_data_present(bool present) { subtracted_data_present_ = present; }

  /// The header that the next run starts from: dose rates, units, irradiation date, disk. It outlasts the
  /// files. OpenForAdding and RemoveLastRun load the last run into it, and the set keeps its run number at
  /// that of the next run. Reading, and opening for analysis, leave it alone.
  [[nodiscard]] records::CurveRecord& current_curve() { return current_curve_; }
  [[nodiscard]] const records::CurveRecord& current_curve() const { return current_curve_; }
  [[nodiscard]] records::AliquotRecord& current_aliquot() { return current_aliquot_; }
  [[nodiscard]] const records::AliquotRecord& current_aliquot() const { return current_aliquot_; }

  // Reading, by the run's index in runs(). A run that is not there, or a record of the other kind, is an
  // error. A background run, and a run whose companion record is missing, have subtracted data of zeros.

  IoResult<records::CurveRecord> ReadCurve(int run, int counter = 0) const;
  IoResult<records::SubtractedRecord> ReadSubtracted(int run, int counter = 0) const;
  IoResult<records::AliquotRecord> ReadAliquot(int run, int counter = 0) const;
  IoResult<records::AliquotSubRecord> ReadAliquotSub(int run, int counter = 0) const;

  /// Stores a measurement's subtracted data. For counter 0 the run's entry takes its length, factor, shift
  /// and peak from them. A background run is an error. Call Sync after the last of a series.
  IoCode WriteSubtracted(int run, const records::SubtractedRecord& record, int counter = 0);
  IoCode WriteSubtracted(int run, const records::AliquotSubRecord& record, int counter = 0);
  /// Returns when everything written is on the disk.
  IoCode Sync();

  /// Replaces counter 0's record of a run and rebuilds its entry. When that turns a background into a
  /// measurement or the reverse, the later runs' companion records move along, so that each run keeps its
  /// own.
  IoCode RewriteCurve(int run, const records::CurveRecord& record);

  /// Writes the next run, one record for each counter, under the current run number, and returns when it is
  /// on the disk. If counter 0's record was written the run is entered in runs(), even though another's
  /// failed. A full table is a write error.
  IoCode AppendRun(std::span<const records::CurveRecord> by_counter);
  IoCode AppendRun(std::span<const records::AliquotRecord> by_counter);
  IoCode AppendRun(const records::CurveRecord& record) { return AppendRun(std::span(&record, 1)); }
  IoCode AppendRun(const records::AliquotRecord& record) { return AppendRun(std::span(&record, 1)); }

  /// The two halves of AppendRun, for single grains: there a run is many records with one run number and one
  /// entry. Such a file cannot be read back by run.
  IoCode AppendGrain(std::span<const records::CurveRecord> by_counter);
  void EnterRun(const records::CurveRecord& record);

  /// Notes in the place of the next run what treatment an aliquot has had towards it. The note is no run, but
  /// it outlasts Reserve, closing, and the ending of a file that has runs; the next run replaces it.
  IoCode WriteProvisional(records::AliquotRecord record);
  [[nodiscard]] std::optional<records::AliquotRecord> ReadProvisional() const;

  /// Turns the last run back into a place holder, which the next run replaces.
  IoCode RemoveLastRun();

 private:
  struct CounterFiles {
    RecordFile main;
    RecordFile companion;
  };

  enum class Purpose { kAnalysis, kAdding };

  /// Names the files of a new set, none of which is open yet.
  void Begin(const std::string& path, const DataFileOptions& options);
  std::optional<FileFault> Open(Purpose purpose, const std::function<void(int run)>& on_run = {},
                                const std::function<void()>& on_opened = {});
  std::optional<FileFault> OpenMainFile(RecordFile& file, Purpose purpose);
  template <typename Record>
  std::optional<FileFault> Scan(Purpose purpose, Record& current, const std::function<void(int run)>& on_run);
  std::optional<FileFault> OpenCompanions(Purpose purpose);
  std::optional<FileFault> ReserveFor(CounterFiles& files, int count);
  [[nodiscard]] std::vector<std::uint8_t> PlaceHolder() const;
  /// The runs, and a provisional record behind them.
  [[nodiscard]] int RecordsInUse() const { return next_record_ + (ReadProvisional() ? 1 : 0); }

  IoCode GetLengthsAndPeaks();
  IoCode TakeInCurve(int run);
  IoCode TakeInSignal(int run);
  void NoteSubtracted(int run, const records::SubtractedRecord& record);
  void NoteSubtracted(int run, const records::AliquotSubRecord& record);
  IoCode InsertCompanionRecord(int number);
  IoCode DeleteCompanionRecord(int number);

  [[nodiscard]] IoCode Check(DataKind kind, int run, int counter) const;
  /// Passes the code on, and remembers a failure.
  IoCode Noted(IoCode code) const;
  template <typename Record>
  IoResult<Record> ReadMain(int run, int counter) const;
  template <typename Record>
  IoResult<Record> ReadCompanion(int run, int counter) const;
  template <typename Record>
  IoCode WriteCompanion(int run, const Record& record, int counter);
  template <typename Record>
  IoCode WriteNext(std::span<const Record> by_counter, int run_number);
  template <typename Record>
  IoCode Append(std::span<const Record> by_counter, Record& current);
  template <typename Record>
  IoCode StepBack(Record& current);

  platform::FileSystem* files_;
  std::vector<CounterFiles> counters_;
  DataKind kind_ = DataKind::kCurves;
  bool greek_letters_ = false;
  std::string path_;
  std::string companion_path_;
  int next_record_ = 0;  ///< The number of runs, unless single grains are being written.
  bool measuring_ = false;
  bool adding_to_file_ = false;
  bool companion_missing_ = false;
  bool oversized_ = false;
  bool subtracted_data_present_ = false;
  mutable bool io_failed_ = false;
  records::RunTable runs_;
  AliquotTable aliquots_;
  records::CurveRecord current_curve_;
  records::AliquotRecord current_aliquot_;
};

}  // namespace ostrabel::files
