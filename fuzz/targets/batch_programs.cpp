// The two sources of a batch program: a script, and a .PRG file.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "fuzz/target.h"
#include "programs/batch/data_file_record.h"
#include "programs/batch/program_file.h"
#include "programs/batch/run_settings.h"
#include "programs/editor/program_listing.h"
#include "programs/script/compiler.h"
#include "support/starter_lab.h"

namespace ostrabel::fuzz {
namespace {

using records::BatchRecord;
using Program = std::vector<BatchRecord>;

// Program file seeds are cut to this many steps. ProgramFileSeeds() first checks that a script
// gives so many, because first() must not ask for more than the span holds.
constexpr std::size_t kSeedSteps = 8;

const records::SystemParameters& StarterParameters() {
  static const records::SystemParameters parameters = test::StarterFile().Get(0).parameters;
  return parameters;
}

/// By an operator who answers every question and overrides every warning.
programs::Compilation Compile(std::string_view text, records::SystemType type) {
  // A copy, so that setting the system type leaves the shared starter parameters as they are.
  records::SystemParameters parameters = StarterParameters();
  parameters.system_type = type;
  // Fixed answers make an input take the same path each time it is run. In UnusualScript() the
  // question for A gets 7.5.
  const programs::ScriptOperator willing{.ask_value = [](auto, auto) { return 7.5; },
                                         .warn = [](auto, auto) { return programs::WarningAnswer::kIgnore; }};
  return programs::CompileScript(text, parameters, records::PackDate(2026, 3, 14), willing);
}

void CheckSaving(const Program& program) {
  Check(programs::DecodeProgramFile(programs::EncodeProgramFile(program)) == program,
        "a saved program loads as it was");
}

// Steps that neither name a data file nor are runs pass without a check.
void CheckStep(const BatchRecord& step, records::SystemType type) {
  if (IsDataFileRecord(step))
    Check(programs::ParseDataFileRemark(step.remark).has_value(), "OPEN names a file");
  if (!IsRunRecord(step)) return;
  Check(IsValidPosition(type, step.position), "a run's position is on the carousel");
  // The preheat temperature counts by its size, so a negative one is held to the same limit as a
  // positive one.
  Check(std::max(std::abs(step.preheat_temperature), step.max_temperature) <= programs::kHighestTemperature &&
            step.ramp_rate >= 0 && step.ramp_rate <= programs::kFastestRampRate,
        "a run keeps within the heater's limits");
  if (IsOslRun(step) && !IsRampedOslRun(step)) {
    // Equal counts mean that clamping had nothing to cut off.
    Check(step.time_bases.points == step.time_bases.ClampedPoints(), "a shine fits one curve");
  }
}

void RunScript(std::string_view text) {
  using enum records::SystemType;
  // The length picks the system, so the input remains pure script text: 300 bytes give kQX50, 301
  // give kQX55 and 302 give kQX80.
  const records::SystemType type = std::array{kQX50, kQX55, kQX80}[text.size() % 3];
  const programs::Compilation result = Compile(text, type);
  // After an error the records must be empty, so the checks below then see an empty program, which
  // has to survive saving too.
  Check(!result.error || result.records.empty(), "a script with an error gives no program");
  for (const BatchRecord& step : result.records) CheckStep(step, type);
  CheckSaving(result.records);
}

/// What the starter lab's scripts do not use.
std::string UnusualScript(std::string_view declaration, std::string_view option) {
  // The declaration goes into the GLOBAL block and the option follows BATCH_MODE. The text is a
  // format string, so a brace that belongs to the script would have to be doubled.
  return fmt::format(R"(METHOD TEMPLATE "x"
GLOBAL
A = ?
B = 2*A
LIST D = 1#9 B#13
{}
END GLOBAL
METHOD
BATCH_MODE
{}
LOOP DISKS #2
NORM TL(5,160,10,450,0,0)
BGD OSL(8,50,125,1,0,0)
END LOOP
LOOP D
LOOP DISKS
IRRAD(3,1,0,&D)
BLEACH(0,0,0,A)
MOSL(0,80,125,100)
PREHEAT(5,200,10,0)
END LOOP
END LOOP
END METHOD
)",
                     declaration, option);
}

// ProgramFileSeeds() compiles these as well, so a script added here must compile for kQX80 and
// give at least kSeedSteps records.
Seeds ScriptSeeds() {
  return {UnusualScript("LIST E =", "SORT_BY_DOSE"),
          UnusualScript("LIST POSITIONS = 1 2 25 61", "RANDOM_SORT"), test::StarterText("PROGRAMS/SAA.TXT"),
          test::StarterText("PROGRAMS/SAR.TXT"), test::StarterText("PROGRAMS/TLADD.TXT")};
}

void RunProgramFile(std::string_view input) {
  const std::optional<Program> program = programs::DecodeProgramFile(platform::BytesOf(input));
  // Refusing a file is a proper outcome. What must hold concerns the files that load.
  if (!program) return;
  CheckSaving(*program);
  programs::BatchTable table;
  Check(table.Install(*program), "a program that loads fits the table");

  for (int slot = 0; slot < table.size(); ++slot) {
    if (IsRunRecord(table[slot])) {
      Check(!programs::ScreenRunLine(table[slot], slot).empty(), "a run can be listed");
    } else if (const auto file = programs::DataFileAt(table.records(), slot, "DATA\\")) {
      // The name is checked by itself, without directory or extension, so even a dot is wrong in
      // it.
      Check(file->name.find_first_of("\\/:.*?") == std::string::npos,
            "a data file's name is no path or mask");
    }
  }
  test::TestPc pc;
  ui::Console console(pc.machine());
  // The printed listing is not compared with anything; printing has to come to its end without an
  // exception.
  programs::PrintBatchProgram(console, {}, table, StarterParameters().osl_block, "DATA\\");
}

Seeds ProgramFileSeeds() {
  Seeds seeds;
  for (const std::string& script : ScriptSeeds()) {
    const Program program = Compile(script, records::SystemType::kQX80).records;
    Check(program.size() >= kSeedSteps, "the seed scripts compile");
    seeds.push_back(TextOf(programs::EncodeProgramFile(std::span(program).first(kSeedSteps))));
  }
  return seeds;
}

}  // namespace

// The name is also the fuzzer's option, --script, and the directory under findings/, so renaming a
// target cuts it off from the inputs kept there.
const Target kScript = {"script", RunScript, ScriptSeeds};
const Target kProgramFile = {"program_file", RunProgramFile, ProgramFileSeeds};

}  // namespace ostrabel::fuzz
