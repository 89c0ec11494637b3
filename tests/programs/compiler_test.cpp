/*
 * Compiles measuring scripts into records and checks the records, the listings, the warnings and
 * the error texts. A test builds a script from small pieces, hands it to Compile or one of its
 * shortcuts, and compares a column of the result. Doses in a script become irradiation times
 * through the dose rate in the parameters: at 0.125, a dose of 5 takes 40 s. A program starts with
 * a file record and has a pause before each load of disks, and Runs drops both. Warnings go
 * through an operator callback whose answer a test can change between compilations.
 */
#include "programs/script/compiler.h"

#include <gmock/gmock.h>

#include <random>

#include "programs/program_lab.h"

namespace ostrabel::programs {
namespace {

using records::BatchRecord;
using records::SystemType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kGlow = "TL(5,0,0,450,0,0)\n";

std::string Repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

class Compiler : public testing::Test {
 protected:
  Compilation Compile(std::string_view text) { return CompileScript(text, parameters_, kToday, asked_); }

  /// The run records of a script that must compile.
  std::vector<BatchRecord> Runs(std::string_view text) {
    // The error text is read only when the check fails, which means that there is an error, so the
    // dereference needs no test of its own.
    Compilation result = Compile(text);
    EXPECT_FALSE(result.error) << result.error->text;
    // Takes out the file and pause records, so that an index into the result counts runs.
    std::erase_if(result.records, std::not_fn(records::IsRunRecord));
    return result.records;
  }

  std::vector<int> Positions(std::string_view text) { return Column(Runs(text), &BatchRecord::position); }
  std::vector<int> Times(std::string_view text) { return Column(Runs(text), &BatchRecord::irradiation_time); }

  records::SystemParameters parameters_ = LabParameters();
  std::vector<std::string> warnings_;
  WarningAnswer answer_ = WarningAnswer::kIgnore;
  // Reads answer_ at the time of the warning, so a test may change it after construction. No
  // ask_value is set here, so an open value stays without a value unless a test supplies one.
  ScriptOperator asked_{.warn = [this](std::string_view text, bool) {
    warnings_.emplace_back(text);
    return answer_;
  }};
};

TEST_F(Compiler, BuildsAnAdditiveDoseProgramByteForByte) {
  const Compilation result = Compile(R"(METHOD DEFINITION "TL additive"
GLOBAL
  TMAX = 450
  LIST DOSES = 5 10 20
END GLOBAL
SEQUENCE
  GLOW = (TL(5,160,10,TMAX,0,0) TLBGD(5,TMAX,0))
END SEQUENCE
OPEN "TLADD"
METHOD
  LOOP DISKS #2
    GLOW
  END LOOP
  LOOP DOSES
    LOOP DISKS
      IRRAD(5,0,0,&DOSES)
      GLOW
    END LOOP
  END LOOP
END METHOD)");
  // The first loop takes two disks, and the later LOOP DISKS without a count takes two again for
  // each dose. That makes 2 + 3 * 2 = 8 disks with two runs each, and with the file record and one
  // pause 18 records.
  ASSERT_EQ(result.records.size(), 18U);
  EXPECT_EQ(result.options.name, "TL additive");
  EXPECT_EQ(result.records[0], (BatchRecord{.preheat_type = ' ', .remark = "^DATA+TLADD"}));
  EXPECT_EQ(result.records[1].remark, "!Load batch #1 disks 0-7");
  // The doses 5, 10 and 20 take 40, 80 and 160 s. The zero after each is the background glow,
  // which follows its glow without a dose of its own.
  EXPECT_THAT(Column(result.records, &BatchRecord::irradiation_time),
              ElementsAre(0, 0, 0, 0, 0, 0, 40, 0, 40, 0, 80, 0, 80, 0, 160, 0, 160, 0));
  // The remark counts disks from 1 and the position from 0, so disk#8 sits at 7.
  EXPECT_EQ(
      result.records[17],
      (BatchRecord{
          .ramp_rate = 5, .max_temperature = 450, .position = 7, .preheat_type = 'S', .remark = "disk#8"}));
  std::string hex;
  // Record 6 is the first one with a dose. Comparing all its 100 bytes guards the stored layout,
  // which a comparison of fields would not.
  for (const int byte : EncodeBatchRecord(result.records[6])) hex += fmt::format("{:02x}", byte);
  EXPECT_EQ(hex,
            "05000a00a0002800c20102000000000001000100"
            "5853f3d00000000000000000000000000000c03f"
            "00000000000000000747792f7365632006646973"
            "6b23330000000000000000000000000000000000"
            "0000000000000000000000000000000000000000");
  // The listing shows values instead of names: TMAX is printed as 450 and &DOSES as 5.
  EXPECT_THAT(result.disk_listing, StartsWith("Disks in the list DISKS Global list of disks\r\n"
                                              "  Disk 1 position/platter 0/0\r\n"
                                              "    TL(5,160,10,450,0,0)\r\n"));
  EXPECT_THAT(result.disk_listing, HasSubstr("  Disk 3 position/platter 2/0\r\n    IRRAD(5,0,0,5)\r\n"));
}

TEST_F(Compiler, TracesASyntaxErrorFromTheInsideOut) {
  // An error text names the innermost step first and then the steps around it. Most cases share
  // one of these two endings.
  const std::string in_loop = " MakeLoop(DISKS) MakeMethod ProcessKeyWord";
  const std::string in_sequence = " MakeNewSequence MakeSequenceList ProcessKeyWord";
  const auto sequence = [](const std::string& text) {
    return ScriptWith("", "SEQUENCE\n" + text + "\nEND SEQUENCE");
  };
  // The last two cases fail before any statement is read. The length 7 keeps the zero byte in the
  // string, which would end a plain literal.
  const std::pair<std::string, std::string> cases[] = {
      {ScriptWith(OnDisks(1, "TL(5,0,0,TOP,0,0)")), " InsertCommand(TL(5,0,0,TOP,0,0))" + in_loop},
      {ScriptWith(OnDisks(1, "IRRAD(5,0,0,D)"), Global("LIST D = 1")),
       " InsertCommand(IRRAD(5,0,0,D))" + in_loop},
      {ScriptWith(OnDisks(1, "TL 5 0 0 450 0 0")), " TL(too few arguments)" + in_loop},
      {ScriptWith(OnDisks(1, "NORM TLBGD(5,450,0,0)")), " TLBGD(too many arguments)" + in_loop},
      {ScriptWith(OnDisks(1, "GLOW")), in_loop},
      {ScriptWith(OnDisks(1, "LOOP X\nEND LOOP")), " MakeLoop" + in_loop},
      {ScriptWith("LOOP DISKS\n" + kGlow), " ReadLoopBuffer MakeMethod ProcessKeyWord"},
      {ScriptWith(kGlow), " MakeMethod ProcessKeyWord"},
      {"METHOD\nMETHOD\nEND  METHOD\n", " MakeMethod ProcessKeyWord"},
      {ScriptWith("", "DATA from the dune"), " ProcessKeyWord"},
      {ScriptWith("", Global("A B = 1")), " GetVarName(A B = 1) MakeGlobalLists ProcessKeyWord"},
      {ScriptWith("", Global("A = 1\nA = 2")), " MakeGlobalLists ProcessKeyWord"},
      {"METHOD\n" + Global("A = 1"), " MakeGlobalLists ProcessKeyWord"},
      {sequence("A = (" + kGlow + "  \n)"), in_sequence},
      {sequence("A = (" + kGlow), in_sequence},
      {sequence("A = (B)"), in_sequence},
      {sequence(kGlow), " GetSeqName MakeSequenceList ProcessKeyWord"},
      {"METHOD\nSEQUENCE\nA = (" + kGlow + ")\nEND SEQUENCE\n", " MakeSequenceList ProcessKeyWord"},
      {ScriptWith("", Global("LIST D")), " GetVarName(LIST D) MakeGlobalLists ProcessKeyWord"},
      {std::string("METHOD\0", 7), " sc_Text.Init"},
      {std::string(65528, '\n'), " sc_Text.Init"},
  };
  for (const auto& [text, trace] : cases) {
    const Compilation result = Compile(text);
    ASSERT_TRUE(result.error) << text;
    EXPECT_EQ(result.error->text, trace) << text;
    // A failed compilation must not leave half a listing behind.
    EXPECT_EQ(result.disk_listing, "");
  }
  // Text without a METHOD is not an error.
  EXPECT_FALSE(Compile("no method here").error);
}

TEST_F(Compiler, RefusesAProgramThatWouldNotDoWhatTheScriptSays) {
  const auto one = [](const std::string& commands, const std::string& lines = "A = 1") {
    return ScriptWith(OnDisks(1, commands), Global(lines));
  };
  // Limits apply to the result and not to the number in the script: 5000 / 0.125 = 40000 s is too
  // long, and 0.05 / 0.125 = 0.4 s is less than a second. In 2O and 1O the last character is a
  // letter. An empty list stands for five values, so 40 nested loops would mean 5^40 passes and
  // must be refused without running them.
  const std::pair<std::string, std::string> cases[] = {
      {one("IRRAD(5,0,0,5000)"), "time is above 32767"},
      {one("IRRAD(5,0,0,-5000)"), "time is below -32767"},
      {one("IRRAD(5,0,0,0.05)"), "too small"},
      {one("IRRAD(5,1,0,10)"), "no such source"},
      {one("IRRAD(2,0,0,10)"), "no dose rate"},
      {one("LOOP D\nIRRAD(5,0,0,&D)\n" + kGlow + "END LOOP", "LIST D = 10 2O"), "2O has no valid value"},
      {one("IRRAD(5,0,0,D)", "D = ?"), "D has no valid value"},
      {one("IRRAD(5,0,0,A)", "A = B\nB = A*A"), "has no valid value"},
      {one("IRRAD(5,0,0,D)", "D = 2,5"), "more than one value"},
      {one("IRRAD(5,0,0,10) " + kGlow), "a line of its own"},
      {one("TL(5,0,0,4500,0,0)"), "above 700"},
      {one("PREHEAT(5,701,10,0)"), "above 700"},
      {one("TLBGD(0,450,0)"), "below 1"},
      {one("PREHEAT(5,200,40000,0)"), "above 32767"},
      {one("OSL(-20,50,125,1,0,0)"), "below 0"},
      {one("OSL(0,50,125,1e9,0,0)"), "too long"},
      {one("MOSL(0,0,125,100)"), "No ramp"},
      {one(Repeated(kGlow, 400)), "402 records"},
      {one(kGlow, "LIST POSITIONS = 1O"), "no position"},
      {"METHOD\nOPEN \"A&B|C\"", "legal characters"},
      {ScriptWith(OnDisks(2000000000, "")), "too many commands"},
      {one(Repeated("LOOP L\n", 40) + Repeated("END LOOP\n", 40), "LIST L ="), "too many commands"},
      {one(Repeated("LOOP L\n", 4000) + Repeated("END LOOP\n", 4000), "LIST L ="), "too deeply"},
  };
  // Needed for the case "no dose rate".
  parameters_.gamma_dose_rate = 0;
  for (const auto& [text, reason] : cases) {
    const Compilation result = Compile(text);
    ASSERT_TRUE(result.error) << reason;
    EXPECT_THAT(result.error->text, HasSubstr(reason));
    EXPECT_TRUE(result.records.empty());
  }
  // The largest program that fits: 399 glows, the file record and one pause are 401. One glow more
  // gives the 402 of the case above. The NODATA at the end adds no record.
  EXPECT_EQ(Compile(one(Repeated(kGlow, 399) + "NODATA\n  ")).records.size(), 401U);
}

TEST_F(Compiler, ExpandsListsCountsProductsAndSequences) {
  const std::string dosed = "IRRAD(5,0,0,&D)\n" + kGlow;
  const std::string each_dose = "LOOP D\nLOOP DISKS\n" + dosed + "END LOOP\nEND LOOP\n";
  // The number after # says how many disks get the dose, and a value without one keeps the last
  // count. So 1 goes to one disk for 8 s, 2 * 3 = 6 to two disks for 48 s, and 2 to two disks for
  // 16 s.
  EXPECT_THAT(Times(ScriptWith(each_dose, Global("A = 2\nLIST D = 1#1 A*3#2 A"))),
              ElementsAre(8, 48, 48, 16, 16));
  // An empty list stands for 1 to 5. Outside its loop &D is the first value, hence the 8 at the
  // end.
  EXPECT_THAT(Times(ScriptWith(OnDisks(1, "LOOP D\n" + dosed + "END LOOP\n" + dosed), Global("LIST D ="))),
              ElementsAre(8, 16, 24, 32, 40, 8));
  // A command outside LOOP DISKS goes to every later disk.
  EXPECT_THAT(
      Times(ScriptWith("LOOP D\nIRRAD(5,0,0,-&D)\nEND LOOP\n" + OnDisks(2, kGlow), Global("LIST D = 3"))),
      ElementsAre(-24, -24));

  // Words after a sequence name are ignored. B holds A twice, the first time as a background.
  const auto runs = Runs(ScriptWith(OnDisks(1, "A  the natural\nNORM B\n  "),
                                    "SEQUENCE\nA = (\n TL(5 0 0 200 0 0)\n), B = (BGD A\n A)\nEND SEQUENCE"));
  // NORM reaches all runs of the sequence behind it, while BGD affects just the command on its own
  // line.
  EXPECT_THAT(Column(runs, &BatchRecord::normalization), ElementsAre(false, true, true));
  EXPECT_THAT(Column(runs, &BatchRecord::measurement), ElementsAre(true, false, true));
}

TEST_F(Compiler, AsksOnceForEachOpenValue) {
  std::vector<std::string> questions;
  asked_.ask_value = [&](std::string_view name, std::string_view) {
    questions.emplace_back(name);
    return 7.8;
  };
  // The answer 7.8 is used as 8, which takes 8 / 0.125 = 64 s. Both disks share that one answer.
  EXPECT_THAT(Times(ScriptWith(OnDisks(2, "LOOP D\nIRRAD(5,0,0,&D)\nTL(R,0,0,450,0,0)\nEND LOOP"),
                               Global("R =\nUNUSED = ?\nLIST D = ? 1"))),
              ElementsAre(64, 8, 64, 8));
  // Questions come in the order of first use and not of definition, and UNUSED is not asked for at
  // all.
  EXPECT_THAT(questions, ElementsAre("D", "R"));
}

TEST_F(Compiler, WarnsOfWhatTheProfileLacks) {
  const std::string script = ScriptWith(OnDisks(1, "IRRAD(3,1,0,10)\nBLEACH(1,0,0,5)\nMOSL(8,80,125,100)"));
  // Without attachments the shine device is missing as well, which adds the last two warnings.
  parameters_.osl_block.attachments = {};
  const BatchRecord run = Runs(script).at(0);
  EXPECT_THAT(warnings_,
              ElementsAre("Irradiator 3 not in current profile!", "Irrad position 1 not in current profile!",
                          "Bleaching device 1 not in current profile!",
                          "OSL device 8 not in current profile!", "OSL device 8 not capable of MOSL!"));
  EXPECT_EQ(run.irradiation_type, 'H');
  EXPECT_EQ(run.irradiation_time, 50);
  EXPECT_EQ(run.run_kind, 48);
  // The 855 channels do not fit in one byte, so the first two points hold the low and the high
  // byte: 855 = 3 * 256 + 87.
  EXPECT_EQ(run.time_bases, (records::OslTimeBaseGroup{{855 % 256, 855 / 256, 117, 0}, 4, 95, 125}));

  warnings_.clear();
  answer_ = WarningAnswer::kIgnoreAll;
  EXPECT_EQ(Runs(script).size(), 1U);
  // After the first "ignore all" the other warnings are no longer shown, and the run is still
  // made.
  EXPECT_EQ(warnings_.size(), 1U);
  answer_ = WarningAnswer::kAbort;
  EXPECT_EQ(Compile(script).error->kind, ScriptError::Kind::kAborted);
  // What was made before the Abort stays.
  const Compilation aborted =
      Compile(ScriptWith(OnDisks(1, kGlow) + OnDisks(1, "IRRAD(4,0,0,10)\n" + kGlow)));
  // Unlike a script error, which returns no records, an abort keeps the disk that was already
  // finished. The second disk is missing, although the pause text still counts it.
  EXPECT_EQ(aborted.error->kind, ScriptError::Kind::kAborted);
  EXPECT_THAT(Column(aborted.records, &BatchRecord::remark),
              ElementsAre("^DATA+T", "!Load batch #1 disks 0-1", "disk#1"));
}

TEST_F(Compiler, FollowsADiskThroughItsHeatings) {
  // A glow to 200 leaves the disk natural, but the one to 450 does not, so the last two runs are
  // no longer natural. The dose at the end has no measurement to join and becomes a run of its
  // own.
  const auto runs = Runs(ScriptWith(OnDisks(
      1, "NORM TLBGD(5,200,0)\nPREHEAT(5,260,10,0)\nTL(5,160,0,450,0,0)\n" + kGlow + "IRRAD(5,0,0,1)")));
  EXPECT_THAT(Column(runs, &BatchRecord::natural), ElementsAre(true, true, false, false));
  EXPECT_THAT(Column(runs, &BatchRecord::measurement), ElementsAre(false, true, true, false));
  // The separate PREHEAT to 260 wins over the 160 in the TL command.
  EXPECT_EQ(runs[1].preheat_type, 'W');
  EXPECT_EQ(runs[1].preheat_temperature, 260);
  EXPECT_EQ(runs[3].irradiation_time, 8);
}

TEST_F(Compiler, OnlyATreatmentAfterTheLastMeasurementIsOneMoreRun) {
  // A dose, a bleach or a preheat after the last glow changes the disk and needs a run. NORM, BGD
  // and NODATA merely mark a following command, and with none there they leave nothing.
  const std::tuple<std::string, std::size_t, int> cases[] = {{"IRRAD(5,0,0,1)", 4, 8},
                                                             {"NODATA\nBLEACH(0,0,0,5)", 4, 0},
                                                             {"NORM PREHEAT(5,200,10,0)", 4, 0},
                                                             {"NORM", 2, 0},
                                                             {"BGD", 2, 0},
                                                             {"NODATA", 2, 0},
                                                             {"  ", 2, 0},
                                                             {"NODATA\n  \nNORM", 2, 0}};
  for (const auto& [last, size, time] : cases) {
    const auto runs = Runs(ScriptWith(OnDisks(2, kGlow + last)));
    ASSERT_EQ(runs.size(), size) << last;
    EXPECT_EQ(std::ranges::count(runs, true, &BatchRecord::measurement), 2) << last;
    // With one run per disk there is no runs[3] to look at.
    if (size == 2) continue;
    const BatchRecord& extra = runs[3];
    EXPECT_EQ(
        std::tie(extra.run_kind, extra.measurement, extra.position, extra.irradiation_time, extra.remark),
        std::make_tuple(0, false, 1, time, "disk#2"))
        << last;
  }
  // A disk that is given nothing to do has no run, and its load still has its pause.
  EXPECT_THAT(Column(Compile(ScriptWith(OnDisks(1, "NODATA"))).records, &BatchRecord::remark),
              ElementsAre("^DATA+T", "!Load batch #1 disks 0-0"));
}

TEST_F(Compiler, ARampedShineSetsTheShineTimeAlone) {
  parameters_.system_type = SystemType::kQX80;
  parameters_.sar_luminescence_window = {0, 0.8};
  parameters_.sar_background_window = {30, 40};
  parameters_.sar_shine_time = 40;
  // OSL(..., 1, 2, 3) reads the signal from 0 to 1 s, waits 2 s and reads the background from 3 to
  // 6 s. MOSL leaves the windows as they are, so in the last two cases just the total differs, by
  // which command came last.
  const std::pair<std::string, records::ShineWindows> cases[] = {
      {"MOSL(0,50,125,100)", {{0, 0.8}, {30, 40}, 100}},
      {"OSL(0,50,125,1,2,3)\nMOSL(0,50,125,100)", {{0, 1}, {3, 6}, 100}},
      {"MOSL(0,50,125,100)\nOSL(0,50,125,1,2,3)", {{0, 1}, {3, 6}, 6}}};
  for (const auto& [commands, windows] : cases) {
    EXPECT_EQ(Compile(ScriptWith(OnDisks(1, commands))).sar_windows, windows) << commands;
  }
  // A script without a shine sets no windows, so the caller can tell this from windows at zero.
  EXPECT_EQ(Compile(ScriptWith(OnDisks(1, kGlow))).sar_windows, std::nullopt);
}

TEST_F(Compiler, PlansChannelsForEveryShine) {
  // The points count channels of 0.01, 0.1, 1 and 10 s. For 150 s that is 20 * 0.1 + 68 * 1 + 8 *
  // 10.
  const std::pair<std::string, records::TimeBasePoints> cases[] = {{"0.1,0,0", {0, 1, 0, 0}},
                                                                   {"40,0,0", {0, 0, 40, 0}},
                                                                   {"150,0,0", {0, 20, 68, 8}},
                                                                   {"1,29,10", {0, 60, 34, 0}}};
  for (const auto& [times, points] : cases) {
    const BatchRecord run = Runs(ScriptWith(OnDisks(1, "OSL(0,90,300," + times + ")"))).at(0);
    // The rate 300 does not fit in a byte and is held at 255.
    EXPECT_EQ(run.time_bases, (records::OslTimeBaseGroup{points, 0, 0, 255})) << times;
    // 90 percent of 255 is 229.5, and the fraction is cut off.
    EXPECT_EQ(run.power, 229);
  }
  // Powers outside 0 to 100 percent are held at the ends without an error.
  const std::pair<std::string, int> powers[] = {{"50", 127}, {"100", 255}, {"101", 255}, {"-1", 0}};
  for (const auto& [percent, byte] : powers) {
    EXPECT_EQ(Runs(ScriptWith(OnDisks(1, "OSL(0," + percent + ",125,40,0,0)"))).at(0).power, byte) << percent;
  }
}

TEST_F(Compiler, RegenerationRunsCarryTheShineBeforeThemAsABleach) {
  // One cycle is a shine, a test dose and a second shine marked NORM. The script runs it twice
  // with a dose of 5 between, which gives four runs, and the third is the regeneration run.
  const std::string cycle = "OSL(0,50,125,1,2,3)\nIRRAD(5,0,0,1)\nNORM OSL(0,50,125,1,2,3)\n";
  const std::string script = ScriptWith(OnDisks(1, cycle + "IRRAD(5,0,0,5)\n" + cycle), "", "SINGLE_ALIQUOT");
  EXPECT_THAT(Column(Runs(script), &BatchRecord::bleach_time), ElementsAre(0, 0, 0.1, 0));
  EXPECT_THAT(Column(Runs(script), &BatchRecord::bleach_before_irradiation),
              ElementsAre(false, false, true, false));
  // The regeneration run is also marked natural although it has been dosed, so this flag alone
  // does not prove an untouched disk.
  EXPECT_THAT(Column(Runs(script), &BatchRecord::natural), ElementsAre(true, false, true, false));
  EXPECT_EQ(Compile(script).sar_windows, (records::ShineWindows{{0, 1}, {3, 6}, 6}));
}

TEST_F(Compiler, BatchModeKeepsABackgroundWithItsGlow) {
  const std::string disks =
      OnDisks(1, kGlow + "TLBGD(5,450,0)\n" + kGlow + kGlow) + OnDisks(1, kGlow + kGlow);
  // In batch mode the disks take turns, one glow at a time. The background stays right behind its
  // glow, so disk 0 has two runs before disk 1 gets its first.
  EXPECT_THAT(Positions(ScriptWith("BATCH_MODE\n" + disks)), ElementsAre(0, 0, 1, 0, 1, 0));
  EXPECT_THAT(Positions(ScriptWith(disks)), ElementsAre(0, 0, 0, 0, 1, 1));
}

TEST_F(Compiler, SpreadsTheNaturalsOverTheLoads) {
  const auto program =
      Compile(ScriptWith(OnDisks(20, "IRRAD(5,0,0,1)\n" + kGlow) + OnDisks(5, kGlow))).records;
  // The 25 disks need two loads of at most 20, so there are 25 runs, two pauses and the file
  // record. The second pause comes at 2 + 20 = 22.
  ASSERT_EQ(program.size(), 28U);
  EXPECT_EQ(program[1].remark, "!Load batch #1 disks 0-19");
  EXPECT_EQ(program[22].remark, "!Load batch #2 disks 20-24");
  std::vector<std::string> naturals;
  for (const BatchRecord& run : program) {
    if (run.measurement && run.irradiation_time == 0) naturals.push_back(run.remark);
  }
  // The script puts the five naturals last, which would leave all of them in the second load. They
  // are shared out as three and two, and come first in their loads.
  EXPECT_THAT(naturals, ElementsAre("disk#1", "disk#2", "disk#3", "disk#21", "disk#22"));

  parameters_.system_type = SystemType::kQX55;
  // Positions 0, 20 and 40 are not used on this system, so a load holds 57 disks. The disk at
  // index 19 goes to 21, and the one at index 57 starts the next load at 1.
  const std::vector<int> positions = Positions(ScriptWith(OnDisks(60, kGlow)));
  EXPECT_THAT((std::array{positions[0], positions[19], positions[38], positions[56], positions[57]}),
              ElementsAre(1, 21, 41, 59, 1));
}

TEST_F(Compiler, TakesListedPositionsAndPausesAtEveryLoad) {
  parameters_.system_type = SystemType::kQX80;
  // The second 5 and the -1 are passed over, which leaves 5, 125 and 7 for the three disks.
  // Position 125 is place 125 - 120 = 5 of the third load, so disk#2 runs last, and the empty
  // second load still gets its pause.
  const std::string list = Global("LIST POSITIONS = 5 125 5 -1 7");
  const auto program = Compile(ScriptWith(OnDisks(3, kGlow), list)).records;
  EXPECT_THAT(Column(program, &BatchRecord::remark),
              ElementsAre("^DATA+T", "!Load batch #1 positions 0-59", "disk#1", "disk#3",
                          "!Load batch #2 positions 60-119", "!Load batch #3 positions 120-179", "disk#2"));
  EXPECT_THAT(Column(program, &BatchRecord::position), ElementsAre(0, 0, 5, 7, 0, 0, 5));

  // Four disks do not fit on three usable positions, so the list is given up as a whole and the
  // disks are numbered from 0.
  EXPECT_THAT(Positions(ScriptWith(OnDisks(4, kGlow), list)), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(warnings_, ElementsAre("Too few positions in POSITIONS"));
}

TEST_F(Compiler, AnOpenNameKeepsItsDirectoryUnlessItHasAnExtension) {
  // The last case loses its directory even without an extension.
  const std::pair<std::string, std::string> cases[] = {{"X.DAT", "^DATA+X"},
                                                       {"SUB\\X", "^DATA+SUB\\X"},
                                                       {"C:\\LDATA\\X.DAT", "^DATA+X"},
                                                       {"..\\X", "^DATA+X"}};
  for (const auto& [name, remark] : cases) {
    const auto program = Compile(ScriptWith("OPEN \"" + name + "\"\n" + OnDisks(1, kGlow))).records;
    ASSERT_FALSE(program.empty()) << name;
    EXPECT_EQ(program[0].remark, remark);
  }
  // A leading backslash, a drive without one and a space in the directory are refused rather than
  // repaired.
  for (const std::string name : {"\\X", "C:X", "A B\\X"}) {
    const Compilation result = Compile(ScriptWith("OPEN \"" + name + "\"\n" + OnDisks(1, kGlow)));
    ASSERT_TRUE(result.error) << name;
    EXPECT_THAT(result.error->text, HasSubstr("legal characters"));
  }
}

TEST_F(Compiler, SortedDisksAreRunInTheLoadThatHoldsThem) {
  parameters_.irradiator_type = records::IrradiatorType::kTwoPositions;
  const Compilation result = Compile(ScriptWith("SORT_BY_DOSE\n" + OnDisks(1, "IRRAD(3,0,0,10)\n" + kGlow) +
                                                OnDisks(20, "IRRAD(3,0,0,5)\n" + kGlow)));
  // Line n gives the load and position of disk n. The twenty disks with the lower dose come first
  // and fill load 0 from both ends: 0, 19, 1, 18 and so on to 10. Disk 1, with the higher dose, is
  // left for load 1.
  EXPECT_THAT(result.sort_listing, StartsWith("  1: 1/0\r\n  2: 0/0\r\n  3: 0/19\r\n  4: 0/1\r\n"));
  EXPECT_THAT(result.sort_listing, HasSubstr(" 21: 0/10\r\n\r\n  1  1/0\r\n"));
  ASSERT_EQ(result.records.size(), 24U);
  // One file record, one pause and twenty runs come before this second pause.
  EXPECT_TRUE(IsPauseRecord(result.records[22]));
  EXPECT_EQ(result.records[23].remark, "disk#1");
}

TEST_F(Compiler, RandomSortShufflesTheOrderAndNotThePositions) {
  const auto ordered = Runs(ScriptWith(OnDisks(20, kGlow)));
  const auto shuffled = Runs(ScriptWith("RANDOM_SORT\n" + OnDisks(20, kGlow)));
  EXPECT_NE(shuffled, ordered);
  // Equal records in another order mean that each disk has kept its position and remark, so just
  // the sequence of measuring has changed.
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, ordered));
}

TEST_F(Compiler, SampleScriptsCompileAndSurviveAnyDamage) {
  const ProgramLab lab;
  const std::tuple<std::string, std::size_t, DetectedMethod> samples[] = {
      {"TLADD", 42, DetectedMethod::kMultipleAliquot},
      {"SAR", 58, DetectedMethod::kSar},
      {"SAA", 44, DetectedMethod::kSaa}};
  // The fixed seed makes the damage repeatable, so a failure can be looked at again.
  std::mt19937 random(1);
  for (const auto& [name, size, method] : samples) {
    const std::string text = lab.pc.ReadText("PROGRAMS\\" + name + ".TXT");
    // Compiled without an operator, so the samples must not depend on an answer.
    const Compilation result = CompileScript(text, parameters_, kToday);
    ASSERT_EQ(result.records.size(), size) << name;
    EXPECT_EQ(result.records[0].remark, "^DATA+" + name);
    EXPECT_EQ(result.method, method);

    for (int trial = 0; trial < 2000; ++trial) {
      std::string damaged = text;
      // Replaces up to seven characters with up to seven taken from elsewhere in the script. This
      // keeps the damage close to real syntax, so that it gets past the first checks more often
      // than random bytes would.
      damaged.replace(random() % text.size(), random() % 8,
                      text.substr(random() % text.size(), random() % 8));
      const Compilation outcome = Compile(damaged);
      // Whether a damaged script compiles does not matter. It must come back, with no records
      // after an error and otherwise with no more than the table holds.
      ASSERT_LE(std::ssize(outcome.records), outcome.error ? 0 : BatchTable::kCapacity) << damaged;
    }
  }
}

}  // namespace
}  // namespace ostrabel::programs
