// Batch programs from the main menu to their data files, on the simulated carousel readers.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "support/carousel_pc.h"
#include "support/data_files.h"

namespace ostrabel::test {
namespace {

using namespace std::chrono_literals;
using records::BatchRecord;
using records::SystemParameters;
using records::SystemType;
using simulator::CurvePoint;
using simulator::Reading;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The dose of 2 is sent as "I20 0 ", 20 s at the stored rate of 0.1. The glow to 450C has 90
// points, so point i stands for 5 * i degrees.
constexpr std::string_view kDosedGlow =
    "LOOP DISKS #1\nIRRAD(5,0,0,2)\nTL(5,160,10,450,0,0)\nTLBGD(5,450,0)\nEND LOOP";
constexpr std::string_view kTwoShines = "LOOP DISKS #1\nOSL(8,80,60,2,8,10)\nOSL(8,80,60,2,8,10)\nEND LOOP";

/// Signal and background take turns.
void GiveGlowCounts(CarouselPc& pc) {
  // Even curves are signals and odd ones backgrounds, counted from 0. At point 50 that is 1500
  // less 150, a net of 1350, and 900 + 9 * point in general. The factor (detector + 1) lets a test
  // tell the files of several detectors apart: the fourth gets four times the counts.
  pc.reader().script().counts = [](const CurvePoint& at, int detector) {
    return (at.curve % 2 == 0 ? 1000 + 10 * at.point : 100 + at.point) * (detector + 1);
  };
}

// A natural shine of 20 + 10 = 30 channels that stands at the given position. Its power of 204 is
// sent as "U3276 1 1 ", the same command that the 80 in kTwoShines leads to, as 204 is 80 percent
// of 255. Tests copy the record and alter what they need, such as the preheat, the dose or the run
// kind.
BatchRecord InfraredShine(int position) {
  return {.position = position,
          .run_kind = records::kInfraredRunKind,
          .measurement = true,
          .natural = true,
          .preheat_type = 'W',
          .irradiation_date = records::PackDate(2026, 3, 1),
          .time_bases = {.points = {0, 20, 10, 0}, .background_tenths = 2000, .sample_temperature = 60},
          .power = 204};
}

// A glow to 200C without a dose, stored with 40 as its last point. Tests that need a dose set the
// irradiation fields afterwards.
BatchRecord NaturalGlow(int position) {
  return {
      .ramp_rate = 10, .max_temperature = 200, .position = position, .measurement = true, .natural = true};
}

// The position of -1 marks a record that measures nothing. Its text steers the program: "^DATA+T"
// and "^+B" name the data file for the runs that follow, and a leading "!" makes the program stop
// and show the rest of the text. Remarks count as steps in the numbering of program runs.
BatchRecord Remark(std::string text) { return {.position = -1, .remark = std::move(text)}; }

// The disks come in the order of the file with repeats kept, since backgrounds and treatments are
// records too: a glow and its background on disk 1 give 1, 1.
std::vector<int> DisksIn(const CarouselPc& pc, std::string_view path) {
  std::vector<int> disks;
  for (const records::CurveRecord& record : StoredCurves(pc, path)) disks.push_back(record.disk);
  return disks;
}

TEST(BatchRun, ATlScriptIrradiatesGlowsAndSubtractsAndASecondStartAddsToItsFile) {
  CarouselPc pc;
  GiveGlowCounts(pc);
  pc.Compile(Script(kDosedGlow)).Await("Detected method: multiple alqt");
  pc.Press("G Y").Answer("AUTO OPEN:DATA\\T.DAT OK?", "Y").Answer(kReaderPanel, "G");
  pc.Answer("Load batch #1 disks 0-0 and press any key ('A' - Aborts)", "Space");
  pc.AwaitMenu().Press("E").Await(kMainMenu);

  // ElementsAre compares the whole exchange in order, so one command more or less fails the test.
  // The sample goes to J10 for its 20 s dose and back to A0 for the glow, and the background ramp
  // follows without another move.
  EXPECT_THAT(pc.Sent(),
              ElementsAre("M ", "O0 ", "M", "J10 ", "I20 0 ", "A0 ", " @0 O1 L40 D5 R5 S160 10 E450 0 ",
                          "G1 ", " @0 O1 L40 D5 R5 S0 0 E450 0 ", "G1 ", "M ", "Z M ", "O0 C0 P0 ", "J0 "));
  const auto curves = StoredCurves(pc, kScriptData);
  ASSERT_THAT(curves, SizeIs(2));
  const records::CurveRecord& glow = curves[0];
  EXPECT_EQ(std::tuple(glow.last_point, glow.run_number, glow.disk, glow.run_kind_code),
            std::tuple(90, 0, 1, 0));
  EXPECT_EQ(std::tuple(glow.ramp_rate, glow.beta.rate, glow.beta.time), std::tuple(5.0, 0.1, 20.0));
  EXPECT_TRUE(glow.measurement && glow.natural && glow.remark == "disk#1");
  EXPECT_TRUE(!curves[1].measurement && !curves[1].natural && curves[1].beta.time == 0);
  // The record starts with the factor -1, and point 1 of a subtracted glow stays 0, which is why
  // the loop starts at 2.
  records::SubtractedRecord net{{-1, 0}};
  for (int i = 2; i <= 90; ++i) net.values[i] = 900 + 9 * i;
  EXPECT_THAT(StoredSubtracted(pc, kScriptCompanion), ElementsAre(net));

  // Copied before the second night so that the old bytes can be compared with the start of the
  // longer file.
  const std::vector<std::uint8_t> first_night = pc.ReadBytes(kScriptData);
  pc.Exit();
  pc.Launch();
  pc.RunScript(Script(kDosedGlow));
  const std::vector<std::uint8_t> both_nights = pc.ReadBytes(kScriptData);
  // Four records of 990 bytes: a glow and a background from each night. The size has to be
  // asserted first, as std::equal below reads as many bytes from the second file as the first one
  // has.
  ASSERT_THAT(both_nights, SizeIs(3960));
  EXPECT_TRUE(std::equal(first_night.begin(), first_night.end(), both_nights.begin()));
  // Run numbers go on across nights: the second start adds runs 2 and 3.
  EXPECT_EQ(StoredCurves(pc, kScriptData)[3].run_number, 3);
  EXPECT_THAT(StoredSubtracted(pc, kScriptCompanion), ElementsAre(net, net));
}

// A laboratory doses its disks after their glows, for the next night's regeneration. The glow before such a
// treatment is subtracted as the last glow of a program would be: with the background before it, if any.
TEST(BatchRun, ATreatmentAfterADisksLastGlowIsGivenButIsNoBackgroundOfAnyGlow) {
  CarouselPc pc;
  // The background of disk 1 is the one curve with low counts. A subtraction that took a treatment
  // for the background would therefore not give 900 + 9 * point.
  pc.reader().script().counts = [](const CurvePoint& at, int) {
    return at.curve == 1 ? 100 + at.point : 1000 + 10 * at.point;
  };
  // "#2" loops over two disks, so the first night stores a glow and its background, then a glow
  // and a treatment for disk 1 and the same for disk 2. That puts the treatments at records 3 and
  // 5.
  pc.RunScript(
      Script("LOOP DISKS #1\nTL(5,0,0,450,0,0)\nTLBGD(5,450,0)\nEND LOOP\n"
             "LOOP DISKS #2\nTL(5,0,0,450,0,0)\nIRRAD(5,0,0,10)\nPREHEAT(5,260,10,0)\nEND LOOP"));
  EXPECT_THAT(pc.Sent(), IsSupersetOf({"I100 0 ", "@0 O1 C0 P1 D5 R5 W0 0 E260 10 G1 "}));
  // The next night adds to the file, which ends in a treatment.
  pc.Press("E").Await(kMainMenu);
  pc.Exit();
  pc.Launch();
  pc.RunScript(Script("LOOP DISKS #1\nTL(5,0,0,450,0,0)\nEND LOOP"));

  const auto curves = StoredCurves(pc, kScriptData);
  ASSERT_THAT(curves, SizeIs(7));
  // A treatment is stored as a record without points that is no measurement but carries its dose:
  // 10 at 0.1 per second is 100 s.
  for (const int treatment : {3, 5}) {
    const records::CurveRecord& record = curves[treatment];
    EXPECT_EQ(std::tuple(record.measurement, record.last_point, record.beta.time),
              std::tuple(false, 0, 100.0));
  }
  records::SubtractedRecord net{{-1, 0}};
  for (int i = 2; i <= 90; ++i) net.values[i] = 900 + 9 * i;
  // The glows at records 0, 2, 4 and 6 share the one background at record 1, also the glow of the
  // second night.
  EXPECT_THAT(StoredSubtracted(pc, kScriptCompanion), ElementsAre(net, net, net, net));
}

TEST(BatchRun, AProgramFileRunsAPreheatedShineInShortLinesOnTheQX80) {
  CarouselPc pc(SystemType::kQX80, [](SystemParameters& p) {
    p.short_data_enabled = true;
    p.irradiator_in_place = false;
  });
  // Falling counts give each channel its own value, so a shift by one channel would show.
  pc.reader().script().counts = [](const CurvePoint& at, int) { return 5000 - 100 * at.point; };
  BatchRecord shine = InfraredShine(3);
  shine.preheat_temperature = 200;
  shine.preheat_time = 10;
  pc.EnterMode("O").Await(" FILE NOT OPEN ").Await(" NO BATCH PROGRAM ");
  pc.LoadProgram({shine}).OpenFile("T").Await("Current file ID is T.DAT");
  pc.Press("G Y")
      .Answer(kReaderPanel, "G")
      .Await("  END OF BATCH PROGRAM!   ")
      .Await("    WILL END FILE NOW     ");
  pc.Answer(" Hit key or button ", "Space E").Await(kMainMenu);

  EXPECT_THAT(pc.Sent(), ElementsAre("A3 ", "O0 ", "L35 ", "@0 O1 C0 P1 D5 R10 W0 0 E200 10 G1 ", "P0 C0 ",
                                     "B1 10 1 100 4 250 40 250 ", "X0 20 10 0 ", "@60 O1 ", "T23 1 ",
                                     "U3276 1 1 ", "T23 0 ", "M ", "Z M ", "O0 C0 P0 ", "V0 ", "J0 "));
  const std::vector<std::uint8_t> bytes = pc.ReadBytes(kScriptData);
  ASSERT_THAT(bytes, SizeIs(990));
  // The time bases lie in the file as InfraredShine gave them: the points 0, 20, 10 and 0, then
  // the background of 2000 tenths with its high byte before its low one, then the sample
  // temperature of 60.
  EXPECT_THAT(std::vector(&bytes[82], &bytes[90]), ElementsAre(0, 20, 10, 0, 0, 0x07, 0xD0, 60));
  const records::CurveRecord record = StoredCurves(pc, kScriptData)[0];
  EXPECT_EQ(std::tuple(record.last_point, record.disk, record.run_kind_code, record.ramp_rate),
            std::tuple(30, 3, 2800, 80.0));
  // No background run precedes the shine, so the background rate of its own record, 2000 tenths or
  // 200, is taken off. The first 20 channels lose 20 counts and the last 10, which last ten times
  // as long, lose 200: 5000 becomes 4980 and 4800 before the slope.
  records::SubtractedRecord net{{-1}};
  for (int k = 1; k <= 30; ++k) net.values[k] = (k <= 20 ? 4980 : 4800) - 100 * k;
  EXPECT_THAT(StoredSubtracted(pc, kScriptCompanion), ElementsAre(net));
}

TEST(BatchRun, ARegenerativeRunGoesOnAfterAPause) {
  CarouselPc pc;
  pc.Compile(Script(kTwoShines, "SINGLE_ALIQUOT")).Await("Detected method: SAR");
  pc.Go().Answer("OSL    s", "P").Await("Will PAUSE>>>").Await(kReaderPanel);
  // The pause asked for during the first shine takes hold after it: the panel is up and the light
  // has been switched on just once.
  EXPECT_EQ(std::ranges::count(pc.Sent(), "U3276 1 1 "), 1);
  pc.Press("G");
  pc.AwaitMenu().Press("E").Await(kMainMenu);

  EXPECT_THAT(pc.Sent(),
              ElementsAre("M ", "A0 ", "X0 80 12 0 ", "@60 O1 ", "U3276 1 1 ", "A0 ", "X0 80 12 0 ",
                          "@60 O1 ", "U3276 1 1 ", "M ", "Z M ", "O0 C0 P0 ", "J0 "));
  const auto curves = StoredCurves(pc, kScriptData);
  ASSERT_THAT(curves, SizeIs(2));
  // The last point is 92, from the 80 and 12 channels of the command "X0 80 12 0 ".
  EXPECT_EQ(std::tuple(curves[1].last_point, curves[1].run_number, curves[1].run_kind_code),
            std::tuple(92, 1, 2800));
  EXPECT_TRUE(curves[1].regenerative && curves[1].bleached_before_irradiation);
  EXPECT_THAT(StoredSubtracted(pc, kScriptCompanion), SizeIs(2));
}

TEST(BatchRun, ASecondGoOnAFinishedRegenerativeProgramSaysSoAndMeasuresNothing) {
  CarouselPc pc;
  pc.Compile(Script(kTwoShines, "SINGLE_ALIQUOT")).Go();
  pc.AwaitMenu();
  // Kept as the reference for the second start, which must leave the file the same to the last
  // byte.
  const auto finished = pc.ReadBytes(kScriptData);
  pc.GoToPanel().Press("G").Answer("Load batch #1", "Space");
  pc.Answer("The runs of this program are all in T.DAT.", "Space");
  pc.AwaitMenu();
  EXPECT_EQ(pc.ReadBytes(kScriptData), finished);
}

TEST(BatchRun, ARegenerativeTurnEndsForAnExternalDoseAndTheFileThenSaysWhereToGoOn) {
  CarouselPc pc;
  // Two turns of two disks. The second turn needs a dose from outside the reader, so the program
  // has to stop between them and let the operator take the platter away.
  std::vector program{Remark("^DATA+T"), InfraredShine(0), InfraredShine(1), InfraredShine(0),
                      InfraredShine(1)};
  // The span refers to the vector's own elements, so the loop alters the program itself and not
  // copies of its last two records.
  for (BatchRecord& dosed : std::span(program).last(2)) {
    dosed.irradiation_type = 'G';
    dosed.irradiation_time = 100;
    dosed.dose_rate = 0.01;
  }
  pc.EnterMode("I R").LoadProgram(program).GoToPanel().Press("G");
  pc.Answer(" TURN COMPLETED! REMOVE PLATTER ", "Space");
  EXPECT_EQ(pc.Sent().back(), "M P0 C0 H0 O0 J0 ");
  EXPECT_THAT(DisksIn(pc, kScriptData), ElementsAre(0, 1));

  // The first two records on file tell the program that the first turn is done, so this start goes
  // on with the dosed shines, and the file then holds both turns.
  pc.GoToPanel().Press("G");
  pc.AwaitMenu();
  EXPECT_THAT(DisksIn(pc, kScriptData), ElementsAre(0, 1, 0, 1));
  EXPECT_EQ(StoredCurves(pc, kScriptData)[2].gamma.time, 100);

  // Changes a step that is already on file. Its stored run no longer matches the program, so the
  // start must be refused and the four records left alone.
  program[1].power = 100;
  pc.Press("E");
  pc.EnterMode("I R").LoadProgram(program).GoToPanel().Press("G").Answer("are not those of this program",
                                                                         "Space");
  pc.Press("E Y");
  EXPECT_THAT(DisksIn(pc, kScriptData), SizeIs(4));
}

TEST(BatchRun, FourDetectorsOnTheQX55AreAddedToAndSubtractedEachInItsOwnFiles) {
  CarouselPc pc(SystemType::kQX55, [](SystemParameters& p) { p.quadruple_detector_option = true; });
  GiveGlowCounts(pc);
  pc.RunScript(Script(kDosedGlow)).Press("E");
  // Without a background of its own, this glow gets that of the night before.
  pc.RunScript(Script("LOOP DISKS #1\nTL(5,0,0,450,0,0)\nEND LOOP"));

  EXPECT_THAT(pc.Sent(), IsSupersetOf({"T21 4 ", "J11 ", "A1 "}));
  const auto curves = StoredCurves(pc, "DATA\\T.DA3");
  ASSERT_THAT(curves, SizeIs(3));
  // The .DA3 file belongs to the fourth detector, whose counts are four times those of the first:
  // 4 * 1500 at point 50. Its run number is 2, as the file already held the glow and background of
  // the first night.
  EXPECT_EQ(std::tuple(curves[2].run_number, curves[2].disk, curves[2].points[50]),
            std::tuple(2, 0, 4 * 1500.0));
  const auto net = StoredSubtracted(pc, "DATA\\T.SU3");
  ASSERT_THAT(net, SizeIs(2));
  EXPECT_EQ(net[0].values[50], 4 * 1350);
  // Equal signals give equal nets just when the same background was taken off both.
  EXPECT_EQ(net[1], net[0]);
}

TEST(BatchRun, AnOslBackgroundRunIsSubtractedFromTheShinesOfItsKindAlone) {
  CarouselPc pc;
  // The first curve is the background run, with 5 counts in channels 1 to 20 and 50 in the longer
  // ones from 21 on. The later curves give 1000 in every channel.
  pc.reader().script().counts = [](const CurvePoint& at, int) {
    return at.curve > 0 ? 1000 : at.point <= 20 ? 5 : 50;
  };
  std::vector program{Remark("^DATA+T"), InfraredShine(0), InfraredShine(1), InfraredShine(2),
                      InfraredShine(3)};
  // The first shine becomes the background run, and the one at position 2 gets another run kind,
  // so that the background does not apply to it.
  program[1].measurement = false;
  program[3].run_kind = records::kFirstOslRunKind;
  pc.EnterMode("O").LoadProgram(program).GoToPanel().Press("G");
  pc.AwaitMenu();

  std::vector<double> last_channels;
  for (const auto& net : StoredSubtracted(pc, kScriptCompanion)) last_channels.push_back(net.values[30]);
  // In channel 30 the infrared shines lose the measured 50 and keep 950. The shine of the other
  // kind loses the 200 from its own time bases and keeps 800. The background run itself has no
  // entry.
  EXPECT_THAT(last_channels, ElementsAre(950, 800, 950));
}

TEST(BatchRun, ARampedShineIsSummedFromItsRawPointsAndALostOneIsFetched) {
  CarouselPc pc(SystemType::kQX80);
  pc.reader().script().counts = [](const CurvePoint& at, int) { return at.point * at.point; };
  // On the first sending raw point 500 and the points from 989 on are lost. A point that is asked
  // for again does arrive.
  pc.reader().script().fault = [](const CurvePoint& at, bool asked_again) {
    return !asked_again && (at.point == 500 || at.point >= 989) ? simulator::LineFault::kOmit
                                                                : simulator::LineFault::kNone;
  };
  BatchRecord shine = InfraredShine(0);
  shine.run_kind = 48;
  // 990 raw points for 99 curve points make ten raw points to a channel. The reader gets the 990
  // as 255 + 255 + 255 + 225 in its X command.
  SetPowerRamp(shine, {.raw_points = 990, .raw_point_ms = 40, .power_step = 4, .curve_points = 99});
  pc.EnterMode("O").LoadProgram({Remark("^DATA+T"), shine}).GoToPanel().Press("G");
  pc.AwaitMenu();

  EXPECT_THAT(pc.Sent(), IsSupersetOf({"X255 255 255 225 ", "U4 5 1 ", "Q500 "}));
  const records::CurveRecord record = StoredCurves(pc, kScriptData).at(0);
  // Channel 99 would need raw points 981 to 990, so the curve ends at 98 when the last two are
  // missing. The assertion also bounds the loop below.
  ASSERT_EQ(record.last_point, 98)
      << "the reader reports point 0 after a ramped shine, so its tail is not known";
  for (int point = 1; point <= record.last_point; ++point) {
    double sum = 0;
    // Channel 1 sums raw points 1 to 10, which gives 385 for their squares. Channel 50 takes 491
    // to 500 and so comes out right just when the lost point 500 was fetched.
    for (int raw = 10 * point - 9; raw <= 10 * point; ++raw) sum += raw * raw;
    ASSERT_EQ(record.points[point], sum) << point;
    ASSERT_EQ(StoredSubtracted(pc, kScriptCompanion).at(0).values[point], sum) << point;
  }
}

TEST(BatchRun, TheScannerMeasuresEveryGrainUntilATestDoseHasShownWhichAreBright) {
  CarouselPc pc(SystemType::kQX80, [](SystemParameters& p) { p.has_scanner = true; });
  // In the first pass the curve number is the grain number, so grains 7 and 42 become the bright
  // ones. Bright means 5000 counts in the first ten channels of a shine; everything else gets 1.
  pc.reader().script().counts = [](const CurvePoint& at, int) {
    const bool bright = at.curve == 7 || at.curve == 42;
    return at.reading == Reading::kShine && bright && at.point <= 10 ? 5000 : 1;
  };
  const std::string body =
      "USE_SCANNER\nLOOP DISKS #1\nNORM OSL(8,80,60,1,1,1)\nPREHEAT(5,200,10,0)\nOSL(8,80,60,1,1,1)\nEND "
      "LOOP";
  pc.Compile(Script(body, "SINGLE_ALIQUOT")).Await("SAR/sngl grain");
  pc.Go().Answer(" hole 50,", "P").Await(kReaderPanel);
  EXPECT_THAT(pc.Sent(), Contains("]5 99\r")) << "a pause waits for the last grain";
  pc.Press("G");
  pc.AwaitMenu();

  // Single grains go into a .das file, and neither the .DAT nor the .SUB file is made.
  EXPECT_FALSE(pc.Exists(kScriptData) || pc.Exists(kScriptCompanion));
  std::vector<std::pair<int, int>> runs_and_grains;
  for (const records::CurveRecord& record : StoredCurves(pc, "DATA\\T.das")) {
    // The high byte of the disk field holds 255 less the grain number: a high byte of 248 is grain
    // 7. Records that are no shine are skipped, as the preheat would spoil the count.
    if (IsOslRecord(record)) runs_and_grains.emplace_back(record.run_number, 255 - (record.disk >> 8 & 255));
  }
  // 100 grains in the first shine and the two bright ones in the second.
  ASSERT_THAT(runs_and_grains, SizeIs(102));
  EXPECT_EQ(runs_and_grains[99], std::pair(0, 99));
  EXPECT_EQ(runs_and_grains[100].second, 7);
  EXPECT_EQ(runs_and_grains[101], std::pair(runs_and_grains[100].first, 42));
  // The plate is heated once for each of the two shines and not again for every grain.
  EXPECT_EQ(std::ranges::count(pc.Sent(), "@60 O1 "), 2) << "also when grain 0 is dim";
}

TEST(BatchRun, AProgramChangesFilesUnattendedAndAnAbortedPauseIsMadeAgain) {
  CarouselPc pc;
  // Nothing is measured between "^+EMPTY" and "^+B", so EMPTY.DAT must not appear on the disk. The
  // message stands between two glows of the same file.
  pc.EnterMode("T").LoadProgram({Remark("^DATA+A"), NaturalGlow(0), Remark("^+EMPTY"), Remark("^+B"),
                                 NaturalGlow(1), Remark("!Change platter"), NaturalGlow(2)});
  pc.GoToPanel().Press("G").Answer("Change platter and press any key", "A");
  // The abort answered a message and not a run, so the next start shows that message again instead
  // of going straight to disk 2.
  pc.AwaitMenu().Await("Current file ID is B.DAT").Press("G").Answer("Change platter", "Space");
  pc.Answer(kReaderPanel, "G");
  pc.AwaitMenu();

  EXPECT_THAT(DisksIn(pc, "DATA\\A.DAT"), ElementsAre(0));
  EXPECT_THAT(DisksIn(pc, "DATA\\B.DAT"), ElementsAre(1, 2));
  EXPECT_FALSE(pc.Exists("DATA\\EMPTY.DAT"));
  pc.Press("D Y");
  EXPECT_TRUE(pc.Exists("DATA\\B.DAT")) << "a finished file cannot be destroyed";
}

TEST(BatchRun, AStartInMidProgramOpensTheFileOfThatPart) {
  CarouselPc pc;
  pc.EnterMode("T").LoadProgram(
      {Remark("^DATA+A"), NaturalGlow(0), Remark("^+B"), NaturalGlow(1), NaturalGlow(2)});
  // Remarks are counted too, which makes the five records steps 0 to 4. The 5 is out of range and
  // the question stays; the 4 is the glow at position 2.
  pc.Press("G N").Answer("Start at PROGRAM Run# (0 to  4) ?=", "5 Enter 4 Enter");
  pc.Answer("AUTO OPEN:DATA\\B.DAT OK?", "Y").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  // Step 4 lies behind "^+B" at step 2, so B.DAT is opened and A.DAT is not touched. Step 3 is
  // passed over.
  EXPECT_THAT(DisksIn(pc, "DATA\\B.DAT"), ElementsAre(2));
  EXPECT_FALSE(pc.Exists("DATA\\A.DAT"));
}

TEST(BatchRun, AStepThatCannotBeRunStopsTheProgramBeforeAnythingMoves) {
  BatchRecord no_ramp = InfraredShine(1);
  no_ramp.run_kind = 48;
  SetPowerRamp(no_ramp, {});
  BatchRecord dosed = NaturalGlow(1);
  dosed.irradiation_type = 'X';
  dosed.irradiation_time = 10;
  // Each bad step is paired with a part of the message that must name it. The dosed glow fails
  // because the settings below take the irradiator away.
  const std::pair<BatchRecord, std::string_view> cases[] = {
      {NaturalGlow(20), "this reader has no position 20"},
      {no_ramp, "its power ramp cannot be run"},
      {dosed, "this reader has no irradiator"},
      {Remark("^+..\\TLINFO"), "a legal data file"}};
  for (const auto& [step, reason] : cases) {
    CarouselPc pc(SystemType::kQX55, [](SystemParameters& p) { p.irradiator_type = {}; });
    pc.EnterMode("T").LoadProgram({Remark("^DATA+T"), NaturalGlow(1), step});
    pc.GoToPanel().Press("G").Await(reason);
    // The glow at position 1 runs first, and its "G1 " has to remain the last command: the bad
    // step is refused before the reader is told to move or heat.
    EXPECT_EQ(pc.Sent().back(), "G1 ") << reason;
    pc.Press("Space").Await("Last prog run# =  1");
  }
}

TEST(BatchRun, TheNormalizationProgramFollowsTheBatchIntoItsOwnFile) {
  CarouselPc pc(SystemType::kQX55, [](SystemParameters& p) {
    p.normalize_after_batch = true;
    p.ramp_max_temperature = 200;
  });
  pc.EnterMode("T").LoadProgram({NaturalGlow(1)}).Press("O").Answer("Starting up in autonorm mode", "N");
  // The name with a space in it is refused and asked for again, so the second name is typed at the
  // same question.
  pc.Press("F \"a b\" Enter")
      .Await("Illegal character in name")
      .Press("\"nrm\" Enter")
      .Await("File id: NRM.DAT");
  pc.Press("M \"20\" Enter 2 Enter C").Answer("NORM ID is NRM.DAT", "Y");
  pc.Press("E F \"T\" Enter C Space Y G Y").Answer(kReaderPanel, "G").Await(kMainMenu);

  // Position 1 of this reader is stored as disk 0.
  EXPECT_THAT(DisksIn(pc, kScriptData), ElementsAre(0));
  // The normalization stores a glow and a background for each of its two disks, which gives two
  // subtracted curves and two doses of 50 s.
  EXPECT_THAT(DisksIn(pc, "DATA\\NRM.DAT"), ElementsAre(0, 0, 1, 1));
  const records::CurveRecord last_glow = StoredCurves(pc, "DATA\\NRM.DAT").at(2);
  EXPECT_TRUE(last_glow.normalization && !last_glow.natural && last_glow.beta.time == 50);
  EXPECT_THAT(StoredSubtracted(pc, "DATA\\NRM.SUB"), SizeIs(2));
  EXPECT_EQ(std::ranges::count(pc.Sent(), "I50 0 "), 2);
}

TEST(BatchRun, ANormFileIsFoundByAnyOfItsDetectorsFiles) {
  CarouselPc pc(SystemType::kQX50, [](SystemParameters& p) { p.quadruple_detector_option = true; });
  // The file of the third detector alone is there. The name must still count as taken, since a new
  // set of four files would collide with it.
  pc.WriteFile("DATA\\NRM.DA2", "");
  pc.EnterMode("T").LoadProgram({NaturalGlow(1)}).Press("O").Answer("Starting up in autonorm mode", "N");
  pc.Press("F \"nrm\" Enter").Answer("File EXISTS.  ADD to it?", "N");
  pc.Answer("Filename ?=", "\"new\" Enter").Await("File id: NEW.DAT");
  // Opening a new name makes one file for each of the four detectors at once.
  for (const char* path : {"DATA\\NEW.DAT", "DATA\\NEW.DA1", "DATA\\NEW.DA2", "DATA\\NEW.DA3"}) {
    EXPECT_TRUE(pc.Exists(path)) << path;
  }
  EXPECT_FALSE(pc.Exists("DATA\\NRM.DAT"));
}

TEST(BatchRun, AShineKeepsTheMeasuredBackgroundThoughASignedWordCouldNotHoldIt) {
  CarouselPc pc;
  // Channel 30 is the last one of an infrared shine, and with "last channel" chosen its 4000
  // becomes the background rate.
  pc.reader().script().counts = [](const CurvePoint& at, int) { return at.point == 30 ? 4000 : 10; };
  BatchRecord background = InfraredShine(0);
  background.measurement = background.natural = false;
  pc.EnterMode("O").Press("M").Answer("Use l(ast channel", "L").Await("(last channel)");
  pc.LoadProgram({background, InfraredShine(0)}).OpenFile("T");
  pc.Press("G Y").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  const auto curves = StoredCurves(pc, kScriptData);
  ASSERT_THAT(curves, SizeIs(2));
  // Kept in tenths, the rate is 40000, above the 32767 that a signed 16-bit word can hold.
  EXPECT_EQ(curves[1].time_bases.background_rate(), 4000) << "the rate measured in the last channel before";
}

TEST(BatchRun, ADeclinedNormFileLeavesTheOneNamedBefore) {
  CarouselPc pc;
  pc.WriteFile("DATA\\OLD.DAT", "");
  pc.EnterMode("T").LoadProgram({NaturalGlow(1)}).Press("O").Answer("Starting up in autonorm mode", "N");
  pc.Press("F \"new\" Enter").Await("File id: NEW.DAT");
  // OLD.DAT exists and is declined, and the empty answer at the next question gives up the
  // renaming. NEW.DAT must then still be the norm file.
  pc.Press("F \"old\" Enter").Answer("File EXISTS.  ADD to it?", "N").Answer("Filename ?=", "Enter");
  pc.Await("File id: NEW.DAT");
}

TEST(BatchRun, AnIrradiatorThatIsPutOnByHandGivesAllDosesFirst) {
  CarouselPc pc(SystemType::kQX80, [](SystemParameters& p) {
    p.irradiator_in_place = false;
    p.irradiator_type = records::IrradiatorType::kTransferTwoPositions;
  });
  std::vector program{NaturalGlow(2), NaturalGlow(30), NaturalGlow(50)};
  for (BatchRecord& run : program) {
    run.irradiation_type = 'H';
    run.irradiation_time = 2;
    // With this unit the time counts in minutes, so 2 is sent as 120 s.
    run.irradiation_unit = "Gy/min";
  }
  pc.EnterMode("T").LoadProgram(program).OpenFile("T").Press("G Y").Answer("Put on irradiator", "Space");
  // Starting at 30 leaves position 2 without a dose.
  pc.Answer("Select Irrad option", "S \"30\" Enter").Answer("then \"G\" to Irrad", "G");
  pc.Answer("REMOVE IRRADIATOR AND CLICK", "Space").Await("Batch run 0").LetTimePass(1min);
  // The dose is given 15 positions further on: 30 goes to J45, and 50 would go to 65, which wraps
  // round to J5.
  EXPECT_THAT(pc.Sent(),
              ElementsAre("M", "O0 ", "J45 ", "I120 10 ", "O0 ", "J5 ", "I120 10 ", "T20 1 ", "B"));

  pc.Press("G").Answer(" Hit key or button ", "Space");
  // The runs that follow must not dose again, although their records still carry an irradiation.
  // Position 2 is measured all the same.
  EXPECT_EQ(std::ranges::count(pc.Sent(), "I120 10 "), 2);
  EXPECT_THAT(DisksIn(pc, kScriptData), ElementsAre(2, 30, 50));
}

TEST(BatchRun, TheBatchIrradiationsStartAtAPositionOfTheCarousel) {
  CarouselPc pc(SystemType::kQX50, [](SystemParameters& p) { p.irradiator_in_place = false; });
  std::vector program{NaturalGlow(5), NaturalGlow(19)};
  for (BatchRecord& run : program) {
    run.irradiation_type = 'X';
    run.irradiation_time = 2;
  }
  pc.EnterMode("T").LoadProgram(program).OpenFile("T").Press("G Y").Answer("Put on irradiator", "Space");
  // The first answer, 20, is no position of this carousel, whose last one is 19, so the program
  // asks for one.
  pc.Answer("Select Irrad option", "S \"20\" Enter").Answer("Start irrads at what position?", "\"19\" Enter");
  pc.Answer("then \"G\" to Irrad", "G").Answer("REMOVE IRRADIATOR AND CLICK", "Space").Await("Batch run 0");
  // Only position 19 is dosed: 19 + 10 = 29 wraps round to J9. With no unit set, the time of 2 is
  // sent as 2 s.
  EXPECT_THAT(pc.Sent(), ElementsAre("M", "O0 ", "J9 ", "I2 0 ", "B"));
}

TEST(BatchRun, ThePanelCommandsTheReaderBetweenRuns) {
  CarouselPc pc;
  pc.EnterMode("T").LoadProgram({NaturalGlow(0)}).OpenFile("T").Press("G Y").Await(kReaderPanel);
  // The 20 is refused and the question stays, so just the 7 reaches the reader.
  pc.Press("H A \"20\" Enter 7 Enter").Await("Advance to 7").Await("idle");
  // An irradiation of 500 s is broken off after 5 s. The reader gets "I0 0 " to end it, and the
  // sample is taken out of the irradiator, from J13 back to A3.
  pc.Press("I 3 Enter \"500\" Enter").Await("Irrad         s").LetTimePass(5s).Press("I Y");
  pc.Await("Advance to 3").Await("idle");
  // Preheats positions 1 to 2 at 150C for 5 s. The carousel then returns to position 3, where the
  // broken-off irradiation had left it.
  pc.Press("B 1 Enter 2 Enter \"150\" Enter 5 Enter G")
      .Await("Done. Jumping to old position 3")
      .LetTimePass(1min);
  pc.Press("E");
  pc.AwaitMenu();
  const std::string preheat = "@0 O1 C0 P1 D5 R10 W0 0 E150 5 G1 ";
  EXPECT_THAT(pc.Sent(),
              ElementsAre("H1 ", "A7 ", "O0 ", "M", "J13 ", "I500 0 ", "I0 0 ", "A3 ", "O0 ", "A1 ", "L40 ",
                          preheat, "A2 ", "L40 ", preheat, "M J3 ", "P0 C0 ", "M "));
}

// A regenerative glow file goes on as it stands, without a header of its own on the printer.
TEST(BatchRun, ARegenerativeGlowFileIsOpenedAsItStands) {
  for (const std::string_view method : {"SINGLE_ALIQUOT", ""}) {
    CarouselPc pc;
    pc.Compile(Script("LOOP DISKS #1\nTL(5,0,0,200,0,0)\nTLBGD(5,200,0)\nEND LOOP", method));
    pc.Press("T").Await(" Short form printing ");
    pc.Go().AwaitMenu();
    EXPECT_EQ(StoredCurves(pc, kScriptData).size(), 2) << method;
    // The header must be printed for the method without a name and be missing for the regenerative
    // one: the search result is compared with method.empty(), so both directions are checked.
    EXPECT_EQ(pc.ReadText("PRINTER.TXT").find("TAKE TL DATA") != std::string::npos, method.empty()) << method;
  }
}

TEST(BatchRun, ABreakToComputeComesBackToTheSameMethodAndFile) {
  CarouselPc pc;
  pc.Compile(Script(kTwoShines, "SINGLE_ALIQUOT")).Go().Answer("OSL    s", "P").Answer(kReaderPanel, "E");
  pc.AwaitMenu().Press("B E");
  // The mode is entered again without a new compile. Method and file must come from what the
  // program kept over the break.
  pc.EnterMode("").Await("Detected method: SAR").Press("G").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  const auto curves = StoredCurves(pc, kScriptData);
  ASSERT_THAT(curves, SizeIs(2));
  EXPECT_TRUE(curves[1].regenerative);
}

/// B, and in Compute F(ile..open new) on another file, back to take data.
void BreakToAnotherFile(CarouselPc& pc) {
  pc.Press("B M F F \"OTHER.DAT\" Enter C C C").Answer("OTHER.DAT open", "E");
}

TEST(BatchRun, AFileOpenedInABreakToComputeIsLeftAloneWhenTheMeasurementGoesOn) {
  CarouselPc pc;
  WriteDataFile(pc, "DATA\\OTHER.DAT", {Glow(1).Natural(), Glow(1).Background()});
  const auto other = pc.ReadBytes("DATA\\OTHER.DAT");
  pc.Compile(Script(kTwoShines, "SINGLE_ALIQUOT")).Go().Answer("OSL    s", "P").Answer(kReaderPanel, "E");
  pc.AwaitMenu();
  // The first curve is copied before the break, so that a rewritten or replaced record in T.DAT
  // would be noticed afterwards.
  const records::Curve first = StoredCurves(pc, kScriptData).at(0).points;
  BreakToAnotherFile(pc);
  pc.EnterMode("").Await("Detected method: SAR").Press("G").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  const auto curves = StoredCurves(pc, kScriptData);
  ASSERT_THAT(curves, SizeIs(2));
  EXPECT_EQ(curves[0].points, first);
  EXPECT_TRUE(curves[1].regenerative);
  // The second shine must go to T.DAT. Had it followed the file last opened in Compute, these
  // bytes would differ.
  EXPECT_EQ(pc.ReadBytes("DATA\\OTHER.DAT"), other);
}

TEST(BatchRun, ANightBrokenOffToAnalyseAnotherFileGoesOnInItsOwnFileWhereItStopped) {
  CarouselPc pc;
  WriteDataFile(pc, "DATA\\OTHER.DAT", {Glow(1).Natural(), Glow(1).Background()});
  pc.Compile(Script("LOOP DISKS #3\nIRRAD(5,0,0,2)\nTL(5,0,0,450,0,0)\nTLBGD(5,450,0)\nEND LOOP"));
  // The glow and the background of each disk are two runs, so run 3 is the background of the
  // second disk. The pause lets it finish, and two of the six runs are left.
  pc.Go().Await("Batch run 3").Press("P").Answer(kReaderPanel, "E");
  pc.AwaitMenu();
  BreakToAnotherFile(pc);
  pc.Answer("PARAMETER", "E").Answer("SYNOPSIS OF T.DAT", "C").Answer("SET IRRAD DATE!", "C");
  pc.AwaitMenu();
  EXPECT_TRUE(pc.Shows("Current file ID is T.DAT"));
  EXPECT_TRUE(pc.Shows("Last prog run# =  3"));
  // Go asks nothing: the program goes on at its next run.
  pc.Press("G").Await(kReaderPanel);
  EXPECT_TRUE(pc.Shows("Batch run 4"));
  pc.Press("G");
  pc.AwaitMenu();
  const auto curves = StoredCurves(pc, kScriptData);
  std::vector<int> run_numbers;
  for (const records::CurveRecord& record : curves) run_numbers.push_back(record.run_number);
  EXPECT_THAT(run_numbers, ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_THAT(DisksIn(pc, kScriptData), ElementsAre(1, 1, 2, 2, 3, 3));
  // One net curve for each disk: the break fell after a complete pair, and the last pair was
  // measured after it.
  EXPECT_EQ(StoredSubtracted(pc, kScriptCompanion).size(), 3);
}

TEST(BatchRun, AGlowStillGetsItsBackgroundAfterABreakToCompute) {
  CarouselPc pc;
  GiveGlowCounts(pc);
  // The pause comes during the glow, so the glow is on file but its background is not measured
  // until after the break. The subtraction then has to find a glow from before it.
  pc.Compile(Script(kDosedGlow)).Go().Answer("ramp on", "P").Answer(kReaderPanel, "E");
  pc.AwaitMenu().Press("B E");
  pc.EnterMode("").Press("G").Answer(kReaderPanel, "G");
  pc.AwaitMenu().Await("Irrad date: 14-Mar-2026");
  // 1500 less 150 at point 50.
  EXPECT_EQ(StoredSubtracted(pc, kScriptCompanion).at(0).values[50], 1350);
}

TEST(BatchRun, TheFinishHookGetsTheFinishedFilesAsArguments) {
  CarouselPc pc;
  pc.Exit();
  // The hook has to be on the disk before the launch that names it. The characters in the file
  // name A&$(B) mean something to a shell, so the names must reach the hook as plain arguments.
  pc.WriteFile("FINISH.BAT", "wc -c \"$1\" \"$2\" >> HOOK.TXT\n");
  pc.Launch({"FINISH"});
  // The last N declines the start, and the hook must not run for a program that did not.
  pc.EnterMode("T")
      .LoadProgram({Remark("^DATA+C"), NaturalGlow(0), Remark("^DATA+A&$(B)"), NaturalGlow(1)})
      .Press("G Y N");
  EXPECT_FALSE(pc.Exists("HOOK.TXT")) << "the start was declined";
  pc.GoToPanel().Press("G").Await(kMainMenu);
  const std::string output = pc.ReadText("HOOK.TXT");
  // 990 bytes are one stored run, so the hook sees the file after its last record has been
  // written.
  EXPECT_THAT(output, HasSubstr("990 " + pc.HostPath("DATA\\A&$(B).DAT").string()));
  EXPECT_EQ(std::ranges::count(output, '\n'), 3) << "two files and their total, once, at the end";
  EXPECT_THAT(StoredCurves(pc, "DATA\\C.DAT"), SizeIs(1));
}

TEST(BatchRun, AFullFileEndsTheRunAndAProgramThatCannotFitIsRefused) {
  CarouselPc pc;
  // One run short of the limit of 400. The three glows would make 402 and are refused before the
  // start.
  WriteDataFile(pc, kScriptData, std::vector(399, Glow(1)));
  pc.EnterMode("T").LoadProgram({NaturalGlow(0), NaturalGlow(1), NaturalGlow(2)});
  pc.Press("O Y E F \"T\" Enter C")
      .Answer("File exists", "A")
      .Answer("Batch program will not fit as", "Space Esc");

  // Here the program opens the file itself and is let in. The first glow fills place 400, and the
  // run must end there without moving to position 1.
  pc.LoadProgram({Remark("^DATA+T"), NaturalGlow(0), NaturalGlow(1)}).GoToPanel().Press("G");
  pc.Answer(" 400 CURVE MAXIMUM REACHED! ", "Space");
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(400));
  EXPECT_THAT(pc.Sent(), Not(Contains("A1 ")));
}

TEST(BatchRun, AProgramFitsAFileThatItFillsToFourHundredRuns) {
  struct Case {
    int runs;
    int program;
    bool fits;
  };
  // The limit is met exactly at 397 + 3 and 0 + 400 and passed by one at 398 + 3 and 0 + 401.
  for (const auto& [runs, program, fits] :
       {Case{397, 3, true}, Case{398, 3, false}, Case{0, 400, true}, Case{0, 401, false}}) {
    CarouselPc pc;
    WriteDataFile(pc, kScriptData, std::vector(runs, Glow(1)));
    pc.EnterMode("T").LoadProgram(std::vector(program, NaturalGlow(0)));
    pc.Press("O Y E F \"T\" Enter C").Answer("File exists", "A");
    // A file with runs on it shows its synopsis next, and an empty one goes on to the irradiation
    // date.
    const std::string_view next = runs > 0 ? "SYNOPSIS OF T.DAT" : "CHECK IRRAD DATE!";
    pc.Await(fits ? next : "Batch program will not fit as");
  }
}

// A regenerative night goes on where its file ends, so only what is left of the program has to fit.
TEST(BatchRun, ARegenerativeProgramMustFitWhatIsLeftOfItsFile) {
  CarouselPc pc;
  BatchRecord dosed = InfraredShine(0);
  dosed.irradiation_type = 'G';
  dosed.irradiation_time = 100;
  dosed.dose_rate = 0.01;
  pc.EnterMode("I R").LoadProgram({Remark("^DATA+T"), InfraredShine(0), InfraredShine(1), dosed});
  pc.GoToPanel().Press("G").Answer(" TURN COMPLETED! REMOVE PLATTER ", "Space");
  pc.AwaitMenu().Press("E").Await(kMainMenu);
  ASSERT_THAT(DisksIn(pc, kScriptData), ElementsAre(0, 1));

  // With 2 runs on file, 399 records are 401 from the program's start and 399 from where the file ends.
  std::vector program{InfraredShine(0), InfraredShine(1)};
  // resize keeps the two shines in front, which match those on file, and adds 397 copies of the
  // dosed one.
  program.resize(399, dosed);
  pc.EnterMode("I R").LoadProgram(program).Press("O");
  pc.Answer("PARAMETER", "E").Press("F \"T\" Enter C").Answer("File exists", "A").Await("SYNOPSIS OF T.DAT");

  // A file of glows goes on as it stands, and must still hold the whole program.
  CarouselPc glows;
  // 10 runs on file and 391 in the program make 401, one too many.
  WriteDataFile(glows, kScriptData, std::vector(10, Glow(1)));
  glows.EnterMode("I R").LoadProgram(std::vector(391, NaturalGlow(0))).Press("O");
  glows.Answer("PARAMETER", "E").Press("F \"T\" Enter C").Answer("File exists", "A");
  glows.Await("Batch program will not fit as");
}

TEST(BatchRun, DecliningTheStartRunKeepsItForGo) {
  CarouselPc pc;
  pc.EnterMode("T").LoadProgram({NaturalGlow(0), NaturalGlow(1), NaturalGlow(2)}).OpenFile("T");
  pc.Press("G N").Answer("Start at PROGRAM Run# (0 to  2) ?=", "2 Enter");
  pc.Answer("Start at PROGRAM Run# 2?", "N");
  // The last run is shown as 1, so the next is the declined 2, and Go takes it without asking
  // again.
  pc.AwaitMenu().Await("Last prog run# =  1");
  pc.Press("G").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  EXPECT_THAT(DisksIn(pc, kScriptData), ElementsAre(2));
}

TEST(BatchRun, OnlyANewDataFileStartsANewPage) {
  CarouselPc pc;
  // The message in the middle pauses the program within file A, and that pause must not bring a
  // form feed.
  pc.EnterMode("T").LoadProgram({Remark("^DATA+A"), NaturalGlow(0), Remark("!Turn the platter"),
                                 NaturalGlow(1), Remark("^DATA+B"), NaturalGlow(2)});
  pc.Press("T").Await(" Short form printing ");
  pc.GoToPanel().Press("G").Answer("Turn the platter", "Space");
  pc.AwaitMenu();
  const std::string printed = pc.ReadText("PRINTER.TXT");
  const std::size_t second_file = printed.find("DATA\\B.DAT");
  // npos would make the substring below take in the whole printout, so a missing second file has
  // to stop the test here.
  ASSERT_NE(second_file, std::string::npos) << printed;
  EXPECT_EQ(std::ranges::count(printed.substr(0, second_file), '\f'), 1) << "only before the second file";
}

TEST(BatchRun, OnlyAnOpenFileCanBeDestroyed) {
  CarouselPc pc;
  pc.EnterMode("T").LoadProgram({Remark("^DATA+T"), NaturalGlow(0)}).GoToPanel().Press("G");
  // The file was closed when the program ended, so D has to leave it alone without even asking.
  pc.AwaitMenu().Press("D");
  pc.AwaitMenu();
  EXPECT_FALSE(pc.Shows("DESTROY CURRENT FILE?"));
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(1)) << "the finished measurement";
}

TEST(BatchRun, EachFileThatCannotBeErasedIsReported) {
  CarouselPc pc;
  pc.EnterMode("T").LoadProgram({NaturalGlow(0)}).OpenFile("T");
  for (const char* name : {"DATA\\T.DAT", "DATA\\T.SUB"}) {
    // With the owner's write permission taken away, neither file can be erased, and two messages
    // are due: one on row 23 and one on row 24.
    std::filesystem::permissions(pc.HostPath(name), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
  }
  // Counted before the attempt, so that just the two tones of the two messages are added.
  const std::size_t tones = pc.tones().size();
  pc.Press("D").Answer("DESTROY CURRENT FILE?", "Y").Await("I/O error: 5 in TakeQX50.TakeData");
  EXPECT_TRUE(pc.ShowsAt(23, 1, "I/O error: 5 in TakeQX50.TakeData")) << pc.Picture();
  EXPECT_TRUE(pc.ShowsAt(24, 1, "I/O error: 5 in TakeQX50.TakeData")) << pc.Picture();
  EXPECT_EQ(pc.tones().size(), tones + 2);
  EXPECT_TRUE(pc.Exists(kScriptData));
}

TEST(BatchRun, AStoredRunCanBeAltered) {
  CarouselPc pc;
  pc.Compile(Script(kDosedGlow)).Go().Answer("ramp on", "P").Answer(kReaderPanel, "E");
  pc.AwaitMenu().Press("A").Answer("SYNOPSIS OF T.DAT", "0 Enter").Await("OLD INFO: Run#=  0   Disk#=  1");
  // The rate of -1 is refused and asked for again, and 0.25 is taken.
  pc.Press("B \"-1\" Enter \"0.25\" Enter D 9 Enter")
      .Await("NEW INFO: Run#=  0   Disk#=  9")
      .Press("U E E Y");
  const records::CurveRecord record = StoredCurves(pc, kScriptData).at(0);
  // The alteration changes the disk and the rate of the record and leaves its 90 points in place.
  EXPECT_EQ(std::tuple(record.disk, record.beta.rate, record.last_point), std::tuple(9, 0.25, 90));
}

TEST(BatchRun, ThePrinterGetsTheFileHeaderAndEachRunsIntegrals) {
  CarouselPc pc;
  GiveGlowCounts(pc);
  pc.Compile(Script(kDosedGlow)).Press("T").Await(" Short form printing ");
  pc.Go().AwaitMenu();
  const std::string printed = pc.ReadText("PRINTER.TXT");
  // The row at 200C adds the points in pairs: 1400 + 1410 = 2810 and 1420 + 1430 = 2850. The
  // integral takes the signal from point 40 to 89, which is 82250. Point 90 is outside the range,
  // so the highest net value is that of point 89, 900 + 801 = 1701 at 445C.
  for (const char* text : {"TAKE TL DATA....NEW FILE OPEN--DATA\\T.DAT", "Irradiate Pos 0 20sec at elev 0",
                           "200C        2810       2850", "TL: Integral over range is     82250.0",
                           "Curve no.  0 SUBTRACTED  90 points",
                           "Maximum intensity in range 200-450C is       1701.0 at 445C"}) {
    EXPECT_THAT(printed, HasSubstr(text));
  }
}

/// A lamp that the program switches on and off, which may idle for 5 s and steadies in 10 s.
void SwitchedLamp(SystemParameters& p) {
  p.lamp_power_switch = true;
  p.lamp_max_idle_time = 5;
  p.lamp_stabilisation_time = 10;
}

// The lamp idles through no long preheat: it is lit after it and left to steady, a second with "OSL lamp on"
// and the rest with "Stabilizing lamp".
TEST(BatchRun, TheLampIsLitAfterALongPreheat) {
  CarouselPc pc(SystemType::kQX50, SwitchedLamp);
  BatchRecord shine = InfraredShine(1);
  // With this run kind the shine needs the lamp; an infrared one would leave it dark.
  shine.run_kind = records::kFirstOslRunKind;
  shine.preheat_temperature = 200;
  // 10 s is longer than the 5 s that the lamp may idle, so it cannot burn through this preheat.
  shine.preheat_time = 10;
  pc.EnterMode("O").LoadProgram({Remark("^DATA+T"), shine}).GoToPanel().Press("G");
  pc.Await("OSL lamp on");
  EXPECT_FALSE(pc.Shows("Stabilizing lamp"));
  EXPECT_TRUE(pc.simulator().lamp_on());
  pc.Await("Stabilizing lamp");
  pc.AwaitMenu();
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(1));
}

// An infrared shine needs the lamp dark through its preheat too, however short that is.
TEST(BatchRun, TheLampIsPutOutBeforeThePreheatOfAnInfraredShine) {
  // One preheat is shorter and one longer than the allowed idle time of 5 s, as the lamp must go
  // out in both cases.
  for (const int preheat_time : {2, 10}) {
    CarouselPc pc(SystemType::kQX50, SwitchedLamp);
    BatchRecord lit = InfraredShine(1);
    lit.run_kind = records::kFirstOslRunKind;
    BatchRecord infrared = InfraredShine(2);
    infrared.preheat_temperature = 200;
    infrared.preheat_time = preheat_time;
    pc.EnterMode("O").LoadProgram({Remark("^DATA+T"), lit, infrared}).GoToPanel().Press("G");
    // Waits for the moment when the preheat command has reached the reader. The shine before it
    // had the lamp on, so a lamp that was not put out would still burn here.
    pc.Until([&] { return pc.reader().received().find(" E200 ") != std::string::npos; });
    EXPECT_FALSE(pc.simulator().lamp_on()) << preheat_time;
    pc.AwaitMenu();
    EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(2));
  }
}

// What can go wrong in the night.

TEST(BatchRunFaults, EveryStoredPointIsTheOneMeasuredWhateverTheWireDidToItsLine) {
  using enum simulator::LineFault;
  for (const simulator::LineFault fault : {kOmit, kGarbleCounts, kGarbleTail, kLoseByte, kSplit}) {
    CarouselPc pc(SystemType::kQX55);
    // The multiplication comes before the remainder: point 2 gives 1000 + 148. The values jump
    // about between 1000 and 1500, so a neighbouring or interpolated value in the wrong place is
    // noticed.
    const auto counts = [](int point) { return 1000 + point * point * 37 % 501; };
    pc.reader().script().counts = [&](const CurvePoint& at, int) { return counts(at.point); };
    int requests = 0;
    pc.reader().script().fault = [&](const CurvePoint& at, bool asked_again) {
      // Single points, a stretch, the last of each curve, and two replies in three.
      const bool hit =
          asked_again ? ++requests % 3 != 0 && fault != kOmit : at.point % 7 == 2 || at.point >= 26;
      return hit ? fault : kNone;
    };
    pc.EnterMode("O")
        .LoadProgram({Remark("^DATA+T"), NaturalGlow(21), InfraredShine(41)})
        .GoToPanel()
        .Press("G");
    pc.AwaitMenu();

    const auto curves = StoredCurves(pc, kScriptData);
    ASSERT_THAT(curves, SizeIs(2));
    // The stretch from point 26 on takes in the end of both curves, so the length must be right
    // even when the final points did not arrive at first.
    EXPECT_EQ(std::pair(curves[0].last_point, curves[1].last_point), std::pair(40, 30));
    for (const records::CurveRecord& curve : curves) {
      for (int point = 1; point <= curve.last_point; ++point) {
        ASSERT_EQ(curve.points[point], counts(point))
            << "fault " << static_cast<int>(fault) << ", point " << point;
      }
    }
  }
}

TEST(BatchRunFaults, APointThatTheReaderNeverSendsIsZeroAfterElevenRequests) {
  CarouselPc pc;
  // The point is left out however often it is asked for, which drives the program to its limit of
  // eleven requests.
  pc.reader().script().fault = [](const CurvePoint& at, bool) {
    return at.point == 20 ? simulator::LineFault::kOmit : simulator::LineFault::kNone;
  };
  pc.RunScript(Script("LOOP DISKS #1\nTL(5,0,0,200,0,0)\nEND LOOP"));
  EXPECT_EQ(std::ranges::count(pc.Sent(), "Q20 "), 11);
  EXPECT_EQ(StoredCurves(pc, kScriptData).at(0).points[20], 0);
}

// Each point read again is printed with its interpolation; the printer's mode is left to the next printout.
TEST(BatchRunFaults, ThePrinterGetsEachPointReadAgain) {
  CarouselPc pc;
  pc.reader().script().counts = [](const CurvePoint& at, int) { return 1000 + 10 * at.point; };
  pc.reader().script().fault = [](const CurvePoint& at, bool asked_again) {
    return !asked_again && (at.point == 20 || at.point == 21) ? simulator::LineFault::kOmit
                                                              : simulator::LineFault::kNone;
  };
  pc.Compile(Script("LOOP DISKS #1\nTL(5,0,0,200,0,0)\nEND LOOP")).Press("T").Await(" Short form printing ");
  pc.Go().AwaitMenu();
  // The run's summary follows at once, with the starter lab printer's condensed print of its own.
  const std::string condensed_print = "\x1B(s0p-1b10V\x1B&k2S\x1B&l8D";
  // The point's own counts come first, 1200 and 1210. In brackets, 20 has 1190, the value of point
  // 19, and 21 has 1205, halfway between that and the 1220 of point 22.
  EXPECT_THAT(pc.ReadText("PRINTER.TXT"), HasSubstr("interpolation\r\n  20:    1200(    1190)\r\n"
                                                    "  21:    1210(    1205)\r\n" +
                                                    condensed_print + " 41 points"));
}

TEST(BatchRunFaults, AReaderThatFallsSilentNeverTrapsTheOperator) {
  // The texts are those shown while the reader jumps, doses, advances, preheats and shines, and
  // the line goes dead in each of these phases in turn.
  for (const char* stage : {"Jumping to", "Irrad         s", "Advance to", "preheat", "OSL    s"}) {
    CarouselPc pc(SystemType::kQX80);
    BatchRecord shine = InfraredShine(1);
    shine.irradiation_type = 'X';
    // One chained assignment sets both the dose and the preheat to 10, so that the shine passes
    // through all the stages above.
    shine.irradiation_time = shine.preheat_time = 10;
    shine.preheat_temperature = 200;
    pc.EnterMode("O").LoadProgram({Remark("^DATA+T"), shine}).GoToPanel().Press("G").Await(stage);
    pc.reader().script().silent = true;
    // Ten minutes without an answer, and the abort must still lead to the menu. Leaving the mode
    // then waits for the reader until Esc gives up on it.
    pc.LetTimePass(10min).Press("A");
    pc.AwaitMenu().Press("E Y").Answer("Waiting for reader", "Esc").Await(kMainMenu);
    EXPECT_FALSE(pc.Exists(kScriptData)) << stage;
  }
}

TEST(BatchRunFaults, AnAbortedPreheatIsNotFollowedByLight) {
  CarouselPc pc;
  BatchRecord shine = InfraredShine(1);
  shine.preheat_temperature = 200;
  shine.preheat_time = 10;
  pc.EnterMode("O").LoadProgram({Remark("^DATA+T"), shine}).GoToPanel().Press("G").Answer("preheat", "A");
  pc.AwaitMenu();
  // "G0 " stops the heating, and no command starting with U, which would switch the light on, may
  // follow.
  EXPECT_THAT(pc.Sent(), Contains("G0 "));
  EXPECT_THAT(pc.Sent(), Not(Contains(StartsWith("U"))));
}

TEST(BatchRunFaults, AnAbortWhileThePlateCoolsDoesNotHaveTheSampleDosedAndGlowedAgain) {
  CarouselPc pc;
  // The text appears once the glow is complete, so the abort hits the cooling and not the
  // measurement. The next start has to go on with the background.
  pc.Compile(Script(kDosedGlow)).Go().Answer("Writing data", "A");
  pc.AwaitMenu().Press("G").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  EXPECT_EQ(std::ranges::count(pc.Sent(), "I20 0 "), 1);
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(2));
  // The factor of -1 shows that the glow from before the abort still got its background.
  EXPECT_EQ(StoredSubtracted(pc, kScriptCompanion).at(0).factor(), -1);
}

TEST(BatchRunFaults, AnAbortDuringTheIrradiationLeavesTheDoseToTheReaderAndGoDoesNotGiveItAgain) {
  CarouselPc pc;
  pc.Compile(Script("LOOP DISKS #1\nIRRAD(5,0,0,10)\nTL(5,0,0,450,0,0)\nEND LOOP"));
  // 57 of the 100 s have passed. The reader goes on with the dose by itself after the abort, so a
  // second command would dose the sample twice.
  pc.Go().Await("Irrad         s").LetTimePass(57s).Press("A");
  pc.AwaitMenu().Press("G").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  EXPECT_EQ(std::ranges::count(pc.Sent(), "I100 0 "), 1);
  EXPECT_EQ(std::ranges::count(pc.Sent(), "G1 "), 1);
  const auto curves = StoredCurves(pc, kScriptData);
  ASSERT_THAT(curves, SizeIs(1));
  // The record states the whole dose and not the 57 s up to the abort.
  EXPECT_EQ(curves[0].beta.time, 100);
}

// Disks put on the carousel at a load are fresh, whatever the disk of that step had been given before.
TEST(BatchRunFaults, AFreshLoadAfterAnAbortGetsItsWholeDose) {
  CarouselPc pc;
  pc.Compile(Script("LOOP DISKS #1\nIRRAD(5,0,0,10)\nTL(5,0,0,450,0,0)\nEND LOOP"));
  pc.Go().Await("Irrad         s").LetTimePass(57s).Press("A");
  // Compiling again and starting anew brings a new load, unlike Go after an abort, which resumes
  // with the same disk.
  pc.AwaitMenu().Press("C").Await("Status: compiled");
  pc.Go().AwaitMenu();
  EXPECT_EQ(std::ranges::count(pc.Sent(), "I100 0 "), 2);
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(1));
  // The dose that the reader went on with after the abort was the old disk's, taken off before the new one.
  EXPECT_DOUBLE_EQ(pc.reader().mechanism().aliquot(0).laboratory_dose(), 10);
}

// The disk stays on the carousel while the operator leaves the mode; resumed at its step, it is not dosed
// again.
TEST(BatchRunFaults, AStepResumedAfterLeavingTheModeGivesNoDoseTwice) {
  CarouselPc pc;
  pc.Compile(Script("LOOP DISKS #1\nIRRAD(5,0,0,10)\nTL(5,0,0,450,0,0)\nEND LOOP"));
  pc.Go().Await("Irrad         s").LetTimePass(57s).Press("A");
  pc.AwaitMenu().Press("E").Answer("Exit with Eof?", "Y").Await(kMainMenu);
  // The mode was left, so the program is loaded again and started by hand at its last step. That
  // the disk has its dose must be remembered beyond the end of the mode.
  pc.CompileFile("T.TXT").Press("G N").Answer("Start at PROGRAM Run# (0 to  2) ?=", "2 Enter");
  pc.Answer("AUTO OPEN:", "Y").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  EXPECT_EQ(std::ranges::count(pc.Sent(), "I100 0 "), 1);
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(1));
}

// The reader finishes the chunk of a long exposure that it was given; Go gives the rest once it has.
TEST(BatchRunFaults, AnAbortInALongExposureIsFollowedByTheRestOfItsDose) {
  CarouselPc pc;
  BatchRecord glow = NaturalGlow(1);
  glow.irradiation_type = 'X';
  glow.irradiation_time = 600;
  // In this unit the 600 are minutes, which makes 36000 s. One command carries at most 32767 s, so
  // the exposure is sent as 32767 + 3233.
  glow.irradiation_unit = "Gy/min";
  glow.dose_rate = 0.01;
  pc.EnterMode("T").LoadProgram({Remark("^DATA+T"), glow}).GoToPanel().Press("G");
  pc.Await("Irrad         s").LetTimePass(1h).Press("A");
  pc.AwaitMenu().Press("G").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  EXPECT_THAT(pc.Sent(), IsSupersetOf({"I32767 0 ", "I3233 0 "}));
  // Two commands in all: the first chunk was not repeated after the abort, which came an hour into
  // it.
  EXPECT_EQ(std::ranges::count_if(pc.Sent(), [](const std::string& sent) { return sent.starts_with("I"); }),
            2);
  const auto curves = StoredCurves(pc, kScriptData);
  ASSERT_THAT(curves, SizeIs(1));
  EXPECT_EQ(curves[0].beta.time, 600);
}

// A glow broken off has taken the disk's signal up to that temperature with it.
TEST(BatchRunFaults, AGlowBrokenOffIsGlowedAgainOrSkippedAtTheOperatorsWord) {
  // The operator's answer and the disks that must then be on file. After N the broken-off disk 1
  // leaves no record.
  const struct {
    const char* key;
    std::vector<int> disks;
  } kAnswers[] = {{"Y", {1, 2}}, {"N", {2}}};
  for (const auto& [key, disks] : kAnswers) {
    CarouselPc pc;
    pc.Compile(Script("LOOP DISKS #2\nIRRAD(5,0,0,10)\nTL(5,0,0,450,0,0)\nEND LOOP"));
    pc.Go().Await("ramp on").LetTimePass(60s).Press("A");
    pc.AwaitMenu().Press("G").Answer(kReaderPanel, "G");
    pc.Answer("Disk 1 was measured in part. Again? Y(es, N(ext run", key);
    pc.AwaitMenu();
    // One dose for each disk, whichever answer was given: disk 1 is glowed again without being
    // dosed again.
    EXPECT_EQ(std::ranges::count(pc.Sent(), "I100 0 "), 2) << key;
    EXPECT_EQ(DisksIn(pc, kScriptData), disks) << key;
  }
}

// A regenerative series cannot do without the run, so its sample is measured again or not at all.
TEST(BatchRunFaults, ARegenerativeShineBrokenOffWaitsForTheOperatorAndItsDoseAndPreheatAreNotRepeated) {
  CarouselPc pc;
  pc.Compile(
      Script("LOOP DISKS #1\nIRRAD(5,0,0,10)\nPREHEAT(5,200,10,0)\nOSL(8,80,60,2,8,10)\n"
             "OSL(8,80,60,2,8,10)\nEND LOOP",
             "SINGLE_ALIQUOT"));
  pc.Go().Answer("OSL    s", "A");
  // N leads back to the menu with the step still open, so the next start asks the same question,
  // and Y then measures the sample.
  for (const char* key : {"N", "Y"}) {
    pc.AwaitMenu().Press("G").Answer(kReaderPanel, "G").Answer("was measured in part. Again? Y(es, N(o", key);
  }
  pc.AwaitMenu();
  EXPECT_EQ(std::ranges::count(pc.Sent(), "I100 0 "), 1);
  EXPECT_EQ(std::ranges::count(pc.Sent(), "@0 O1 C0 P1 D5 R10 W0 0 E200 10 G1 "), 1);
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(2));
}

// The preheat given after a disk's last glow is not given again once the plate has begun to cool.
TEST(BatchRunFaults, AnAbortAfterTheHeatOfATreatmentIsFollowedByNoSecondPreheat) {
  CarouselPc pc;
  pc.Compile(Script("LOOP DISKS #1\nTL(5,0,0,450,0,0)\nPREHEAT(5,260,10,0)\nEND LOOP"));
  // Waiting for the preheat first makes sure that the cooling is the one after the treatment and
  // not the one after the glow.
  pc.Go().Await("preheat     sec").Answer("cooling", "A");
  pc.AwaitMenu().Press("G").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  EXPECT_EQ(std::ranges::count(pc.Sent(), "@0 O1 C0 P1 D5 R5 W0 0 E260 10 G1 "), 1);
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(2));
}

// The disk had its dose before the light failed, and is not given it again.
TEST(BatchRunFaults, ALightThatGoesOutPausesTheProgramAtThatStep) {
  CarouselPc pc;
  pc.reader().script().lamp_failure = true;
  pc.Compile(Script("LOOP DISKS #1\nIRRAD(5,0,0,2)\nOSL(8,80,60,2,8,10)\nOSL(8,80,60,2,8,10)\nEND LOOP"));
  pc.Go().Await("ERROR: OSL LIGHT OFF!").Await(kReaderPanel);
  // The light is switched off before the panel appears, and nothing has been sent since.
  EXPECT_EQ(pc.Sent().back(), "U0 1 0 ");
  // Put right before Go, as the same step is tried again at once and would fail in the same way.
  pc.reader().script().lamp_failure = false;
  pc.Press("G");
  pc.AwaitMenu();
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(2));
  EXPECT_EQ(std::ranges::count(pc.Sent(), "I20 0 "), 1);
}

TEST(BatchRunFaults, AWriteErrorStopsTheRunAndKeepsTheEarlierCurves) {
  CarouselPc pc;
  pc.Compile(Script(kTwoShines)).Go().Await("Batch run 3");
  // Set while run 3 is being measured, so that the storing of this run is what fails. The curve
  // before it is already on the disk.
  pc.machine().files().SetWriteFault([] { return platform::IoCode::kDiskWriteError; });
  pc.Await(" WRITE ERROR..Hit any key or button to close file ");
  // The key pressed next closes the file, which has to be able to write again.
  pc.machine().files().SetWriteFault({});
  pc.Press("Space");
  EXPECT_THAT(StoredCurves(pc, kScriptData), SizeIs(1));
}

TEST(BatchRunFaults, CtrlBreakInMidRampParksTheReaderAndLeavesAFileThatCanBeAddedTo) {
  CarouselPc pc;
  const std::string script = Script("LOOP DISKS #3\nTL(5,0,0,450,0,0)\nEND LOOP");
  // The break falls 30 s into the ramp of the second disk, when the oven is hot and just the first
  // disk is on file.
  pc.Compile(script).Go().Await("Batch run 3").Await("ramp on").LetTimePass(30s).CtrlBreak();
  EXPECT_EQ(pc.ExitCode(), 255);
  // Settle lets the reader finish what it was told before its position and oven flag are read.
  const simulator::Report parked = pc.reader().Settle();
  EXPECT_EQ(parked.position, 0);
  EXPECT_FALSE(parked.flags[simulator::kOvenFlag]);

  pc.Launch();
  pc.RunScript(script);
  // The first 1 is from the broken-off night. The glow in progress left no record, and the second
  // night added its three disks behind it.
  EXPECT_THAT(DisksIn(pc, kScriptData), ElementsAre(1, 1, 2, 3));
}

}  // namespace
}  // namespace ostrabel::test
