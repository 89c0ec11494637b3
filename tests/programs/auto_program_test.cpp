/*
 * Generates measuring programs from a few settings, partly through the on-screen form and partly
 * by calling BuildSarProgram directly. Form tests set the mode, parameters and settings first,
 * then send keys, and look at the table after Finish, when the form has closed. The first record
 * of a generated program names the data file, so the runs start at index 1. What matters
 * throughout is the order of doses, heatings and shines on a disk, because a dose given too early
 * would spoil its natural signal.
 */
#include "programs/automatic/auto_program.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "programs/automatic/generation_menu.h"
#include "programs/program_lab.h"
#include "support/data_files.h"

namespace ostrabel::programs {
namespace {

using records::BatchRecord;
using testing::ElementsAre;

class AutomaticProgram : public testing::Test, protected ProgramLab {
 protected:
  // Waits for the text "Install program" before it sends the first key. Settings and parameters
  // that the form should start from must be in place before this call.
  test::TestPc& OpenForm(files::AliquotMode aliquots) {
    mode.aliquots = aliquots;
    return pc.Start([this] { GenerateAutoProgram(context, settings_); }).Answer("Install program", "C");
  }

  // The 'X' comes back as the irradiation type of the test doses.
  AutoProgramSettings settings_{.test_dose_position = 'X'};
};

TEST_F(AutomaticProgram, SarByDiskStartsEveryDiskWithItsNatural) {
  parameters.sar_block.power = 800;
  parameters.sar_block.background[0] = 50;
  parameters.sar_luminescence_window = {0, 0.5};
  parameters.sar_background_window = {5, 6};
  parameters.sar_shine_time = 6;
  // Must follow the windows and the shine time, from which it derives the channels. Here 6 s
  // become 60 channels of 0.1 s, the {0, 60, 0, 0} expected below.
  PlanSarTimeBases(parameters);
  OpenForm(files::AliquotMode::kSingleRegenerative)
      .Press(R"(F "auto.dat" Enter D "0-1" Enter R "40,80" Enter T "16" Enter + - Enter M C I)")
      .Finish();

  // One file record and two disks with six runs each: the natural and the doses 40 and 80, each
  // followed by a test dose, make 1 + 2 * 6 = 13.
  ASSERT_EQ(table.size(), 13);
  EXPECT_TRUE(table.program_loaded);
  EXPECT_EQ(table.program_file_name, "in memory");
  EXPECT_EQ(table[0].remark, "^DATA+AUTO");
  // Skips the file record and the six runs of disk 0.
  const auto second_disk = table.records().subspan(7);
  EXPECT_THAT(Column(second_disk, &BatchRecord::irradiation_time), ElementsAre(0, 16, 40, 16, 80, 16));
  EXPECT_THAT(Column(second_disk, &BatchRecord::natural), ElementsAre(true, false, true, false, true, false));
  EXPECT_THAT(Column(second_disk, &BatchRecord::bleach_time), ElementsAre(0, 0, 0.1, 0, 0.1, 0));
  // The first test dose of disk 1. Its power is 800 thousandths of the full byte, 0.8 * 255 = 204,
  // and the 50 in the time bases is the background set above.
  EXPECT_EQ(table[8], (BatchRecord{.ramp_rate = 5,
                                   .preheat_time = 10,
                                   .preheat_temperature = 160,
                                   .irradiation_time = 16,
                                   .position = 1,
                                   .run_kind = 20,
                                   .bleach_before_irradiation = true,
                                   .normalization = true,
                                   .measurement = true,
                                   .irradiation_type = 'X',
                                   .preheat_type = 'W',
                                   .irradiation_date = kToday,
                                   .dose_rate = 0.125,
                                   .bleach_filter = "none",
                                   .irradiation_unit = "Gy/sec ",
                                   .remark = " ",
                                   .time_bases = {{0, 60, 0, 0}, 0, 50, 125},
                                   .power = 204,
                                   .device_text = "OSL #0"}));
}

TEST(SarDataFileName, IsTheLastOpenedFileUntilTheFormNamesAnother) {
  // A typed name is kept together with the path that was open when it was typed. It holds while
  // that path stays open, so SITE gives way once CLIFF.DAT is opened.
  const AutoProgramSettings typed{.sar_data_file = TypedDataFileName{"SITE", "DATA\\DUNE.DAT"}};
  const std::tuple<AutoProgramSettings, std::string, std::string> cases[] = {
      {{}, "", "XXX.DAT"},
      {{}, "DATA\\DUNE.DAT", "DUNE.DAT"},
      {typed, "DATA\\DUNE.DAT", "SITE"},
      {typed, "DATA\\CLIFF.DAT", "CLIFF.DAT"}};
  for (const auto& [settings, path, name] : cases) EXPECT_EQ(SarDataFileName(settings, path), name) << path;
}

TEST_F(AutomaticProgram, TheSarFormStartsFromTheOpenFileAndTakesWholeNumbers) {
  test::WriteDataFile(pc, "DATA\\DUNE.DAT", {test::Glow(0)});
  // The call returns an error, so false means that the file was opened.
  ASSERT_FALSE(data.OpenForAnalysis("DATA\\DUNE.DAT", {}));
  settings_.auto_position_marks = {2};
  OpenForm(files::AliquotMode::kSingleRegenerative).Press("F");
  EXPECT_TRUE(pc.ShowsAt(13, 59, "DUNE.DAT"));
  // 40000 is turned down: the dose stays at 50 and the field stays open, so the next number can be
  // typed without another T. 32500 is taken, but ends as 32000.
  pc.Press(R"(Enter P "160" Enter "10" Enter T "40000" Enter)");
  EXPECT_EQ(parameters.test_dose, 50);
  pc.Press(R"("32500" Enter Enter C I)").Finish();
  EXPECT_EQ(parameters.sar_block.preheat_temperature, 160);
  EXPECT_EQ(parameters.test_dose, 32000);
  EXPECT_EQ(table[0].remark, "^DATA+DUNE");
}

TEST_F(AutomaticProgram, AShineAfterATestGlowOnlyNotesItsTreatment) {
  parameters.system_type = records::SystemType::kQX55;
  parameters.test_dose_by_tl = true;
  // The marks count from position 0, which this system does not use, so three marks give the disks
  // 1 and 2.
  settings_.auto_position_marks = {2, 2, 2};
  const auto program = BuildSarProgram(settings_, "XXX.DAT", parameters, kToday).records;
  EXPECT_EQ(program.at(0).remark, "^DATA+XXX");
  const auto runs = std::span(program).subspan(1);
  EXPECT_THAT(Column(runs, &BatchRecord::position), ElementsAre(1, 1, 2, 2, 1, 1, 2, 2));
  EXPECT_THAT(Column(runs, &BatchRecord::max_temperature), ElementsAre(240, 0, 240, 0, 160, 0, 160, 0));
  // A negative time notes a dose that the glow just before has already given. The shine records 50
  // s as -50 and does not irradiate again; its preheat of 160 is noted as -160 in the same way.
  EXPECT_THAT(Column(runs, &BatchRecord::irradiation_time), ElementsAre(0, 0, 0, 0, 50, -50, 50, -50));
  EXPECT_THAT(Column(runs, &BatchRecord::natural),
              ElementsAre(false, true, false, true, false, false, false, false));
  EXPECT_EQ(runs[5].preheat_temperature, -160);
}

TEST_F(AutomaticProgram, NoDiskIsDosedBeforeItsNaturalShine) {
  parameters.system_type = records::SystemType::kQX55;
  settings_.auto_position_marks = {0, 2, 2};
  // The -1 ends the list, which leaves a single regeneration dose of 100.
  settings_.auto_dose_list = {100, -1};
  for (const bool by_disk : {false, true}) {
    for (const bool test_by_tl : {false, true}) {
      parameters.batch_data_mode = !by_disk;
      parameters.test_dose_by_tl = test_by_tl;
      const auto runs = BuildSarProgram(settings_, "", parameters, kToday).records;
      for (const int disk : {1, 2}) {
        std::vector<int> up_to_natural_shine;
        bool natural_read = false;
        int dosed_runs = 0;
        for (const BatchRecord& run : runs) {
          if (run.position != disk) continue;
          // The time is stored before the flag is updated, so the natural shine itself is checked
          // too and nothing after it is.
          if (!natural_read) up_to_natural_shine.push_back(run.irradiation_time);
          // A glow may also be marked natural, but the signal to protect is the shine, so runs of
          // the TL kind do not count.
          natural_read = natural_read || (run.natural && run.run_kind != records::kTlRunKind);
          // Doses that are merely noted are negative and are not counted twice.
          dosed_runs += run.irradiation_time > 0;
        }
        const std::string mode = fmt::format("disk {} by disk {} TL {}", disk, by_disk, test_by_tl);
        // Without this check a disk with no runs would pass, since Each(0) accepts an empty list.
        EXPECT_TRUE(natural_read) << mode;
        EXPECT_THAT(up_to_natural_shine, testing::Each(0)) << mode;
        // The first test dose, the regeneration dose and its test dose are all still given.
        EXPECT_EQ(dosed_runs, 3) << mode;
      }
    }
  }
}

TEST_F(AutomaticProgram, AdditiveSparesTheDepletionDisksAndEndsInHeatedBackgrounds) {
  // The bar in "a|b" is refused as a file name; Space closes the message and F opens the field
  // again. The 999 does not reach the program: the first four runs are heated to 450, the last two
  // to 500.
  OpenForm(files::AliquotMode::kSingleAdditive)
      .Press(R"(F "a|b" Enter)")
      .Answer("legal characters", R"(Space F "saa" Enter E "1" Enter D "4" Enter B "100 H" Enter)")
      .Press(R"(P "999" Enter "20" Enter C I)")
      .Finish();
  EXPECT_EQ(table[0].remark, "^DATA+SAA");
  EXPECT_THAT(Column(table.records(), &BatchRecord::short_shine), testing::Each(true));
  const auto runs = table.records().subspan(1);
  EXPECT_THAT(Column(runs, &BatchRecord::irradiation_time), ElementsAre(0, 0, 0, 100, 0, 0));
  EXPECT_THAT(Column(runs, &BatchRecord::preheat_temperature), ElementsAre(450, 450, 450, 450, 500, 500));
  EXPECT_EQ(runs[3].dose_rate, 0.125);
  // The first background run just heats the disk, and the one after it measures.
  EXPECT_FALSE(runs[4].measurement);
  EXPECT_THAT(runs[5].time_bases.points, ElementsAre(0, 0, 20, 0));
}

TEST_F(AutomaticProgram, TheOldProgramStaysWhenTheNewOneIsRefused) {
  table.Install({BatchRecord{}});
  // Twenty disks with ten doses need 1 + 20 * 2 * (10 + 1) = 441 records, more than the table
  // holds.
  OpenForm(files::AliquotMode::kSingleRegenerative)
      .Press(R"(D "0-19" Enter R "1 2 3 4 5 6 7 8 9 10" Enter C I)")
      .Answer("441 records", "Space")
      .Finish();
  // A shine of 20 s brings up the complaint about a window instead, and again the single old
  // record stays.
  parameters.sar_shine_time = 20;
  OpenForm(files::AliquotMode::kSingleRegenerative).Press("C I").Answer("window", "Space").Finish();
  EXPECT_EQ(table.size(), 1);
}

}  // namespace
}  // namespace ostrabel::programs
