#include "programs/automatic/auto_program.h"

#include <span>
#include <utility>

#include "programs/batch/batch_table.h"
#include "programs/batch/data_file_record.h"
#include "programs/batch/run_settings.h"
#include "records/file_names.h"
#include "records/text.h"

namespace ostrabel::programs {
namespace {

using records::BatchRecord;
using records::SystemParameters;

struct MarkedDisk {
  int position = 0;
  bool dosed = false;
};

std::vector<MarkedDisk> MarkedDisks(const AutoProgramSettings& settings, records::SystemType type) {
  std::vector<MarkedDisk> disks;
  for (int position = 0; position <= records::HighestListedPosition(type); ++position) {
    const int mark = settings.auto_position_marks[position];
    if (mark != 0 && records::IsValidPosition(type, position))
      disks.push_back({position, mark == kDosedDiskMark});
  }
  return disks;
}

/// A natural shine with the block's settings, as yet without a source.
BatchRecord NaturalShine(const SystemParameters& parameters, const records::OslParameterBlock& block,
                         records::PackedDate today) {
  BatchRecord run{.ramp_rate = parameters.ramp_rate,
                  .preheat_time = block.preheat_time,
                  .preheat_temperature = block.preheat_temperature,
                  .measurement = true,
                  .natural = true,
                  .preheat_type = block.preheat_type,
                  .irradiation_date = today,
                  .bleach_filter = "none",
                  .irradiation_unit = parameters.beta_unit,
                  .remark = " "};
  // With the source's background rate from the block, as its panel shows it: take data takes it off every
  // shine of the run and stores it with the curve.
  SetShine(run, block);
  return run;
}

/// Puts the record that opens the data file, if one is named, in front of the runs.
AutoProgram Complete(std::vector<BatchRecord> runs, const SystemParameters& parameters,
                     std::string_view file_name, bool additive) {
  if (const std::string name = records::GetNamePart(records::Trimmed(file_name)); !name.empty()) {
    const auto remark = MakeDataFileRemark(parameters.data_directory, name);
    if (!remark) return {.problem = DataFileRemarkProblem(parameters.data_directory, name)};
    runs.insert(runs.begin(),
                {.position = -1, .measurement = additive, .short_shine = additive, .remark = *remark});
  }
  if (std::string problem = ProgramSizeProblem(std::ssize(runs)); !problem.empty())
    return {.problem = problem};
  return {.records = std::move(runs)};
}

/// Heated until nothing is left of the signal, and then counted for twenty seconds.
void MakeHeatedBackground(BatchRecord& run) {
  run.irradiation_time = 0;
  run.measurement = false;
  run.preheat_temperature = 500;
  run.preheat_time = 0;
  run.time_bases.points = {0, 0, 20, 0};
  run.time_bases.spare = 0;
}

class SarBuilder {
 public:
  SarBuilder(const AutoProgramSettings& settings, const SystemParameters& parameters,
             records::PackedDate today)
      : settings_(settings), parameters_(parameters), block_(parameters.sar_block), today_(today) {}

  /// Each step is made on all of these disks before the next step.
  void AddCycle(std::span<const MarkedDisk> disks) {
    for (const MarkedDisk& disk : disks) AddNatural(disk);
    for (const MarkedDisk& disk : disks) AddTest(disk, parameters_.test_dose);
    for (const int dose : settings_.auto_dose_list) {
      if (dose < 0) break;
      for (const MarkedDisk& disk : disks) AddRegeneration(disk, disk.dosed ? dose : 0);
      for (const MarkedDisk& disk : disks) AddTest(disk, disk.dosed ? parameters_.test_dose : 0);
    }
  }

  std::vector<BatchRecord> runs() && { return std::move(runs_); }

 private:
  BatchRecord Run(const MarkedDisk& disk, char source, int irradiation_time) const {
    BatchRecord run = NaturalShine(parameters_, block_, today_);
    run.position = disk.position;
    run.bleach_before_irradiation = true;
    run.irradiation_time = irradiation_time;
    SetSource(run, parameters_, source);
    return run;
  }

  void AddNatural(const MarkedDisk& disk) {
    // The natural shine must read the dose of the site alone: its glow only records the preheat, and the
    // disk gets its first test dose in the test step that follows.
    if (parameters_.test_dose_by_tl) {
      AddGlowAndShine(Run(disk, settings_.test_dose_position, 0));
    } else {
      runs_.push_back(
          Run(disk, parameters_.batch_data_mode ? block_.beta_position : settings_.test_dose_position, 0));
    }
  }

  void AddRegeneration(const MarkedDisk& disk, int dose) {
    // The analysis knows a regeneration run as a natural that the shine before it has bleached.
    BatchRecord run = Run(disk, block_.beta_position, dose);
    run.bleach_time = parameters_.sar_shine_time / 60;
    runs_.push_back(std::move(run));
  }

  void AddTest(const MarkedDisk& disk, int dose) {
    BatchRecord run = Run(disk, settings_.test_dose_position, dose);
    run.natural = false;
    run.normalization = true;
    run.preheat_time = block_.test_preheat_time;
    run.preheat_temperature = block_.test_preheat_temperature;
    if (parameters_.test_dose_by_tl) {
      AddGlowAndShine(std::move(run));
    } else {
      runs_.push_back(std::move(run));
    }
  }

  /// The preheat is recorded as a glow curve, so the shine after it only notes the dose and the heating.
  void AddGlowAndShine(BatchRecord shine) {
    BatchRecord glow = shine;
    glow.run_kind = records::kTlRunKind;
    glow.max_temperature = glow.preheat_temperature;
    glow.natural = false;
    glow.normalization = true;
    runs_.push_back(std::move(glow));
    for (int* given : {&shine.preheat_time, &shine.preheat_temperature, &shine.irradiation_time})
      *given = -*given;
    runs_.push_back(std::move(shine));
  }

  const AutoProgramSettings& settings_;
  const SystemParameters& parameters_;
  const records::OslParameterBlock& block_;
  records::PackedDate today_;
  std::vector<BatchRecord> runs_;
};

bool SarWindowsInOrder(const SystemParameters& parameters) {
  // The parameter file keeps these times in single precision.
  constexpr double kSlack = 0.001;
  const records::TimeWindow& signal = parameters.sar_luminescence_window;
  const records::TimeWindow& background = parameters.sar_background_window;
  return signal.end > signal.start && background.end > background.start &&
         parameters.sar_shine_time + kSlack >= background.end;
}

}  // namespace

AutoProgram BuildSaaProgram(const AutoProgramSettings& settings, const SystemParameters& parameters,
                            records::PackedDate today) {
  const std::vector<MarkedDisk> disks = MarkedDisks(settings, parameters.system_type);
  BatchRecord run = NaturalShine(parameters, parameters.saa_block, today);
  run.short_shine = true;
  run.irradiation_type = parameters.saa_block.beta_position;

  std::vector<BatchRecord> runs;
  for (const MarkedDisk& disk : disks) {
    run.position = disk.position;
    runs.push_back(run);
  }
  for (const int dose : settings.auto_dose_list) {
    for (const MarkedDisk& disk : disks) {
      run.position = disk.position;
      run.irradiation_time = disk.dosed ? dose : 0;
      if (disk.dosed) SetSource(run, parameters, run.irradiation_type);
      if (dose == records::kEntryH) MakeHeatedBackground(run);
      runs.push_back(run);
    }
  }
  return Complete(std::move(runs), parameters, settings.saa_file_id, true);
}

std::string SarDataFileName(const AutoProgramSettings& settings, std::string_view data_path) {
  // Opening a data file names the next program's file, as it names the file for everything else.
  if (settings.sar_data_file && settings.sar_data_file->over == data_path)
    return settings.sar_data_file->name;
  return data_path.empty() ? std::string(kUnnamedDataFile) : records::GetFilePart(data_path);
}

AutoProgram BuildSarProgram(const AutoProgramSettings& settings, std::string_view data_file_name,
                            const SystemParameters& parameters, records::PackedDate today) {
  if (!SarWindowsInOrder(parameters)) return {.problem = "The luminescence or background window is in error"};
  const std::vector<MarkedDisk> disks = MarkedDisks(settings, parameters.system_type);
  SarBuilder builder(settings, parameters, today);
  if (parameters.batch_data_mode) {
    builder.AddCycle(disks);
  } else {
    for (const MarkedDisk& disk : disks) builder.AddCycle({&disk, 1});
  }
  return Complete(std::move(builder).runs(), parameters, data_file_name, false);
}

}  // namespace ostrabel::programs
