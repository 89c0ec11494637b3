// TLINFO.DTA: every profile is loaded and saved again, and the current one is shown and put to work.
#include <cmath>
#include <numeric>

#include "files/parameters/parameter_editor.h"
#include "files/parameters/pick_list_editor.h"
#include "files/parameters/printer_setup.h"
#include "fuzz/target.h"
#include "graphics/printing/printer_page.h"
#include "programs/automatic/auto_program.h"
#include "programs/batch/program_file.h"
#include "programs/script/compiler.h"
#include "records/sources.h"
#include "support/key_script.h"
#include "support/starter_lab.h"

namespace ostrabel::fuzz {
namespace {

using records::ParameterFile;
using records::Profile;

// A fixed date, so that an input gives the same result on whatever day it is run.
constexpr records::PackedDate kToday = records::PackDate(2026, 3, 14);

void CheckSaving(const ParameterFile& file, int number) {
  const Profile profile = file.Get(number);
  // The changes go to a copy, and the file as read remains for the comparison.
  ParameterFile saved = file;
  saved.Put(number, profile.parameters);
  saved.Put(number, profile.pick_lists);
  saved.Put(number, profile.printer_table);
  // The loop includes the saved profile itself, so saving must change neither that one nor its
  // neighbours.
  for (int other = 0; other < file.profile_count(); ++other) {
    Check(saved.Get(other) == file.Get(other), "saving a profile changes no setting");
  }

  // Starts from the saved copy, not from the file as read: saving may change bytes without
  // changing a setting, and those must not count here.
  ParameterFile changed = saved;
  records::SystemParameters parameters = profile.parameters;
  // Flipping the lowest bit changes a single byte, whatever the value: 40 becomes 41, and 41
  // becomes 40. Adding 1 could carry into the next byte, as from 255 to 256.
  parameters.cool_temperature ^= 1;
  changed.Put(number, parameters);
  // Counts the positions at which the two files differ. It walks the length of the first, so the
  // second must be at least as long.
  const int bytes_changed =
      std::transform_reduce(saved.bytes().begin(), saved.bytes().end(), changed.bytes().begin(), 0,
                            std::plus(), std::not_equal_to());
  Check(bytes_changed == 1, "a change touches its own field alone");
}

// The parameters come by a reference that is not const, and Run() hands the same ones to
// MakePrograms(), so a change made by planning holds there too.
void CheckShine(records::SystemParameters& parameters) {
  const records::OslTimeBasePlan plan = PlanSarTimeBases(parameters);
  if (!plan.ok) return;
  const int channels = parameters.sar_block.time_bases.TotalPoints();
  Check(plan.points == parameters.sar_block.time_bases.ClampedPoints(), "a planned shine fits one curve");
  for (const records::ChannelRange& window : {plan.channels.luminescence, plan.channels.background}) {
    // Channels are numbered from 1, so the last may equal their total.
    Check(window.first >= 1 && window.last <= channels, "its windows lie on its channels");
  }
}

void MakePrograms(const records::SystemParameters& parameters) {
  static const std::string script = test::StarterText("PROGRAMS/SAR.TXT");
  programs::AutoProgramSettings settings;
  settings.auto_dose_list = *records::ParseIntList("10,20");
  settings.auto_position_marks[1] = programs::kDosedDiskMark;
  // The list keeps the three programs alive for the whole loop. A script that fails to compile for
  // these parameters leaves no records and so passes.
  for (const auto& program :
       {BuildSaaProgram(settings, parameters, kToday).records,
        BuildSarProgram(settings, programs::kUnnamedDataFile, parameters, kToday).records,
        programs::CompileScript(script, parameters, kToday).records}) {
    for (const records::BatchRecord& run : program)
      Check(std::isfinite(run.dose_rate), "dose rates are finite");
  }
}

/// The editors are where a damaged setting is put right, so they must come up whatever the file holds.
void ShowEditors(const ParameterFile& file) {
  test::TestPc pc;
  // The file has to be in place before LoadedStore() is called on the same computer.
  pc.WriteFile(files::kInfoFile, file.bytes());
  ui::Console console(pc.machine());
  files::ParameterStore store = test::LoadedStore(pc);
  records::CurveRecord record = NewCurveRecord(store.parameters(), kToday);
  const files::ParameterContext context{console, store, record};

  // Plays a screen with a fixed row of keys. The console and the store are shared by the visits,
  // so what one visit changes is there for the next.
  const auto visit = [&](void (*screen)(const files::ParameterContext&), std::string_view script) {
    const std::vector<platform::Key> keys = test::ParseKeys(script);
    auto next = keys.begin();
    const auto person = [&](platform::Machine& machine, const platform::Pause& pause) {
      // Pauses that want no input use up no key.
      if (!pause.wants_input) return;
      // When the keys run out, the program is halted with code 0 wherever it stands. The script
      // therefore need not lead out of the screen, and any other code fails the check below.
      if (next == keys.end()) throw platform::ProgramStop::Halt(0);
      machine.keyboard().Push(*next++);
    };
    Check(pc.RunWith(person, [&] { screen(context); }) == 0, "an editor ends in no run-time error");
  };
  for (const char* keys : {"U", "B", "L", "M F T", "O *", "O A"}) visit(files::EditParameters, keys);
  visit(files::SetupPrinters, "E 1");
  files::DrawPickList(console, store.pick_lists().bleach_filters, true, true);
  files::DrawPickList(console, store.pick_lists().external_beta, true, true);
}

void Run(std::string_view input) {
  const ParameterFile file({input.begin(), input.end()});
  // Checked before the profile is fetched below, because the number is used there as an index.
  Check(file.current_profile() < file.profile_count(), "the current profile is in the file");
  for (int number = 0; number < file.profile_count(); ++number) CheckSaving(file, number);

  ShowEditors(file);

  Profile profile = file.Get(file.current_profile());
  CheckShine(profile.parameters);
  MakePrograms(profile.parameters);
  for (const records::PrinterRecord& printer : profile.printer_table) {
    // The rule goes one way: a printer with direct graphics may still have no page.
    const auto page = graphics::SelectPrinterDriver(printer);
    Check(!page || printer.direct_graphics(), "only a printer with a driver has a page");
  }
}

Seeds MakeSeeds() {
  ParameterFile file = test::StarterFile();
  // The second seed is the first cut down to the size of one parameter record.
  Seeds seeds = {TextOf(file.bytes()), TextOf(file.bytes()).substr(0, records::kParameterRecordSize)};
  file.AddCopyOf(0, "SECOND");
  // The copy has become profile 1, and making it current gives a seed whose current profile is not
  // the first.
  file.SetCurrentProfile(1);
  seeds.push_back(TextOf(file.bytes()));
  return seeds;
}

}  // namespace

const Target kParameterFile = {"parameter_file", Run, MakeSeeds};

}  // namespace ostrabel::fuzz
