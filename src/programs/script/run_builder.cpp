/*
 * The commands of a disk are cut into runs, each ending with a measurement, and one RunBuilder
 * turns each run into a batch record. Commands are applied in script order, so the measurement
 * comes last and sees the irradiation, preheat and bleach flags set before it. DiskHistory carries
 * heating and bleaching from run to run of the same disk, while RunContext carries the answer
 * "ignore all" across disks. Arguments that cannot be recorded are rejected; a mismatch with the
 * reader's equipment only warns, and the operator may go on.
 */
#include "programs/script/run_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "programs/batch/run_settings.h"
#include "programs/script/command_arguments.h"
#include "records/numbers.h"
#include "records/ramp_dividers.h"
#include "records/sources.h"
#include "records/text.h"

namespace ostrabel::programs {
namespace {

using records::BatchRecord;

/// Heating beyond this empties the traps that hold the natural dose.
constexpr int kNaturalSurvives = 300;
/// By irradiator number plus position.
constexpr std::string_view kIrradiationTypes = "ABGLHX";
// The index of 'X' in kIrradiationTypes, reached with position 0.
constexpr int kTopIrradiator = 5;
constexpr int kLargestByte = 255;

/// What a disk carries from one run to the next.
struct DiskHistory {
  // Once set it stays set for the disk, so no later run counts as natural.
  bool heated = false;
  // A bleach sets it, and so does a shine outside a test dose that has a gap or a bleach in its
  // run. The next irradiated shine that is no test dose uses it up.
  bool bleach_pending = false;
  double bleach_time = 0;  ///< Minutes.
};

/// The commands up to and including the next measurement, or else all that are left. What is left after the
/// last measurement is a run only when it treats the sample: a modifier on its own or a line of blanks does
/// nothing, and a run of it would be measured as a glow to 0 C and subtracted from the glow before it.
std::span<const Command> TakeRun(std::span<const Command>& commands) {
  // The caller's span is shortened by what is taken, and an empty result ends the caller's loop.
  const auto measurement = std::ranges::find_if(commands, &Command::measures);
  if (measurement == commands.end() && std::ranges::none_of(commands, [](const Command& command) {
        return command.operation != Operation::kNothing;
      })) {
    commands = {};
    return {};
  }
  // The measuring command itself belongs to the run: with the measurement at index 2 of 5
  // commands, 3 are taken and 2 remain.
  const auto run = commands.first(measurement - commands.begin() + (measurement != commands.end() ? 1 : 0));
  commands = commands.subspan(run.size());
  return run;
}

/// Builds one run.
class RunBuilder {
 public:
  RunBuilder(const Disk& disk, DiskHistory& history, RunContext& context)
      : disk_(disk), history_(history), context_(context), parameters_(context.parameters) {}

  DiskRun BuildRunRecord(std::span<const Command> commands) && {
    record_.position = disk_.position;
    record_.remark = fmt::format("disk#{}", disk_.number);
    for (const Command& command : commands) {
      // The modifiers are gathered before the command is applied, so a NORM or BGD on the
      // measurement, or on a treatment before it, already holds when the measurement is marked.
      record_.normalization |= command.HasModifier("NORM");
      background_ |= command.HasModifier("BGD");
      Apply(command.operation, CommandArguments(command, disk_.number, context_.values));
    }
    return {
        .record = std::move(record_), .sar_windows = sar_windows_, .ramped_shine_time = ramped_shine_time_};
  }

 private:
  void Apply(Operation operation, const CommandArguments& arguments) {
    switch (operation) {
      case Operation::kNothing:
        return;
      case Operation::kIrrad:
        return Irradiate(arguments);
      case Operation::kPreheat:
        return Preheat(arguments);
      case Operation::kBleach:
        return Bleach(arguments);
      case Operation::kTl:
        return Glow(arguments);
      case Operation::kTlBackground:
        return BackgroundGlow(arguments);
      case Operation::kOsl:
        return Shine(arguments);
      case Operation::kMosl:
        return RampedShine(arguments);
    }
  }

  void Warn(const std::string& text) {
    // The flag sits in the shared context, so one "ignore all" silences the warnings for the disks
    // that follow as well.
    if (context_.ignore_all_warnings) return;
    const WarningAnswer answer = context_.asked.warn(text, true);
    if (answer == WarningAnswer::kAbort) throw ScriptError{ScriptError::Kind::kAborted, text};
    context_.ignore_all_warnings = answer == WarningAnswer::kIgnoreAll;
  }

  void WarnUnless(bool in_profile, std::string_view what, int number) {
    if (!in_profile) Warn(fmt::format("{} {} not in current profile!", what, number));
  }

  void Irradiate(const CommandArguments& arguments) {
    const std::string_view beta_positions = records::BetaPositionsOf(parameters_.irradiator_type);
    const int irradiator = arguments.Whole(0, "irradiator");
    // The elevator and top sources count as present only if the reader's irradiator type lists
    // their letter; lower numbers pass without that check.
    const bool elevator = irradiator == kElevatorIrradiator && records::Contains(beta_positions, 'L');
    const bool top = irradiator == kTopIrradiator && records::Contains(beta_positions, 'X');
    WarnUnless((irradiator >= 0 && irradiator < kElevatorIrradiator) || elevator || top, "Irradiator",
               irradiator);
    const int position = arguments.Whole(1, "position");
    WarnUnless(position == 0 || (position == 1 && elevator), "Irrad position", position);

    // Irradiator 0 at position 0 gives 'A', and 5 at position 0 gives 'X'. A sum outside the
    // string is rejected even if the warnings above were ignored.
    const int type = irradiator + position;
    if (type < 0 || type >= std::ssize(kIrradiationTypes)) arguments.Reject("There is no such source");
    record_.irradiation_date = context_.today;
    // The source must be set before the dose rate is tested and used as a divisor.
    SetSource(record_, parameters_, kIrradiationTypes[type]);
    // Written as a negated comparison so that a NaN rate is rejected too.
    if (!(record_.dose_rate > 0) || !std::isfinite(record_.dose_rate)) {
      arguments.Reject("The source has no dose rate");
    }
    const double dose = arguments.Real(3);
    // Time is dose over rate: a dose of 10 at a rate of 0.1 gives 100.
    record_.irradiation_time = records::Round(dose / record_.dose_rate);
    if (record_.irradiation_time > records::kMaxInt16)
      arguments.Reject("The irradiation time is above 32767");
    if (record_.irradiation_time < -records::kMaxInt16) {
      arguments.Reject("The irradiation time is below -32767");
    }
    // The source is timed in whole units: a dose shorter than half of one would not be given at all.
    if (dose > 0 && record_.irradiation_time == 0) arguments.Reject("The dose is too small for the source");
    irradiated_ = true;
  }

  void SetPreheat(char type, const CommandArguments& arguments) {
    record_.preheat_type = type;
    record_.preheat_temperature = arguments.Whole(1, "temperature", -records::kMaxInt16, kHighestTemperature);
    record_.preheat_time = arguments.Whole(2, "time");
  }

  void Preheat(const CommandArguments& arguments) {
    record_.ramp_rate = arguments.Whole(0, "rate", 0, kFastestRampRate);
    SetPreheat('W', arguments);
    // Exactly 300 still leaves the natural signal. A hotter preheat already denies it to the
    // measurement of this same run.
    history_.heated |= record_.preheat_temperature > kNaturalSurvives;
    preheated_ = true;
  }

  void Bleach(const CommandArguments& arguments) {
    const int device = arguments.Whole(0, "device");
    WarnUnless(device == 0, "Bleaching device", device);
    // True when no irradiation has come earlier in this run. A single-aliquot shine later in the
    // run may replace this and the bleach time.
    record_.bleach_before_irradiation = !irradiated_;
    record_.bleach_filter = "none";
    record_.bleach_time = arguments.Duration(3);
    history_.bleach_pending = true;
    bleached_ = true;
  }

  void MarkMeasurement() {
    record_.measurement = !background_;
    // The history must be read before the measurement's own heating is added: a first glow to 400
    // is natural, the one after it is not.
    record_.natural = !history_.heated && !record_.normalization;
  }

  void SetRamp(const CommandArguments& arguments, std::size_t maximum_index) {
    record_.ramp_rate = arguments.Whole(0, "rate", 1, kFastestRampRate);
    record_.max_temperature = arguments.Whole(maximum_index, "temperature", 0, kHighestTemperature);
    history_.heated |= record_.max_temperature > kNaturalSurvives;
  }

  void Glow(const CommandArguments& arguments) {
    // Without a preheat command the glow's own arguments 1 and 2 give the preheat; after one, they
    // are not read.
    if (!preheated_) SetPreheat('S', arguments);
    MarkMeasurement();
    // Comes after MarkMeasurement, since it may set the heated flag.
    SetRamp(arguments, 3);
  }

  void BackgroundGlow(const CommandArguments& arguments) {
    record_.preheat_type = 'S';
    record_.preheat_temperature = 0;
    record_.preheat_time = 0;
    // As in a glow, this precedes SetRamp, so that the run's own heating does not count against
    // it.
    record_.natural = !history_.heated;
    SetRamp(arguments, 1);
  }

  /// What both kinds of shine have in common. Returns the light source.
  int StartShine(const CommandArguments& arguments, int first_run_kind) {
    // A regeneration run carries the shine before it as its bleach: that is how the analysis knows it.
    if (!record_.normalization) {
      // The carried bleach is copied into the record before an irradiation in this run clears the
      // pending mark below.
      if (context_.single_aliquot) {
        record_.bleach_before_irradiation = history_.bleach_pending;
        record_.bleach_time = history_.bleach_time;
      }
      if (record_.irradiation_time > 0) history_.bleach_pending = false;
    }
    // The two kinds of shine have adjacent ranges of run kinds, and this width keeps a source
    // number from running into the other range.
    constexpr int kSourcesOfARunKind = records::kFirstRampedOslRunKind - records::kFirstOslRunKind;
    const int source = arguments.Whole(0, "light source", 0, kSourcesOfARunKind - 1);
    WarnUnless(source >= records::kLightSourceCount ||
                   records::LightSourceAvailable(parameters_.osl_block.attachments, source),
               "OSL device", source);
    record_.run_kind = first_run_kind + source;
    MarkMeasurement();
    if (!preheated_) record_.preheat_type = 'W';
    // A script gives the power as 2.55 steps of the byte per per cent, where the editors scale by 255 / 100.
    record_.power = records::Round(2.55 * std::clamp(arguments.Real(1), 0.0, 100.0));
    record_.time_bases.sample_temperature = std::clamp(records::Round(arguments.Real(2)), 0, kLargestByte);
    return source;
  }

  void CarryShineAsBleach(double seconds) {
    // Without a pending bleach the earlier time stays. A shine of 90 seconds is carried as 1.5
    // minutes.
    if (history_.bleach_pending) history_.bleach_time = seconds / 60;
  }

  void Shine(const CommandArguments& arguments) {
    // Must come first: it reads the history as earlier runs left it, before this shine changes it.
    StartShine(arguments, records::kFirstOslRunKind);
    const double signal = arguments.Duration(3);
    const double gap = arguments.Duration(4);
    const double background = arguments.Duration(5);
    const double total = signal + gap + background;
    const bool test_dose = record_.normalization;
    if ((bleached_ || gap > 0) && !test_dose) history_.bleach_pending = true;
    record_.short_shine =
        context_.single_aliquot && !test_dose && record_.measurement && gap + background == 0;
    // Comes after the pending mark is updated, so that this shine's own length is kept when it
    // counts as a bleach.
    CarryShineAsBleach(total);

    // The signal window starts at 0 and the background window after the gap: 10 s signal, 5 s gap
    // and 20 s background give 0 to 10 and 15 to 35.
    const auto plan = records::PlanOslTimeBases({{0, signal}, {signal + gap, total}, total});
    // Without a background window the plan is never ok. Whole seconds serve then, as far as 99 points reach.
    const bool whole_seconds = !plan.ok && total >= 1 && total <= records::kLastPoint;
    record_.time_bases.points =
        whole_seconds ? records::TimeBasePoints{0, 0, records::Round(plan.windows.shine_time), 0}
                      : plan.points;
    // The planned points may fall short of the requested time by up to one interval of time base
    // 1.
    if (!whole_seconds && record_.time_bases.TotalSeconds() < total - records::kTimeBaseSeconds[1]) {
      arguments.Reject("The shine is too long for one curve");
    }
    sar_windows_ = plan.windows;
  }

  void RampedShine(const CommandArguments& arguments) {
    const int source = StartShine(arguments, records::kFirstRampedOslRunKind);
    if (parameters_.system_type != records::SystemType::kQX80) {
      Warn(fmt::format("OSL device {} not capable of MOSL!", source));
    }
    const double seconds = arguments.Duration(3);
    ramped_shine_time_ = seconds;
    CarryShineAsBleach(seconds);
    // The ramp is planned from the rounded byte, not from the script's figure: 33 per cent is
    // stored as 84, which is about 32.94 per cent.
    const auto ramp = records::FindRampDividers(record_.power / 2.55, seconds);
    if (!ramp || ramp->count < 1 || ramp->count > kLargestByte * kLargestByte || ramp->step > kLargestByte) {
      arguments.Reject("No ramp has this power and time");
    }
    // The curve keeps m points out of m times j raw ones, that is one for each j.
    SetPowerRamp(record_, {.raw_points = ramp->m * ramp->j,
                           .raw_point_ms = ramp->count,
                           .power_step = ramp->step,
                           .curve_points = ramp->m});
  }

  const Disk& disk_;
  DiskHistory& history_;
  RunContext& context_;
  const records::SystemParameters& parameters_;
  BatchRecord record_;
  std::optional<records::ShineWindows> sar_windows_;
  std::optional<double> ramped_shine_time_;
  bool background_ = false;
  bool irradiated_ = false;
  bool preheated_ = false;
  bool bleached_ = false;
};

/// A background stays with its measurement, and a single aliquot's shine with the TL reading before it.
bool BelongTogether(const BatchRecord& first, const BatchRecord& second, bool single_aliquot) {
  // The first case holds for multiple aliquots too; the second ties an OSL run to a preceding run
  // of another kind.
  return (first.measurement && !second.measurement) ||
         (single_aliquot && !IsOslRun(first) && IsOslRun(second));
}

}  // namespace

int CountRuns(const Disk& disk) {
  int runs = 0;
  // Cuts the commands with the same function as BuildDiskRuns, so the count agrees with the number
  // of runs built there.
  for (std::span<const Command> rest = disk.commands; !TakeRun(rest).empty();) ++runs;
  return runs;
}

std::vector<DiskRun> BuildDiskRuns(const Disk& disk, RunContext& context) {
  std::vector<DiskRun> runs;
  // One history for each disk; the builder below is new for each run, so its flags start out
  // false.
  DiskHistory history;
  std::span<const Command> rest = disk.commands;
  for (auto commands = TakeRun(rest); !commands.empty(); commands = TakeRun(rest)) {
    DiskRun run = RunBuilder(disk, history, context).BuildRunRecord(commands);
    // The first run of a disk, and a last run that only treats the sample, are not tied to the run
    // before.
    run.follows_at_once = !runs.empty() && commands.back().measures() &&
                          BelongTogether(runs.back().record, run.record, context.single_aliquot);
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace ostrabel::programs
