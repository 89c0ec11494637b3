/*
 * Runs irradiation, preheat and shine cycles against a simulated reader and checks the commands
 * sent, the runs stored and the text shown. The bench fills the program table and creates the data
 * file, Go starts the engine on that station, and Restart leaves it little more than the file to
 * resume from. Tests script the reader's counts and faults first, often stop a run with a key, and
 * call Go again to see that just the rest is done. A second Go without Restart keeps the table's
 * run index.
 */
#include "acquisition/additive/cycle_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "acquisition/additive/run_screen.h"
#include "acquisition/additive/treatments.h"
#include "programs/batch/run_settings.h"
#include "reader/operations/switches.h"
#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

using namespace std::chrono_literals;
using records::BatchRecord;
using records::SystemType;
using simulator::CurvePoint;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr char kFile[] = "DATA\\S.SAD";

/// Shines have three points of 1000 counts for each detector's number, over a background of 10 a second.
class CycleBench : public test::StationBench {
 public:
  /// A cycle for each irradiation time, at 0.1 Gy/sec.
  CycleBench(const std::vector<int>& positions, const std::vector<int>& times, int counters = 1)
      : StationBench(files::AliquotMode::kSingleAdditive, {.mouse = true}), counters_(counters) {
    parameters.quadruple_detector_option = counters > 1;
    // The background comes from the known rates set below, so a shine of three points nets 3 *
    // 1000 - 3 * 10 = 2970.
    parameters.ramp_mode = records::RampMode::kManualOslBackground;
    parameters.saa_block.time_bases = {.points = {0, 0, 3, 0}, .sample_temperature = 50};
    station.osl_background = {.rates = {10, 10, 10, 10}, .known = true};
    reader().script().counts = [](const CurvePoint& at, int detector) {
      return (at.reading == simulator::Reading::kShine ? 1000 : 10) * (detector + 1);
    };
    std::vector<BatchRecord> program;
    // The times are the outer loop: all disks get their first run before one gets its second.
    // Positions {1, 2} with times {4, 6} give 1/4, 2/4, 1/6, 2/6, the order in which the runs are
    // later expected in the file.
    for (const int time : times) {
      for (const int position : positions) {
        BatchRecord& run = program.emplace_back(BatchRecord{.preheat_time = 2,
                                                            .preheat_temperature = 100,
                                                            .irradiation_time = time,
                                                            .position = position,
                                                            .measurement = true});
        programs::SetShine(run, parameters.saa_block);
        programs::SetSource(run, parameters, 'X');
      }
    }
    station.table.Install(program);
    EXPECT_FALSE(station.data.Create(kFile, {files::DataKind::kAliquots, counters}));
    EXPECT_FALSE(station.data.Reserve(10));
  }

  test::TestPc& Go() {
    // Clears what an earlier stop left behind, so that Go can be called again on the same bench.
    station.abort_run = false;
    station.panel.ResetActivity();
    return Start([this] { RunSaaCycles(station, [](const Reading&) {}); });
  }

  /// All that is left is the file.
  void Restart() {
    // With the index back at 0 the table no longer tells how far the program got, so the next Go
    // must find that out from the stored runs.
    station.table.program_run_index = 0;
    const bool empty = station.data.runs().empty();
    // A file that holds runs is ended at its last one, an empty one is just closed; either must
    // happen before the file is opened again for adding.
    EXPECT_FALSE(Failed(empty ? station.data.Close() : station.data.EndAtLastRun()));
    EXPECT_FALSE(station.data.OpenForAdding(kFile, {files::DataKind::kAliquots, counters_}));
    EXPECT_FALSE(station.data.Reserve(10));
  }

  // Reads back what was stored, in file order, so a run that is missing, doubled or out of order
  // shows in the comparison.
  [[nodiscard]] std::vector<std::pair<int, double>> DisksAndTimes() const {
    std::vector<std::pair<int, double>> runs;
    for (int run = 0; run < station.data.runs().size(); ++run) {
      const auto record = station.data.ReadAliquot(run);
      runs.emplace_back(record->disk, record->irradiation.time);
    }
    return runs;
  }

  [[nodiscard]] double Net(int run, int counter = 0) const {
    return station.data.ReadAliquotSub(run, counter)->signal();
  }

 private:
  int counters_;
};

TEST(CycleEngine, ARunStoppedAtAnyStepAndResumedGivesEachAliquotEachDoseOnce) {
  // Each stop gets a fresh bench, as doses pile up on the simulated disks and would carry over to
  // the next round.
  const auto make = [] { return std::make_unique<CycleBench>(std::vector{1, 2}, std::vector{4, 6}); };
  const auto whole = make();
  whole->Go().Finish();
  const std::vector<std::string> steps = whole->Sent();
  // Also guards the loop below: with no commands at all, the unsigned size() - 1 would wrap around
  // to a huge count. The last command is not tried as a stop.
  ASSERT_GT(steps.size(), 40U);

  // After each command: at once, and when the reader is well into it; by the key, and by ending the program.
  for (std::size_t stop = 0; stop < 2 * (steps.size() - 1); ++stop) {
    const std::size_t step = stop / 2;
    // Alternates the pairing, so that both ways of stopping meet both moments: after step 0 the
    // key comes at once and the restart later, after step 1 the restart comes at once and the key
    // later.
    const bool restart = (stop + step) % 2 == 1;
    SCOPED_TRACE(testing::Message() << "stop " << stop << " after '" << steps[step] << "'");
    const auto pc = make();
    std::size_t bytes = 0;
    for (std::size_t i = 0; i <= step; ++i) bytes += steps[i].size();
    // The stop is timed by bytes: once the reader has received as many as the commands up to this
    // step hold together, that command has fully arrived.
    pc->Go().Until([&] { return pc->reader().received().size() >= bytes; });
    if (stop % 2 == 1) pc->LetTimePass(1500ms);
    if (restart) {
      pc->Stop();
      // The order matters: the program is ended first, then the reader is parked over the link,
      // and only then is the file opened for the next run.
      reader::ParkReader(pc->station.link());
      pc->Restart();
    } else {
      pc->Press("A").Finish();
    }
    pc->Go().Finish();

    ASSERT_THAT(pc->DisksAndTimes(),
                ElementsAre(std::pair(1, 4), std::pair(2, 4), std::pair(1, 6), std::pair(2, 6)));
    for (const int position : {1, 2}) {
      ASSERT_EQ(pc->reader().mechanism().aliquot(position).irradiations(), 2);
      // 4 sec and 6 sec at 0.1 Gy/sec make 1.0 Gy. A dose repeated after the stop would raise
      // this, and a lost remainder would lower it.
      ASSERT_NEAR(pc->reader().mechanism().aliquot(position).laboratory_dose(), 1.0, 1e-6);
    }
    const auto preheats =
        std::ranges::count_if(pc->Sent(), [](const auto& text) { return text.starts_with("L"); });
    ASSERT_THAT(preheats, testing::AnyOf(4, 5)) << "only a preheat that was cut short is repeated";
    for (int run = 0; run < 4; ++run) ASSERT_EQ(pc->Net(run), 2970);
    // Four runs done leave the index just past the last run, also when it was set back to 0 on the
    // way.
    ASSERT_EQ(pc->station.table.program_run_index, 4);
  }
}

TEST(CycleEngine, FourDetectorsKeepTheirOwnSignalsAndBackgroundsAndLostPointsAreReadAgain) {
  CycleBench pc({3}, {0}, 4);
  pc.parameters.ramp_mode = records::RampMode::kAutomaticOslBackground;
  // The reader leaves out point 2 of the shine when it first sends the curve and delivers it when
  // asked again, so the lost point can be recovered.
  pc.reader().script().fault = [](const CurvePoint& at, bool asked_again) {
    const bool lost = at.reading == simulator::Reading::kShine && at.point == 2 && !asked_again;
    return lost ? simulator::LineFault::kOmit : simulator::LineFault::kNone;
  };
  // Counts that grow faster than a line, so that the bridged point differs from the one read again.
  pc.reader().script().counts = [](const CurvePoint& at, int detector) {
    const bool shine = at.reading == simulator::Reading::kShine;
    return (shine ? 1000 + 100 * at.point * at.point : 10) * (detector + 1);
  };
  pc.station.print_mode = PrintMode::kShortForm;
  // The method's settings give the temperature of the shine, whatever the program says.
  pc.station.table[0].time_bases.sample_temperature = 120;
  pc.Go().Finish();
  for (int counter = 0; counter < 4; ++counter) {
    // 10 counts a second for the first detector are stored as 100 tenths, and each further
    // detector has its own multiple.
    EXPECT_EQ(pc.station.data.ReadAliquot(0, counter)->time_bases.background_tenths, 100 * (counter + 1));
    // The points 1100, 1400 and 1900 sum to 4400, less 3 * 10 of background. Had the bridged 1500
    // stayed, the net signal would be 100 too high.
    EXPECT_EQ(pc.Net(0, counter), 4370 * (counter + 1));
  }
  // The 50 of the settings wins over the 120 put into the run, and the omitted point 2 is asked
  // for again.
  EXPECT_THAT(pc.Sent(), IsSupersetOf({"@50 O1 ", "Q2 "}));
  // The background count put the only disk back on the platter, where the light does not reach it.
  EXPECT_THAT(pc.Sent(), Contains("A3 ").Times(2));
  // The sums as the lost point was bridged (1100, 1500, 1900), and then as it was read again (1400), on one
  // line.
  constexpr char kMissingPoints[] =
      "Missing pts: (interpolation), read in (    4500     9000    13500    18000 )"
      "     4400     8800    13200    17600 \r\n";
  for (const char* text :
       {"Preheating Pos 3 2sec at temp 100", "Output power: 10.0%max at  50C", " 1sec: channels  3",
        kMissingPoints, " Curve no.  0 SUBTRACTED   0 points", "      4370"}) {
    EXPECT_THAT(pc.printed_text(), testing::HasSubstr(text));
  }
  // The line ends before the printer is set back to normal print.
  EXPECT_THAT(pc.printed_bytes(),
              testing::HasSubstr("17600 \r\n" + pc.station.default_printer().normal_command));
  EXPECT_EQ(pc.station.run_description, "depletion            subtracted");
}

TEST(CycleEngine, ResumesAfterAnExternalDoseWhateverTheDiskNumbersAndStopsAtTheNextFile) {
  CycleBench pc({1, 21}, {0, 5});
  pc.parameters.system_type = SystemType::kQX55;
  pc.station.disk_offset = 100;
  programs::BatchTable& table = pc.station.table;
  // Doses of this type come from outside the reader, so the engine has to stop before the first of
  // these runs.
  table[2].irradiation_type = table[3].irradiation_type = 'G';
  table[3].measurement = false;
  // The control record is run 4 and ends this section. The run after it is there to show that it
  // is not started.
  ASSERT_TRUE(table.Append({.position = -1, .remark = "^+NEXT"}) && table.Append(table[0]));
  pc.Go().Finish();
  EXPECT_TRUE(pc.station.stopped_for_external_dose);
  // Runs 0 and 1 are done; run 2 waits for its external dose.
  EXPECT_EQ(table.program_run_index, 2);

  pc.Restart();
  // The index starts from 0 again, but the two stored runs show that the stop has been made. The
  // engine takes the external dose as given and goes on instead of stopping a second time.
  pc.Go().Finish();
  // With an offset of 100, position 1 is stored as disk 100 and position 21 as disk 120, so
  // finding the runs already done cannot rest on disk and position being equal.
  EXPECT_THAT(pc.DisksAndTimes(),
              ElementsAre(std::pair(100, 0), std::pair(120, 0), std::pair(100, 5), std::pair(120, 5)));
  // One of the four stored runs is not a measurement, which leaves three subtracted.
  EXPECT_EQ(pc.station.data.runs().SubtractedCount(), 3);
  EXPECT_FALSE(pc.station.stopped_for_external_dose);
  EXPECT_EQ(table.program_run_index, 4);
  EXPECT_TRUE(table.program_loaded);
}

TEST(CycleEngine, APreheatDropsTheKeysTypedBeforeItAndWaitsWhileAButtonIsHeld) {
  CycleBench pc({3}, {0});
  platform::Mouse& mouse = pc.machine().mouse();
  // Typed before the preheat begins, this key must not stop it; a key that did would leave heated
  // false.
  pc.machine().keyboard().Push({'A'});
  mouse.HostButton(platform::MouseButton::kLeft, true);
  // A line from the reader would end the wait as well.
  pc.reader().script().silent = true;
  bool heated = false;
  pc.Start([&] { heated = SaaPreheat(pc.station, pc.station.table[0]); }).LetTimePass(1min);
  // A whole minute has passed, and the held button alone has kept the first command back.
  EXPECT_THAT(pc.Sent(), testing::IsEmpty());
  pc.reader().script().silent = false;
  mouse.HostButton(platform::MouseButton::kLeft, false);
  pc.Finish();
  EXPECT_TRUE(heated);
  EXPECT_THAT(pc.Sent(), ElementsAre("L60 ", "@0 O1 C0 P1 D5 R10 W0 0 E100 2 G1    ", "P0 C0 "));
}

TEST(CycleEngine, AStartInMidProgramCountsItsCyclesFromThere) {
  CycleBench pc({1}, {0, 4, 6, 8});
  // The program's first run, without a dose, is skipped on purpose. After the stop, the one run in
  // the file must be counted as the 4 sec run and not as that skipped one, or 4 sec would be given
  // twice.
  pc.station.table.program_run_index = 1;
  pc.Go().Until([&] { return pc.station.data.runs().size() == 1; }).Press("A").Finish();
  pc.Go().Finish();
  EXPECT_THAT(pc.DisksAndTimes(), ElementsAre(std::pair(1, 4), std::pair(1, 6), std::pair(1, 8)));
}

TEST(CycleEngine, DrivesTheQX80WithItsTransferIrradiatorAndTheLamp) {
  CycleBench pc({50}, {600});
  pc.parameters.system_type = SystemType::kQX80;
  pc.parameters.irradiator_type = records::IrradiatorType::kTransfer;
  pc.parameters.lamp_power_switch = true;
  // The unit makes the 600 minutes: 600 * 60 = 36000 sec.
  pc.station.table[0].irradiation_unit = "Gy/min ";
  pc.Go().Await("Irradiating sample 50 for 36000 sec");
  pc.Await("waiting for stabilization").Until([&] { return pc.simulator().lamp_on(); }).Finish();
  // The exposure is sent in two parts, 32767 + 3233 = 36000 sec, as one command carries at most
  // 32767. The list is complete and in order, so one command more, less or moved fails the test.
  EXPECT_THAT(pc.Sent(),
              ElementsAre("M", "J5 ", "I32767 8 ", "T22 4 250 ", "I3233 8 ", "T20 1 ", "A50 ", "L60 ",
                          "@0 O1 C0 P1 D5 R10 W0 0 E100 2 G1    ", "P0 C0 ", "B1 10 1 100 4 250 40 250 ",
                          "X 0  0  3  0 ", "@50 O1 ", "[2 0 ", "[0 0 ", "U418 2 1   ", "C0 P0 O0 ", "V0 "));
  EXPECT_FALSE(pc.simulator().lamp_on());
}

TEST(CycleEngine, RefusesAProgramWithAPauseBeforeAnyCommand) {
  CycleBench pc({1}, {0});
  ASSERT_TRUE(pc.station.table.Append({.remark = "!Next platter"}));
  // The refusal has to come before the first run: a pause found halfway would leave disks already
  // dosed or heated.
  pc.Go().Answer("cannot pause", "Space").Finish();
  EXPECT_THAT(pc.Sent(), testing::IsEmpty());
}

TEST(RunScreen, ALampFailureStoresNothingAndReturnsToTheReaderCommands) {
  CycleBench pc({1}, {0, 40});
  pc.reader().script().lamp_failure = true;
  pc.Start([&] { RunSaaProgram(pc.station); }).Answer("QX50 CMDS", "G").Await("ERROR: OSL LIGHT OFF!");
  EXPECT_THAT(pc.Sent(), IsSupersetOf({"U0 1 0 ", "@0 O0 "}));
  EXPECT_TRUE(pc.station.data.runs().empty());

  pc.reader().script().lamp_failure = false;
  // Still the same call of RunSaaProgram: the failure led back to its commands, and from there the
  // run can be started again, here with the mouse.
  pc.Click(17, 4).Await("DATA ACQ").Click(21, 60).Finish();
  // One row for disk 1: run 1 without a dose and run 2 with 40 sec * 0.1 = 4.00 Gy, each with its
  // net 2970. Nothing of the failed attempt is counted.
  EXPECT_EQ(pc.TextAt(5, 19, 59), " 1           \xB3 1            2.970E3 \xB3 2  4.00E0    2.970E3 ");
}

TEST(RunScreen, TheOperatorSwitchesMovesAndPagesBetweenRuns) {
  CycleBench pc({1}, {0});
  pc.parameters.system_type = SystemType::kQX55;
  pc.Start([&] { RunSaaProgram(pc.station); }).Answer("QX60 CMDS", "P PgUp");
  pc.Until([&] { return pc.AttributeAt(14, 3) == ui::kReverse; });
  EXPECT_EQ(pc.TextAt(4, 19, 2), "40");
  // While the carousel turns only the switches answer, and Go does not cut the move short.
  pc.Press("A").Await("Advance to what sample").Type("20\r41\r").Until([&] {
    return pc.station.panel.advancing;
  });
  // Of these keys, pressed during the move, G would start the program if it were obeyed.
  pc.Press("G F L H");
  pc.Await("idle").Press("I F E").Finish();
  // The complete list: the 20 typed first brought no move, only the 41 did, and no command of a
  // run follows from the G.
  EXPECT_THAT(pc.Sent(), ElementsAre("P1 ", "A41 ", "H1 ", "B"));
}

}  // namespace
}  // namespace ostrabel::acquisition
