/*
 * Checks the planning of cycles and the records built for single runs, without a reader.
 * PlanCycles takes the program and what the file shows as done, and returns the exposures,
 * preheats and shines still to do; Describe turns that into one line, so a whole plan is compared
 * at once. SectionAround and SectionProblem decide which runs belong together and whether they can
 * be run. The last tests follow a run into its stored record and back, since a resumed plan
 * depends on what survives that trip.
 */
#include "acquisition/additive/cycle_plan.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "acquisition/additive/aliquot_run.h"

namespace ostrabel::acquisition {
namespace {

using records::BatchRecord;

// The run kind has to be set: a record without one is refused as not being a plain OSL run.
BatchRecord Shine(int position, int time = 0, char source = 'X') {
  return {.preheat_temperature = 200,
          .irradiation_time = time,
          .position = position,
          .run_kind = records::kInfraredRunKind,
          .irradiation_type = source};
}

/// "2: I1 P1 S1" is cycle 2 with an irradiation, a preheat and a shine of position 1.
std::string Describe(const CyclePlan& plan) {
  std::string text;
  for (const Cycle& cycle : plan.cycles) {
    text += fmt::format("{}:", cycle.number);
    for (const auto& [run, given] : cycle.exposures) {
      // The seconds already given appear only when there are some: "I2-32767" is an exposure of
      // position 2 with 32767 sec behind it, "I2" one that starts from nothing.
      text += fmt::format(" I{}{}", run.position, given > 0 ? fmt::format("-{}", given) : "");
    }
    for (const BatchRecord& run : cycle.preheats) text += fmt::format(" P{}", run.position);
    for (const BatchRecord& run : cycle.shines) text += fmt::format(" S{}", run.position);
    text += "; ";
  }
  return text + fmt::format("{} done{}", plan.runs_done, plan.stops_for_external_dose ? ", stops" : "");
}

TEST(CyclePlan, LeavesOutWhatWasDoneBeforeAStop) {
  // Position 3 is never dosed, and the program lists the runs disk by disk.
  const std::vector program = {Shine(2), Shine(2, 40000), Shine(1), Shine(1, 10), Shine(3), Shine(3)};
  // The stored runs are counted by position, with entry 0 unused. A Treatment names the last
  // position treated, its seconds and whether it was preheated. Work goes by position, so a
  // preheat noted for position 2 means that position 1 has had its own.
  const struct {
    StoredProgress stored;
    std::string plan;
  } cases[] = {
      {{}, "1: P1 P2 P3 S1 S2 S3; 2: I1 I2 P1 P2 P3 S1 S2 S3; 0 done"},
      {{{}, Treatment{2, 0, true}}, "1: P3 S1 S2 S3; 2: I1 I2 P1 P2 P3 S1 S2 S3; 0 done"},
      {{{0, 1}}, "1: S2 S3; 2: I1 I2 P1 P2 P3 S1 S2 S3; 1 done"},
      {{{0, 1, 1, 1}, Treatment{1, 10}}, "2: I2 P1 P2 P3 S1 S2 S3; 3 done"},
      {{{0, 1, 1, 1}, Treatment{2, 32767}}, "2: I2-32767 P1 P2 P3 S1 S2 S3; 3 done"},
      {{{0, 1, 1, 1}, Treatment{1, 10, true}}, "2: P2 P3 S1 S2 S3; 3 done"},
      {{{0, 2, 2, 1}}, "2: S3; 5 done"},
      {{{0, 2, 2, 5}}, "6 done"},
  };
  // Cycle n holds the n-th run of each position, whatever the order in the program. Once a shine
  // of a cycle is stored, its preheats are over: {0, 1} leaves S2 and S3. For position 2, 32767 of
  // 40000 sec are given, so its exposure stays in the plan. Five runs stored for position 3 count
  // as the two it has: 2 + 2 + 2 = 6.
  for (const auto& [stored, plan] : cases) EXPECT_EQ(Describe(PlanCycles(program, stored)), plan);
}

TEST(CyclePlan, StopsJustBeforeEachDoseFromOutsideTheReader) {
  const std::vector program = {Shine(1), Shine(1, 5), Shine(1, 5, 'A'), Shine(1, 0, 'G'), Shine(1, 5, 'G')};
  // The type A dose of cycle 3 ends the plan after two cycles.
  EXPECT_EQ(Describe(PlanCycles(program, {})), "1: P1 S1; 2: I1 P1 S1; 0 done, stops");
  // With two runs stored, the outside dose of cycle 3 is taken as given and no exposure is planned
  // for it. Cycle 4 has an outside source but a time of 0, so it does not stop the plan; cycle 5
  // does.
  EXPECT_EQ(Describe(PlanCycles(program, {{0, 2}})), "3: P1 S1; 4: P1 S1; 2 done, stops");
  EXPECT_EQ(Describe(PlanCycles(program, {{0, 4}})), "5: P1 S1; 4 done");
}

TEST(CyclePlan, ASectionLiesBetweenControlRecordsAndMustBeRunnable) {
  const BatchRecord file{.position = -1, .remark = "^+A"};
  const BatchRecord pause{.remark = "!Load"};
  const std::vector program = {file, pause, Shine(1), Shine(2), file, Shine(1), pause, Shine(1)};
  // Sections run from the first index to one past the last. The pause at 1 comes before the runs
  // and is left out.
  EXPECT_EQ(SectionAround(program, 3), (ProgramSection{2, 4}));
  // The pause at 6 lies between runs and stays in the section, where SectionProblem can then
  // refuse it.
  EXPECT_EQ(SectionAround(program, 5), (ProgramSection{5, 8}));

  const records::SystemParameters parameters{.system_type = records::SystemType::kQX50};
  // Both limits at once: 20 runs, and position 19 as the last one. One step further, position 20
  // or a 21st run, is refused below.
  EXPECT_EQ(SectionProblem(std::vector(20, Shine(19)), parameters), "");
  const std::pair<std::vector<BatchRecord>, std::string> refused[] = {
      {{Shine(1), pause}, "pause"},         {{Shine(-1)}, "no position -1"},
      {{Shine(20)}, "no position 20"},      {std::vector(21, Shine(1)), "more than 20"},
      {{BatchRecord{}}, "not a plain OSL"}, {{Shine(1, 5)}, "needs an irradiator"}};
  for (const auto& [runs, problem] : refused) {
    EXPECT_THAT(SectionProblem(runs, parameters), testing::HasSubstr(problem));
  }
}

TEST(AliquotRun, KeepsTheSignsOfItsTreatmentAndTheKindOfTheMethodsLight) {
  const records::AliquotRecord previous{.run_kind_code = 2017};
  const struct {
    int irradiation_time, preheat_temperature, preheat_time, block_light, kind_code;
  } cases[] = {
      {40, 220, 10, 3, 2317},
      {-40, -220, -10, records::kInfraredSource, 2817},
      {0, 0, 0, 12, 2817},  // a block without a light keeps the program's
  };
  for (const auto& [time, temperature, hold, light, code] : cases) {
    BatchRecord run = Shine(4, time);
    run.preheat_temperature = temperature;
    run.preheat_time = hold;
    // Encoding and decoding are part of the check, as a sign could be lost on the way to the file.
    const auto stored = records::DecodeAliquotRecord(
        EncodeAliquotRecord(BuildAliquotRecord(previous, run, 4, {.light_source = light})));
    EXPECT_EQ(stored.irradiation.time, time);
    EXPECT_EQ(stored.preheat_temperature, temperature);
    EXPECT_EQ(stored.preheat_time, hold);
    // The light goes into the hundreds of the previous code: 2017 with light 3 gives 2317, and
    // with infrared 2817.
    EXPECT_EQ(stored.run_kind_code, code);
    EXPECT_EQ(stored.light_source, records::kInfraredSource) << "the shine is the program's";
  }
}

TEST(AliquotRun, IsDescribedByItsDoseAndWhereTheBetaSourceStood) {
  const std::pair<BatchRecord, std::string> cases[] = {
      {Shine(1, 40, 'B'), "OSL growth 4.00E0 BX"},  {Shine(1, 40, 'X'), "OSL growth 4.00E0 BT"},
      {Shine(1, 40, 'L'), "OSL growth 4.00E0 BL"},  {Shine(1, 40, 'H'), "OSL growth 4.00E0 BH"},
      {Shine(1, 40, 'A'), "OSL growth 4.00E0   "},  {Shine(1, 0, 'X'), "depletion           "},
      {Shine(1, -40, 'X'), "depletion           "},
  };
  // Taken by value, because the dose rate is filled in here: 40 sec * 0.1 gives the 4.00E0. Each
  // description is 20 characters wide, padded with blanks, and a time of zero or less makes it a
  // depletion.
  for (auto [run, description] : cases) {
    run.dose_rate = 0.1;
    EXPECT_EQ(DescribeAliquotRun(BuildAliquotRecord({}, run, 1, {}), run.irradiation_type), description);
  }
}

TEST(AliquotRun, PartOfAnExposureInMinutesSurvivesTheFile) {
  BatchRecord run = Shine(4, 32000);
  run.irradiation_unit = "Gy/min ";
  // 32000 min are 1,920,000 sec, and 58 full parts of 32767 sec, 1,900,486 in all, are the most
  // that fit. The seconds must come back exactly, or the rest of the dose would be wrong.
  const auto note = ProvisionalRecord(BuildAliquotRecord({}, run, 4, {}), {4, 58 * 32767});
  const Treatment read = TreatmentOf(records::DecodeAliquotRecord(EncodeAliquotRecord(note)), 4);
  EXPECT_EQ(read.seconds_irradiated, 58 * 32767);
  EXPECT_FALSE(read.preheated);
}

TEST(AliquotRun, TheNetSignalIsCorrectedForDeadTimeWhereThatCanBeComputed) {
  records::AliquotRecord record{.time_bases = {.points = {0, 0, 2, 0}}, .values = {1e6}};
  records::SystemParameters parameters{.dead_time_pulse_width = 100};
  // Two points at 50 of background each take off 100.
  EXPECT_DOUBLE_EQ(NetSignal(record, 50, parameters), 1e6 - 100);
  parameters.dead_time_correction = true;
  // 1e6 counts over two points are 5e5 a second; at 100 ns for each pulse that loses a share of
  // 0.05, hence the division by 0.95.
  EXPECT_DOUBLE_EQ(NetSignal(record, 50, parameters), 1e6 / 0.95 - 100);
  record.values[0] = 3e7;
  // Here the share would be 1.5e7 * 100 ns = 1.5, and 1 - 1.5 is no usable divisor, so the counts
  // stay uncorrected.
  EXPECT_DOUBLE_EQ(NetSignal(record, 50, parameters), 3e7 - 100);
  record.time_bases.points = {};
  // Without points there is neither a rate to correct by nor a background to take off.
  EXPECT_DOUBLE_EQ(NetSignal(record, 50, parameters), 3e7);
}

}  // namespace
}  // namespace ostrabel::acquisition
