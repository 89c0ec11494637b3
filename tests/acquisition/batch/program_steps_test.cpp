// What is worked out about a program without running it.
#include <gmock/gmock.h>

#include "acquisition/batch/continuation.h"
#include "acquisition/batch/grain_maps.h"
#include "acquisition/batch/norm_program.h"
#include "acquisition/batch/step_header.h"
#include "acquisition/operations/irradiation_plan.h"
#include "support/starter_lab.h"

namespace ostrabel::acquisition {
namespace {

using records::BatchRecord;
using records::SystemType;
using ::testing::ElementsAre;

// Returns a copy, so a test can change its settings without touching the starter file.
records::SystemParameters Starter() { return test::StarterFile().Get(0).parameters; }

BatchRecord Shine(int irradiation_time) {
  return {.irradiation_time = irradiation_time,
          .run_kind = records::kFirstOslRunKind,
          .measurement = true,
          .natural = true,
          .irradiation_type = 'X',
          .dose_rate = 0.1,
          .time_bases = {.points = {0, 10, 0, 0}},
          .power = 77};
}

// Builds the runs that a data file would hold, with headers filled from batch steps by
// FillCurveHeader, so that they can be compared with the steps of a program.
records::RunTable RunsOf(std::initializer_list<BatchRecord> steps) {
  records::RunTable runs;
  for (const BatchRecord& step : steps) {
    records::CurveRecord record;
    FillCurveHeader(record, step, true);
    runs.Append(record);
  }
  return runs;
}

TEST(Continuation, GoesOnAfterTheRunsThatTheFileHolds) {
  const BatchRecord file{.remark = "^+A"};
  const BatchRecord pause{.remark = "!Load"};
  // Slots count from 0: the first file is slot 0, its shines are slots 2, 3, 5 and 6, and the
  // pauses are 1 and 4. The second file is slot 7, with shines at 8 and 9.
  const std::vector program{file,     pause,      Shine(0), Shine(-40), pause,
                            Shine(0), Shine(-40), file,     Shine(80),  Shine(0)};

  // The two runs match slots 2 and 3, where the program's -40 agrees with a stored 40, so the work
  // goes on at slot 4, the pause.
  EXPECT_EQ(ContinuationSlot(program, 2, RunsOf({Shine(0), Shine(40)})), 4)
      << "reopened: the pause is still due";
  EXPECT_EQ(ContinuationSlot(program, 5, RunsOf({Shine(0), Shine(40)})), 5) << "the pause has been answered";
  // The one run held matches slot 5, just before the starting slot, although the file lacks the
  // shines of slots 2 and 3.
  EXPECT_EQ(ContinuationSlot(program, 6, RunsOf({Shine(0)})), 6) << "begun at the second, like disk";
  EXPECT_EQ(ContinuationSlot(program, 8, RunsOf({Shine(80)})), 9) << "the second file";
  // A run of 41 matches no step, and below, three runs are more than the two shines of the second
  // file. Neither has a slot to go on from.
  EXPECT_EQ(ContinuationSlot(program, 2, RunsOf({Shine(0), Shine(41)})), std::nullopt);
  EXPECT_EQ(ContinuationSlot(program, 8, RunsOf({Shine(80), Shine(0), Shine(0)})), std::nullopt);
}

TEST(NormProgram, VisitsEveryPositionWithTheBackgroundsOfTheRampMode) {
  struct Case {
    SystemType type;
    bool osl;
    records::RampMode ramp_mode;
    int runs;
    int backgrounds;
  };
  // Runs less backgrounds leave the measurements: 40 - 20 = 20 on the QX50, and 58 - 1 = 57 and 57
  // - 0 = 57 on the QX55.
  for (const Case& c : {Case{SystemType::kQX50, false, records::RampMode::kRepeat, 40, 20},
                        Case{SystemType::kQX55, false, records::RampMode::kSingle, 58, 1},
                        Case{SystemType::kQX55, true, records::RampMode::kRepeat, 57, 0}}) {
    records::SystemParameters parameters = Starter();
    parameters.system_type = c.type;
    parameters.osl_data_mode = c.osl;
    parameters.ramp_mode = c.ramp_mode;
    parameters.norm_position = HighestPosition(c.type);
    const std::vector<BatchRecord> program = BuildNormProgram(parameters, true, {});

    EXPECT_EQ(std::ssize(program), c.runs);
    EXPECT_EQ(std::ranges::count(program, false, &BatchRecord::measurement), c.backgrounds);
    // In both glow cases the second run is a background; in the OSL case, which has none, it is a
    // measurement.
    EXPECT_EQ(program[1].measurement, c.osl);
    for (const BatchRecord& run : program) {
      EXPECT_TRUE(IsValidPosition(c.type, run.position));
      // A background has no exposure and a measurement must have one.
      EXPECT_EQ(ExposureOf(run).has_value(), run.measurement);
      EXPECT_EQ(run.time_bases.points.back(), c.osl ? 1 : 0);
    }
  }
}

TEST(BrightGrain, NeedsANetRateThatStandsOutFromItsError) {
  const records::SystemParameters parameters = Starter();
  const auto grain = [](double first_second, double background_rate) {
    records::Curve curve{0, first_second};
    // The end pointer is exclusive, so points 85 to 93 are filled, the background region of the
    // starter settings.
    std::fill(&curve[85], &curve[94], background_rate);
    return curve;
  };
  // The starter threshold is 0.2. The relative error of 26 counts is 1/sqrt(26) = 0.196, just
  // below it, while 24 counts give 0.204. In the last case signal and background cancel, however
  // bright both are.
  EXPECT_TRUE(IsBrightGrain(grain(26, 0), parameters));
  EXPECT_FALSE(IsBrightGrain(grain(24, 0), parameters));
  EXPECT_FALSE(IsBrightGrain(grain(5000, 5000), parameters));
}

TEST(IrradiationPlan, ALongExposureGoesInChunksOfWhichOnlyTheLastEndsTheTransfer) {
  records::SystemParameters parameters = Starter();
  // The settings are captured by reference, so the change of irradiator type below reaches the
  // later plans.
  const auto plan = [&](int seconds, AfterExposure after) {
    return PlanIrradiation({.seconds = seconds, .elevation = Elevation::kLow}, parameters, after);
  };
  using enum AfterExposure;
  using Chunk = ExposureChunk;
  // A chunk holds at most 32767 s. The starter's internal irradiator gets 1 as the second value in
  // both chunks.
  EXPECT_THAT(plan(32768, kEndTransfer), ElementsAre(Chunk{32767, 1}, Chunk{1, 1}));
  parameters.irradiator_type = records::IrradiatorType::kTransfer;
  // 70000 - 2 * 32767 = 4466. With a transfer irradiator 9 marks a chunk that leaves the transfer
  // open and 5 the one that ends it.
  EXPECT_THAT(plan(70000, kEndTransfer), ElementsAre(Chunk{32767, 9}, Chunk{32767, 9}, Chunk{4466, 5}));
  // An exact multiple must not add an empty third chunk.
  EXPECT_THAT(plan(65534, kEndTransfer), ElementsAre(Chunk{32767, 9}, Chunk{32767, 5}));
  EXPECT_THAT(plan(10, kAwaitNextSample), ElementsAre(Chunk{10, 9}));
}

TEST(IrradiationPlan, ThePurgeRestsInTheMiddleOfALongExposure) {
  // Replays an exposure second by second and notes when the purge changes. `on` follows the purge,
  // while `on_at_start` must keep its first value.
  const auto switchings = [](bool on, int seconds) {
    const bool on_at_start = on;
    std::vector<int> times;
    for (int elapsed = 0; elapsed <= seconds; ++elapsed) {
      if (PurgeWanted(on, on_at_start, elapsed, seconds) == on) continue;
      on = !on;
      times.push_back(elapsed);
    }
    return times;
  };
  // The purge is still on at 60 s and off from 61 s. It returns at 541 s, when 59 s are left. An
  // exposure of 181 s is too short for a rest, and a purge that was off at the start is never
  // switched on.
  EXPECT_THAT(switchings(true, 600), ElementsAre(61, 541));
  EXPECT_THAT(switchings(true, 181), ElementsAre());
  EXPECT_THAT(switchings(false, 600), ElementsAre());
}

}  // namespace
}  // namespace ostrabel::acquisition
