// A data file with its companion, .DAT and .SUB or .SAD and .SAB, opened for analysis and for adding.
//
// The input is the main file, followed by kCompanionMark and the companion if there is to be one.
#include "support/data_files.h"

#include <algorithm>
#include <cmath>

#include "files/data/data_file_set.h"
#include "files/data/record_format.h"
#include "fuzz/target.h"
#include "processing/aliquots/aliquot_signals.h"
#include "processing/growth/possible_analyses.h"
#include "records/file_names.h"

namespace ostrabel::fuzz {
namespace {

using files::DataFileSet;
using files::RecordFormat;
using records::AliquotRecord;
using records::CurveRecord;

// The first occurrence divides the input, so the main file cannot contain these characters itself.
constexpr std::string_view kCompanionMark = "<COMPANION>";

template <typename Record>
class FilePair {
 public:
  static constexpr files::DataKind kKind = RecordFormat<Record>::kKind;

  // For "ab<COMPANION>cd" the main file gets "ab" and the companion "cd". Without the mark, find()
  // gives npos, so substr() takes the whole input and no companion is written. An input that ends
  // with the mark asks for an empty companion, which is not the same as none. The default gives
  // the seeds an empty main file to write over.
  explicit FilePair(std::string_view input = {}) {
    const std::size_t mark = input.find(kCompanionMark);
    pc.WriteFile(path, input.substr(0, mark));
    if (mark != std::string_view::npos) pc.WriteFile(companion_, input.substr(mark + kCompanionMark.size()));
  }

  [[nodiscard]] std::string Main() const { return pc.ReadText(path); }
  /// In the form of the input.
  [[nodiscard]] std::string Both() const {
    // The exact reverse of the constructor, so that a pair nobody has changed compares equal to
    // its input.
    return pc.Exists(companion_) ? Main().append(kCompanionMark) + pc.ReadText(companion_) : Main();
  }

  test::TestPc pc;
  const std::string path = std::string("A").append(DataExtension(kKind));

 private:
  // Made from path and therefore declared after it, because members are initialised in the order
  // of their declaration.
  const std::string companion_ = records::CompanionFileName(path, false);
};

bool AllFinite(std::initializer_list<double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

void CheckTables(DataFileSet& data) {
  for (const records::RunEntry& run : data.runs()) {
    Check(run.point_count <= records::kLastPoint && run.subtracted_length >= 0 &&
              run.subtracted_length <= records::kLastPoint,
          "a run's lengths fit a curve");
    Check(AllFinite({run.dose, run.norm_factor, run.shift, run.peak_height}), "the run table is finite");
  }
  // CheckGrowthGroups() and CheckSarPoints() work from the aliquot table too, so Analyse() calls
  // this function before them.
  Check(!Failed(data.RebuildAliquotTable()), "the runs of an open file can be read");
  for (const files::AliquotEntry& entry : data.aliquots().entries) {
    for (const files::AliquotRun& run : entry.group.runs) {
      // The record number is an index into the run table, which makes the two tables comparable.
      Check(data.runs()[run.record_number].disk == entry.disk(), "a run is listed under its own disk");
      Check(AllFinite({run.dose, run.signal, entry.group.dose}), "the aliquot table is finite");
    }
  }
}

void CheckGrowthGroups(const DataFileSet& data) {
  using processing::GrowthGrid;
  const bool curves = data.kind() == files::DataKind::kCurves;
  processing::DataBuffer buffer(data.runs().HasOsl() ? GrowthGrid::Channels() : GrowthGrid::Temperatures());
  // The buffer is filled for curve files alone. For aliquot files the condition is false from the
  // start and the buffer stays as it was made.
  for (int run = 0; curves && run < data.runs().size(); ++run) {
    buffer.Store(run, *data.ReadSubtracted(run), data.runs()[run].subtracted_length);
  }
  const processing::GrowthSource source{
      curves ? files::AliquotMode::kMultiple : files::AliquotMode::kSingleAdditive, data.runs(),
      data.aliquots(), buffer};
  // The search has to finish without an exception; what it finds does not matter here.
  static_cast<void>(FindPossibleAnalyses(source));
  const records::RunCategorySet wanted =
      curves ? records::RunCategorySet{records::RunCategory::kNatural} : processing::kDosedDisks;
  const processing::GrowthGroups groups = SelectGrowthData(source, {.range_high = 3}, wanted, {}, false);
  for (const processing::GrowthMember& member : groups.group1.members) {
    Check(AllFinite({member.dose, member.intensity}), "the points of a growth curve are finite");
  }
}

void CheckSarPoints(const DataFileSet& data) {
  processing::ComputationChannels channels;
  SetComputationChannels(data, {}, channels);
  for (int disk = 0; disk < data.aliquots().size(); ++disk) {
    // The channels set above decide what is read for each disk, so they must be set before this
    // loop.
    processing::AliquotSignals signals = *ReadAliquotSignals(data, disk, channels, false);
    // Works on the signals in place, so the loop below sees the normalized points.
    NormalizeSarPoints(signals);
    for (const fitting::GrowthPoint& point : signals.points) {
      Check(AllFinite({point.dose, point.signal, point.error}), "the points of a SAR curve are finite");
    }
  }
}

/// Only a last point out of range, in the first two bytes, may be put right.
template <typename Record>
void CheckCarriedBytes(std::string_view stored) {
  // Expects one whole record. What follows the header is not compared.
  const Record record = RecordFormat<Record>::Decode(platform::BytesOf(stored));
  const std::string rewritten = TextOf(RecordFormat<Record>::Encode(record));
  Check(rewritten.substr(2, Record::kHeaderSize - 2) == stored.substr(2, Record::kHeaderSize - 2),
        "a rewritten record keeps the bytes of its header");
}

template <typename Record>
void Analyse(std::string_view input) {
  FilePair<Record> pair(input);
  // Taken before the files are opened, since both the header check and the last check need the raw
  // data as it came in.
  const std::string before = pair.Main();
  DataFileSet data(pair.pc.machine().files());
  // A true result means that the files were refused. Then the set must be closed, and both files
  // must still equal the input byte for byte.
  if (data.OpenForAnalysis(pair.path, {.kind = pair.kKind})) {
    return Check(!data.is_open() && pair.Both() == input, "files refused for analysis are left as they were");
  }
  // CheckTables() comes first: it fails an input whose runs cannot be read, and the next two
  // checks use what they read without testing it.
  CheckTables(data);
  CheckGrowthGroups(data);
  if (data.kind() == files::DataKind::kCurves) CheckSarPoints(data);
  for (int run = 0; run < data.runs().size(); ++run) {
    // Records have a fixed size and no file header before them, so run 2 starts at 2 * kSize.
    CheckCarriedBytes<Record>(before.substr(run * Record::kSize, Record::kSize));
  }
  // The whole main file is compared, including whatever follows its last run.
  Check(!Failed(data.EndAtLastRun()) && pair.Main() == before, "an analysis leaves the raw data alone");
}

template <typename Record>
void Add(std::string_view input) {
  // A new pair written from the input, so nothing that Analyse() did to its own files carries
  // over.
  FilePair<Record> pair(input);
  DataFileSet data(pair.pc.machine().files());
  if (data.OpenForAdding(pair.path, {.kind = pair.kKind})) {
    return Check(!data.is_open() && pair.Both() == input, "files refused for adding are left as they were");
  }
  // A full run table has no place for the run to be added, so there is nothing to check.
  if (data.runs().full()) return;
  const int runs = data.runs().size();
  // The steps depend on this order, and && stops at the first that fails. Two places are reserved
  // for one run: a file of 3 runs reserves 5, yet must show 4 when it is opened again, so the
  // spare place may not count as a run.
  Check(!data.Reserve(runs + 2) && !Failed(data.AppendRun(Record{})) && !Failed(data.EndAtLastRun()),
        "a file that opened takes another run");
  // The comparison is with the input itself, so the earlier runs must stay the same to the byte.
  Check(pair.Main().starts_with(input.substr(0, runs * Record::kSize)), "adding keeps the earlier runs");
  Check(!data.OpenForAdding(pair.path, {.kind = pair.kKind}) && data.runs().size() == runs + 1,
        "the added run is found again");
}

template <typename Record>
void Run(std::string_view input) {
  Analyse<Record>(input);
  Add<Record>(input);
}

Seeds CurveSeeds() {
  using test::Glow;
  // Point 0 has 100 counts and point 10 has 200.
  const auto rising = [](int point) { return 100.0 + 10 * point; };
  const auto shine = [] {
    return test::Shine(2, {0, 2, 2, 0}).Regenerative().Channels({1236, 569, 341, 65});
  };
  const std::vector<test::CurveRun> files[] = {
      {Glow(1).Natural().Beta(50).Bleached(30, true).Points(rising).Subtracted({-1, 0, 0}, rising),
       Glow(1).Background()},
      {shine().Natural().Subtracted({-1, 1200, 530}), shine().Beta(10).BackgroundRate(40)},
      {shine()}};
  Seeds seeds;
  for (const auto& runs : files) {
    FilePair<CurveRecord> pair;
    // Of the three files, the one with a single run also gets a place holder.
    WriteDataFile(pair.pc, pair.path, runs, {.place_holders = runs.size() == 1 ? 1 : 0});
    // Each file is a seed twice, with its companion and without, which makes six seeds in all.
    seeds.insert(seeds.end(), {pair.Both(), pair.Main()});
  }
  return seeds;
}

Seeds AliquotSeeds() {
  using test::ShortShine;
  FilePair<AliquotRecord> pair;
  WriteAliquotFile(pair.pc, pair.path,
                   {ShortShine(1, 900).Natural().Subtracted(880), ShortShine(0, 700).Natural(),
                    ShortShine(1, 1500).Beta(40).Preheat(220, 10), ShortShine(1, 20).Background()},
                   {.place_holders = 1});
  return {pair.Both(), pair.Main()};
}

}  // namespace

// Both targets share Run(). The record type decides the extension, the record size and the checks
// that apply.
const Target kCurveFile = {"curve_file", Run<CurveRecord>, CurveSeeds};
const Target kAliquotFile = {"aliquot_file", Run<AliquotRecord>, AliquotSeeds};

}  // namespace ostrabel::fuzz
