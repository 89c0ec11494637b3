#include "programs/script/compiler.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <span>

#include "programs/batch/batch_table.h"
#include "programs/batch/data_file_record.h"
#include "programs/script/disk_positions.h"
#include "programs/script/run_builder.h"
#include "programs/script/script_parser.h"
#include "records/file_names.h"
#include "records/text.h"

namespace ostrabel::programs {
namespace {

using records::BatchRecord;

/// The disks that have runs, by the number of their batch.
using Batches = std::map<int, std::vector<const Disk*>>;

BatchRecord MarkedRecord(std::string remark) { return {.preheat_type = ' ', .remark = std::move(remark)}; }

BatchRecord DataFileRecord(std::string_view directory, std::string_view open_file_name) {
  if (directory.starts_with(".\\")) directory.remove_prefix(2);
  // A name with an extension is cut to its name alone; one without keeps the directories it goes down into.
  const std::string name = records::Contains(open_file_name, '.') ? records::GetNamePart(open_file_name)
                                                                  : std::string(open_file_name);
  const auto remark = MakeDataFileRemark(directory, name);
  if (!remark) Refuse(fmt::format("{}: OPEN \"{}\"", DataFileRemarkProblem(directory, name), open_file_name));
  return MarkedRecord(*remark);
}

BatchRecord PauseRecord(int batch, const Placement& placement, int disk_count) {
  const int first = batch * placement.batch_size;
  const int end = first + placement.batch_size;
  return MarkedRecord(fmt::format("{}{}{} {} {}-{}", records::kPauseMark, records::kLoadBatchRequest,
                                  batch + 1, placement.from_list ? "positions" : "disks", first,
                                  (placement.from_list ? end : std::min(end, disk_count)) - 1));
}

/// Listed positions may leave loads empty; each of them is still loaded, and so has its pause.
int LastBatch(std::span<const Disk> disks, const Placement& placement) {
  if (!placement.from_list) {
    return (static_cast<int>(disks.size()) + placement.batch_size - 1) / placement.batch_size - 1;
  }
  return std::ranges::max(disks, {}, &Disk::batch).batch;
}

/// Refuses a program that the table would cut short, before the operator is troubled with its warnings.
Batches GroupIntoBatches(std::span<const Disk> disks, int records_before, int last_batch) {
  Batches batches;
  int steps = records_before + last_batch + 1;
  for (const Disk& disk : disks) {
    const int runs = CountRuns(disk);
    if (runs > 0) batches[disk.batch].push_back(&disk);
    steps += runs;
  }
  if (const std::string problem = ProgramSizeProblem(steps); !problem.empty()) Refuse(problem);
  return batches;
}

/// What the run leaves of the SAR windows and shine time, which are the parameters' until a shine sets them.
void FollowShine(const DiskRun& run, const records::SystemParameters& p,
                 std::optional<records::ShineWindows>& windows) {
  if (run.sar_windows) windows = run.sar_windows;
  if (!run.ramped_shine_time) return;
  if (!windows)
    windows = records::ShineWindows{p.sar_luminescence_window, p.sar_background_window, p.sar_shine_time};
  windows->shine_time = *run.ramped_shine_time;
}

/// Each disk has its turn, again and again: all its runs in disk mode, and else one. A disk's runs are made
/// at its first turn, so that an Abort in a warning leaves the runs before it in the program.
void AppendRuns(std::span<const Disk* const> disks, RunContext& context, Compilation& result) {
  struct Turn {
    const Disk* disk;
    std::optional<std::vector<DiskRun>> runs;
  };
  std::deque<Turn> waiting;
  for (const Disk* disk : disks) waiting.push_back({disk, std::nullopt});
  for (; !waiting.empty(); waiting.pop_front()) {
    Turn& turn = waiting.front();
    if (!turn.runs) turn.runs = BuildDiskRuns(*turn.disk, context);
    std::vector<DiskRun>& runs = *turn.runs;
    if (runs.empty()) continue;
    auto run = runs.begin();
    do {
      result.records.push_back(std::move(run->record));
      FollowShine(*run, context.parameters, result.sar_windows);
      ++run;
    } while (run != runs.end() && (result.options.disk_mode || run->follows_at_once));
    runs.erase(runs.begin(), run);
    if (!runs.empty()) waiting.push_back(std::move(turn));
  }
}

void MakeBatch(std::span<const Disk> disks, const Placement& placement, RunContext& context,
               std::uint32_t random_seed, Compilation& result) {
  const ScriptOptions& options = result.options;
  if (!options.open_file_name.empty()) {
    result.records.push_back(DataFileRecord(context.parameters.data_directory, options.open_file_name));
  }
  const bool shuffled =
      options.sort_mode == SortMode::kRandom && !options.single_aliquot && !placement.from_list;
  std::mt19937 random(random_seed);
  const int last_batch = disks.empty() ? -1 : LastBatch(disks, placement);
  Batches batches = GroupIntoBatches(disks, static_cast<int>(result.records.size()), last_batch);
  for (int number = 0; number <= last_batch; ++number) {
    result.records.push_back(PauseRecord(number, placement, static_cast<int>(disks.size())));
    std::vector<const Disk*>& batch = batches[number];
    if (shuffled) std::ranges::shuffle(batch, random);
    AppendRuns(batch, context, result);
  }
}

/// The last record has no say, so that a final long shine does not spoil an additive program.
DetectedMethod DetectMethod(std::span<const BatchRecord> program, bool single_aliquot) {
  if (!single_aliquot) return DetectedMethod::kMultipleAliquot;
  bool short_shines = false;
  bool long_shines = false;
  for (std::size_t slot = 0; slot + 1 < program.size(); ++slot) {
    const BatchRecord& run = program[slot];
    if (run.measurement && !run.normalization) (run.short_shine ? short_shines : long_shines) = true;
  }
  if (!short_shines) return DetectedMethod::kSar;
  return long_shines ? DetectedMethod::kUnknown : DetectedMethod::kSaa;
}

}  // namespace

Compilation CompileScript(std::string_view text, const records::SystemParameters& parameters,
                          records::PackedDate today, const ScriptOperator& asked, std::uint32_t random_seed) {
  if (text.size() > kLongestScript || records::Contains(text, '\0')) return {.error = UnreadableScript()};
  Compilation result;
  try {
    ScriptValues values(asked);
    WorkBudget budget;
    const Script script = ParseMethod(text, values, budget);
    result.options = script.options;
    std::vector<Disk> disks = MakeDisks(script.loops, values, budget);
    const Placement placement =
        AssignDiskPositions(disks, script.options, parameters.system_type, values, asked);
    result.disk_listing = DiskListing(disks);
    result.sort_listing = placement.sort_listing;
    RunContext context{parameters, today, script.options.single_aliquot, values, asked};
    MakeBatch(disks, placement, context, random_seed, result);
    result.method = DetectMethod(result.records, script.options.single_aliquot);
  } catch (const ScriptError& error) {
    result.error = error;
    if (error.kind != ScriptError::Kind::kAborted) result.records.clear();
    result.sar_windows.reset();
  }
  return result;
}

std::string_view DetectedMethodText(DetectedMethod method, bool single_grain) {
  switch (method) {
    case DetectedMethod::kMultipleAliquot:
      return "multiple alqt";
    case DetectedMethod::kSar:
      return single_grain ? "SAR/sngl grain" : "SAR";
    case DetectedMethod::kSaa:
      return "SAA";
    case DetectedMethod::kUnknown:
      break;
  }
  return "unknown";
}

}  // namespace ostrabel::programs
