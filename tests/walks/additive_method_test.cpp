// Single-aliquot additive measurements, from the main menu to the data files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/aliquot_record.h"
#include "support/data_files.h"
#include "support/growth_lab.h"
#include "support/lab_pc.h"

namespace ostrabel {
namespace {

using Commands = std::vector<std::string>;

// Changes the starter parameters before the program sees them. The values come back in the tests:
// the preheat temperature 200, the sample temperature 30 and the points 0 0 2 0 in the reader
// commands, and the time bases in the records.
void UseInfraredLeds(records::SystemParameters& p) {
  p.reserve_count = 10;
  p.purge_during_irradiation = true;
  p.osl_block.time_bases.sample_temperature = 30;
  p.saa_block.power = 1000;
  p.saa_block.light_source = records::kInfraredSource;
  p.saa_block.attachments = {.infrared_leds = true};
  p.saa_block.time_bases = {.points = {0, 0, 2, 0}, .sample_temperature = 30};
  p.saa_block.preheat_temperature = 200;
}

/// Two disks in two cycles, at the reader commands before the first Go.
class AdditiveMethod : public testing::Test {
 protected:
  AdditiveMethod() {
    // Makes the signal tell which run it belongs to. Strength is the disk plus 2 for each
    // irradiation, so the four runs have 1, 2, 3 and 4. A shine of two points gives 1000 and 500
    // times the strength, together 1500; other readings give 50 a point. The max keeps point 0
    // from dividing by zero.
    pc_.reader().script().counts = [](const simulator::CurvePoint& at, int) {
      const int strength = at.position + 2 * at.irradiations;
      return at.reading == simulator::Reading::kShine ? 1000 * strength / std::max(at.point, 1) : 50;
    };
    pc_.Launch({"DEBUGCOM"}).Press("I A E").Answer("SET IRRAD DATE!", "C").Await("OSL SAA TAKE DATA");
    EXPECT_TRUE(pc_.Shows("2000 msec") && pc_.Shows("BG taking: auto"));
    // Chooses disks 1-2, 10 for the irradiation and S1 for the data file. These answers decide the
    // record contents and the I10 commands checked below.
    pc_.Press("A C D").Type("1-2\r").Press("B").Type("10\r").Press("C I O E F").Type("S1\r").Press("C");
    pc_.Answer("CHECK IRRAD DATE!", "Enter").Answer("NDISK in FILE will start at 0. OK?", "Y");
    pc_.Answer("Go/resume", "G")
        .Answer("START FROM BEGINNING OF PROGRAM?", "Y")
        .Await("SINGLE ALIQUOT DATA TAKING");
  }

  // Expects the same files however the batch got to its end, so the tests with an abort use it
  // too: a resumed batch must neither lose a run nor write one twice.
  void FinishAndCheckFiles() {
    pc_.Answer("END OF BATCH PROGRAM!", "Enter").Answer("Exit TAKE DATA", "E");
    EXPECT_EQ(pc_.Exit(), 0);
    // Two disks, irradiated in the second cycle only.
    EXPECT_THAT(pc_.Sent(), testing::Contains("I10 0 ").Times(2));
    const std::vector<std::uint8_t> runs = pc_.ReadBytes("DATA\\S1.SAD");
    const std::vector<std::uint8_t> net = pc_.ReadBytes("DATA\\S1.SAB");
    // Four runs of 200 bytes here, and of 40 bytes in the second file. The sizes are asserted
    // because the loop cuts its spans from them.
    ASSERT_EQ(runs.size(), 800U);
    ASSERT_EQ(net.size(), 160U);
    for (int run = 0; run < 4; ++run) {
      const auto record = records::DecodeAliquotRecord(std::span(runs).subspan(200 * run, 200));
      EXPECT_EQ(record.run_number, run);
      EXPECT_EQ(record.disk, run % 2 + 1);
      EXPECT_EQ(record.run_kind_code, 2800);
      // Integer division first: runs 0 and 1 give 0, runs 2 and 3 give 10.
      EXPECT_EQ(record.irradiation.time, run / 2 * 10);
      EXPECT_EQ(record.time_bases, (records::OslTimeBaseGroup{{0, 0, 2, 0}, 0, 500, 30}));
      EXPECT_EQ(record.power, 255);
      // Run 2 is disk 1 after one irradiation: strength 3, so 3000 + 1500 = 4500.
      EXPECT_EQ(record.signal(), 1500 * (run + 1));
      // The second file holds the signal less the background, 50 for each of the two points.
      EXPECT_EQ(records::DecodeAliquotSubRecord(std::span(net).subspan(40 * run, 40)).signal(),
                record.signal() - 100);
    }
  }

  // Built before the fixture's constructor body runs, which already needs the changed parameters.
  test::LabPc pc_{UseInfraredLeds};
};

TEST_F(AdditiveMethod, EachCycleIrradiatesThenPreheatsThenShines) {
  pc_.Press("G");
  FinishAndCheckFiles();

  Commands expected;
  const auto add = [&](const Commands& commands) {
    expected.insert(expected.end(), commands.begin(), commands.end());
  };
  // Each disk gets its advance command and then the full set, so a step is done on both disks
  // before the next step starts.
  const auto on_both_disks = [&](const Commands& commands) {
    for (const char* advance : {"A1 ", "A2 "}) {
      add({advance});
      add(commands);
    }
  };
  const Commands preheat = {"L60 ", "@0 O1 C0 P1 D5 R10 W0 0 E200 10 G1    ", "P0 C0 "};
  const Commands shine = {"X 0  0  2  0 ", "@30 O1 ", "U4095 1 1   "};
  add({"M"});
  on_both_disks(preheat);
  // Sent once between the first preheats and the first shines; the second cycle has no such block.
  add({"H1 ", "M ", "@30 O1 ", "N4095 1   ", "N0 1 ", "@0 O0 "});
  on_both_disks(shine);
  // The irradiations open the second cycle. The first has none, which makes its runs the natural
  // ones.
  add({"M", "J11 ", "I10 0 ", "J12 ", "I10 0 "});
  on_both_disks(preheat);
  on_both_disks(shine);
  add({"C0 P0 O0 ", "M ", "Z M ", "O0 C0 P0 "});
  // Compares the complete list, so an extra, missing or misplaced command fails, as does a changed
  // blank in one.
  EXPECT_EQ(pc_.Sent(), expected);
}

TEST_F(AdditiveMethod, GoesOnAfterAnAbortInTheFirstPreheat) {
  // The abort comes before any run has been recorded, so the batch is started from its beginning
  // afterwards.
  pc_.Press("G").Answer("preheat", "A").Await("Go/resume");
  EXPECT_THAT(pc_.Sent(), testing::Contains("G0 "));
  pc_.Press("G").Answer("START FROM BEGINNING", "Y").Answer("QX50 CMDS", "G");
  FinishAndCheckFiles();
}

TEST_F(AdditiveMethod, GoesOnAfterAnAbortInAShineWithoutPreheatingAgain) {
  // Both texts are needed: the first shows for disk 1 as well, and the abort is meant for the
  // second disk, when one run is already taken.
  pc_.Press("G").Until([&] { return pc_.Shows("Taking OSL data...") && pc_.Shows("sample  2"); });
  pc_.Press("A").Await("Go/resume");
  EXPECT_THAT(pc_.Sent(), testing::Contains("U0 1 0 "));
  // The file's runs are listed by the synopsis, which pages.
  pc_.Press("L").Await("SYNOPSIS OF S1.SAD");
  EXPECT_TRUE(pc_.Shows("C(ontinue")) << pc_.Picture();
  pc_.Press("C").Await("Go/resume");
  // Resumes where the batch stopped; unlike after the abort in the preheat, no question about the
  // beginning is answered.
  pc_.Press("G").Answer("QX50 CMDS", "G");
  FinishAndCheckFiles();
  // Two disks in two cycles make four preheats. A fifth would mean that the resumed shine had
  // preheated its disk again.
  EXPECT_THAT(pc_.Sent(), testing::Contains("L60 ").Times(4));
}

// Does without the fixture, whose constructor would create S1.SAD itself, while here the file must
// exist before the program asks for it. The run in it was taken at 255, the parameters say 30, and
// the file wins.
TEST(AdditiveMethodFile, AddingToAFileTakesUpItsShineTemperatureEvenAbove250C) {
  test::LabPc pc{UseInfraredLeds};
  test::WriteAliquotFile(pc, "DATA\\S1.SAD", {test::ShortShine(1, 900).With([](records::AliquotRecord& run) {
                           run.time_bases.sample_temperature = 255;
                         })});
  pc.Launch().Press("I A E").Answer("SET IRRAD DATE!", "C").Await("OSL SAA TAKE DATA");
  pc.Press("A C D").Type("1-2\r").Press("C I O E F").Type("S1\r").Press("C").Answer("File exists", "A");
  pc.Answer("CHECK IRRAD DATE!", "Enter")
      .Answer("NDISK in FILE will start at", "Y")
      .Await("Sample temp.= 255C");
}

// The parameter is the natural dose given to the simulated sample, which the analysis must find
// again.
class SampleScriptSaa : public testing::TestWithParam<double> {};

TEST_P(SampleScriptSaa, RecoversTheNaturalDose) {
  const double dose = GetParam();
  // The fixed seed makes the simulated measurement the same in each run of the test.
  test::LabPc pc({}, {}, {.natural_dose = dose, .seed = 1});
  pc.Launch()
      .Press("R F")
      .Type("SAA.TXT\r")
      .Press("C E")
      .Answer("SET IRRAD DATE!", "C")
      .Answer("Compile script", "C");
  pc.Answer("Detected method: SAA", "G Y")
      .Answer("AUTO OPEN:DATA\\SAA.SAD OK?", "Y")
      .Answer("QX50 CMDS", "G");
  pc.Answer("Load batch #1", "Space").Answer("Exit TAKE DATA", "E").Await(test::kMainMenu);

  // Back at the main menu the batch is over, so the growth analysis reads a complete SAA.SAD.
  OpenForGrowth(pc, "S A", "SAA.SAD");
  pc.Press("A").Answer("[1 exp. decay]", "C 4 A").Answer("DISKS", "L V Y");
  const std::vector<test::LogLine> log = ReadSolutionLog(pc, "DATA\\SAA.LGF");
  // Asserted before the lines are indexed. The results stand in the last three of the six.
  ASSERT_EQ(log.size(), 3U + 3U);
  // Ten percent either way: a dose of 40 passes from 36 to 44, one of 5 from 4.5 to 5.5.
  for (const int line : {3, 4, 5}) EXPECT_NEAR(std::stod(log[line].at(test::kLogResult)), dose, 0.1 * dose);
}

INSTANTIATE_TEST_SUITE_P(Gray, SampleScriptSaa, testing::Values(5.0, 12.0, 40.0));

}  // namespace
}  // namespace ostrabel
