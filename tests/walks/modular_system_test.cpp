// TL and OSL on the modular system, and the menu that it shares with the QX40.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/data_files.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

using records::RampMode;
using simulator::CardRamp;
using simulator::RegisterWrite;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Writes = std::vector<RegisterWrite>;

// Part of the measuring menu. Waiting for it tells that a measurement is over and keys are
// accepted again.
constexpr std::string_view kMenu = "Last run# =";

/// The card holds half the counts.
CardRamp Ramp(bool background, int points, int level, int slope = 0) {
  // Point i gets level + slope * i. With level 500 and slope 5, point 99 is 995 on the card and is
  // stored as 1990.
  CardRamp ramp{.background = background};
  for (int point = 0; point < points; ++point) ramp.values.push_back(level + slope * point);
  return ramp;
}

// A lab PC set up as a modular system, with shortcuts for entering the measuring menu, getting
// past the reviews and leaving. They work on one file, M.DAT, whose curves and net curves can then
// be read back. Launch has to come before Enter, which starts from the main menu.
class ModularPc : public LabPc {
 public:
  explicit ModularPc(RampMode ramp_mode = RampMode::kSingle)
      : LabPc([&](records::SystemParameters& parameters) {
          parameters.system_type = records::SystemType::kModular;
          parameters.ramp_mode = ramp_mode;
          // In tenths of a milliampere: the OSL screen shows 20.00 mA for it.
          parameters.osl_block.power = 200;
          // With no background counted, the OSL menu asks for one before data is taken.
          parameters.osl_block.background = {};
          // Points for each of the four time bases. Here 2 + 2 + 1 make a shine of five points,
          // and the last base is unused.
          parameters.osl_block.time_bases = {.points = {2, 2, 1, 0}, .sample_temperature = 20};
        }) {}

  /// From the main menu to that of the mode, with the file M.DAT.
  TestPc& Enter(const std::string& mode) {
    // Has to be asked before the keys are sent. Only a file that is already there brings up the
    // question, and A then adds to it.
    const bool adding = Exists("DATA\\M.DAT");
    Answer(kMainMenu, mode + " E F").Type("M\r").Press("C");
    if (adding) Answer("File exists", "A");
    return Answer("SYNOPSIS OF M.DAT", "C").Answer("SET IRRAD DATE!", "C").Await(kMenu);
  }
  // The number of reviews tells what was done with a measurement: one for each stored curve, and
  // one more when a net curve was made.
  TestPc& GoOn(int reviews) {
    for (int i = 0; i < reviews; ++i) Answer("WHAT NOW?", "C");
    return Await(kMenu);
  }
  void Leave() { Answer(kMenu, "E").Answer("Exit with EOF?", "Y").Await(kMainMenu); }

  /// What the card was told since the last call.
  Writes NewWrites() {
    // The exchange returns the old mark and moves it to the end of the log, so each write is
    // reported once. Tests also call this only to drop what came before.
    const Writes& all = card().writes();
    return {all.begin() + std::exchange(seen_, std::ssize(all)), all.end()};
  }
  std::vector<records::CurveRecord> Curves() { return StoredCurves(*this, "DATA\\M.DAT"); }
  std::vector<records::SubtractedRecord> Net() { return StoredSubtracted(*this, "DATA\\M.SUB"); }

 private:
  std::ptrdiff_t seen_ = 0;
};

// Register writes in the given order, each with the value 0.
Writes Commands(std::initializer_list<int> addresses) {
  Writes writes;
  for (const int address : addresses) writes.push_back({address, 0});
  return writes;
}

// A background that follows a signal already subtracted is only stored: one WHAT NOW, and the net curve
// stands.
TEST(ModularTl, ASignalIsSubtractedWithTheBackgroundBeforeIt) {
  ModularPc pc;
  pc.card().script().ramps = {Ramp(true, 100, 50), Ramp(false, 120, 500, 5), Ramp(true, 100, 200)};
  // A background and a signal are expected to give the card the same six writes.
  const Writes per_curve = {{0xE0, 0}, {0xB0, 0}, {0xA5, 0}, {0x40, 0xFF}, {0x50, 0x0F}, {0xF1, 0}};
  pc.Launch();
  pc.Enter("T").Press("S H Y").Answer("Start ramp", "R");
  EXPECT_TRUE(pc.GoOn(1).Shows("Last run# =  0"));
  EXPECT_EQ(pc.NewWrites(), per_curve);
  pc.Press("S A Y").Answer("Start ramp", "R");
  pc.GoOn(2);
  EXPECT_EQ(pc.NewWrites(), per_curve);
  pc.Press("S H Y").Answer("Start ramp", "R");
  pc.GoOn(1);
  pc.Leave();

  const auto curves = pc.Curves();
  ASSERT_EQ(curves.size(), 3);
  EXPECT_TRUE(!curves[0].measurement && curves[1].measurement);
  // The card's 50 counts are doubled.
  EXPECT_THAT(curves[0].points, testing::Each(100));
  // The card delivers 120 points, but a curve ends at point 99 and the rest is dropped.
  EXPECT_EQ(curves[1].last_point, 99);
  EXPECT_EQ(curves[1].points[99], 1990);
  ASSERT_EQ(pc.Net().size(), 1);
  const records::Curve net = pc.Net()[0].values;
  // Point 50 is (500 + 5 * 50) * 2 = 1500, less the 100 of the first background. The later
  // background of 200 would have left 1100. The first value is a marker, not a count.
  EXPECT_EQ(std::tuple(net[0], net[1], net[50]), std::tuple(-1, 0, 1400));
}

TEST(ModularTl, InRepeatModeEverySignalGetsTheBackgroundThatFollowsIt) {
  ModularPc pc(RampMode::kRepeat);
  pc.card().script().ramps = {Ramp(false, 100, 500), Ramp(true, 100, 50),  //
                              Ramp(false, 100, 700), Ramp(true, 100, 100)};
  pc.Launch();
  pc.Enter("T");
  // One start gives both the signal and its background, so two starts make four curves. The second
  // pair is taken on disk 7.
  for (const char* disk : {"S", "D C 7 Enter"}) {
    pc.Press(disk).Press("A Y").Answer("Start ramp", "R");
    pc.GoOn(2);
  }
  pc.Leave();

  const auto curves = pc.Curves();
  ASSERT_EQ(curves.size(), 4);
  EXPECT_TRUE(curves[2].measurement && !curves[3].measurement);
  EXPECT_EQ(curves[3].disk, 7);
  ASSERT_EQ(pc.Net().size(), 2);
  // (500 - 50) * 2 = 900 for the first pair and (700 - 100) * 2 = 1200 for the second.
  EXPECT_EQ(pc.Net()[0].values[50], 900);
  EXPECT_EQ(pc.Net()[1].values[50], 1200);
}

TEST(ModularTl, ARampWithoutPointsIsStoredEmpty) {
  ModularPc pc;
  pc.card().script().ramps = {Ramp(true, 100, 50), Ramp(false, 0, 0)};
  pc.Launch();
  pc.Enter("T").Press("S A Y").Answer("Start ramp", "R");
  pc.GoOn(1).Press("S A Y").Answer("Start ramp", "R");
  // The empty signal still goes through subtraction, hence the second review.
  pc.GoOn(2);
  EXPECT_FALSE(pc.Curves().at(0).measurement) << "the card's word holds over the description";
  // An empty curve has -1 as its last point, since 0 would mean one point.
  EXPECT_EQ(pc.Curves().at(1).last_point, -1);
}

TEST(ModularTl, AbortingAnExternalRampStopsTheHeatingAndStoresNothing) {
  ModularPc pc(RampMode::kExternalSingle);
  pc.Launch();
  // An external ramp does not wait for Start ramp. Ten seconds pass so that the abort comes in the
  // middle of heating.
  pc.Enter("T").Press("S A Y").Await("Taking data").LetTimePass(std::chrono::seconds(10));
  ASSERT_TRUE(pc.card().ramp_running());
  // Run numbers start at 0, so -1 says that the file has no run.
  pc.Press("A").Await("Last run# = -1");
  EXPECT_FALSE(pc.card().ramp_running());
}

TEST(ModularTl, TheLastRunThatFitsEndsTheFileEvenInRepeatMode) {
  ModularPc pc(RampMode::kRepeat);
  // One run short of the 400 that a file holds. The signal takes the last place, and the
  // background that repeat mode would add has none, so there is a single review.
  WriteDataFile(pc, "DATA\\M.DAT", std::vector(399, Glow(1).Natural()));
  pc.Launch();
  pc.Enter("T").Press("S A Y").Answer("Start ramp", "R").Answer("WHAT NOW?", "C");
  pc.Answer("400 CURVE MAXIMUM REACHED!", "Space").Await(" FILE not OPEN ");
  EXPECT_EQ(pc.Curves().size(), 400);
}

TEST(ModularTl, AGlowAddedToAnOslFileIsRecordedAsAGlow) {
  ModularPc pc;
  // The file's last run is a regenerative shine with a background rate. None of this may pass into
  // the record of the glow added after it.
  WriteDataFile(pc, "DATA\\M.DAT", {Shine(1, {0, 2, 2, 0}).Regenerative().BackgroundRate(30)});
  pc.Launch();
  pc.Enter("T").Press("S A Y").Answer("Start ramp", "R");
  pc.GoOn(1);
  const records::CurveRecord glow = pc.Curves().at(1);
  EXPECT_EQ(std::tuple(glow.run_kind(), glow.ramp_rate, glow.shift(), glow.regenerative),
            std::tuple(records::kTlRunKind, 5, 0, false));
}

TEST(ManualMenu, BreaksToComputeAndComesBackToTheSameFile) {
  ModularPc pc;
  pc.Launch();
  pc.Enter("T").Press("S A Y").Answer("Start ramp", "R");
  pc.GoOn(1).Press("B M").Answer("M.DAT", "E");
  // Coming back passes the synopsis and the date again, and the last run is still 0, so the next
  // measurement is added as run 1.
  pc.Answer("Ramprate", "E").Answer("SYNOPSIS OF M.DAT", "C").Answer("SET IRRAD DATE!", "C");
  pc.Answer("Last run# =  0", "S H Y").Answer("Start ramp", "R");
  pc.GoOn(1);
  pc.Leave();
  EXPECT_EQ(pc.Curves().size(), 2);
}

TEST(ManualMenu, RemovesACurveAndDestroysTheFileAfterWhichNothingIsMeasured) {
  ModularPc pc;
  pc.Launch();
  pc.Enter("T").Press("S A Y").Answer("Start ramp", "R");
  pc.GoOn(1).Press("R").Answer("REMOVE LAST CURVE?", "Y").Answer("Last run# = -1", "D N P");
  // Once the file is gone, D, B and R must leave the menu standing.
  pc.Answer("DESTROY CURRENT FILE?", "Y").Answer(" FILE not OPEN ", "Space D B R");
  EXPECT_TRUE(pc.Shows(kMenu));
  EXPECT_FALSE(pc.Exists("DATA\\M.DAT") || pc.Exists("DATA\\M.SUB"));
  pc.Press("E").Await(kMainMenu);
}

TEST(ModularOsl, CountsTheBackgroundAndTakesAShineOnThreeTimeBases) {
  ModularPc pc;
  pc.card().script() = {.shine_values = {500, 400, 300, 200, 100}, .idle_value = 50};
  pc.Launch();
  pc.Enter("O");
  EXPECT_THAT(pc.NewWrites(), ElementsAre(RegisterWrite{0x40, 0xAD}, RegisterWrite{0x50, 0x0F}));
  EXPECT_TRUE(pc.Shows(" Get BG before taking OSL data! ") && pc.Shows("LED current=  20.00 mA"));
  // The idle 50 counts are doubled to 100 a second, and O accepts that as the background rate.
  pc.Press("G S").Answer(" 100.0 photons/sec OK", "O").Await("BG cntrate= 100.0/sec");
  EXPECT_FALSE(pc.Shows(" Get BG") || pc.card().leds_on());

  pc.Press("S A Y").Await("Start OSL ");
  // Drops the writes made so far, so the comparison begins with the start of the shine.
  pc.NewWrites();
  pc.Press("O");
  pc.GoOn(2);
  // One row for each time base that has points. The first row also opens the sequence and the last
  // one closes it.
  Writes expected = Commands({0xD1, 0xD2, 0xD9, 0xD4, 0xD6, 0x30, 0xD3,  //
                              0xD2, 0xD9, 0xD4, 0xD7, 0x30, 0xD3,        //
                              0xD2, 0xD9, 0xD5, 0xD6, 0x30, 0xD3, 0xD0});
  expected.insert(expected.begin(), {{0x60, 0x99}, {0x70, 0x09}});
  EXPECT_EQ(pc.NewWrites(), expected);
  pc.Leave();

  ASSERT_EQ(pc.Curves().size(), 1);
  const records::CurveRecord shine = pc.Curves()[0];
  EXPECT_EQ(std::tuple(shine.last_point, shine.run_kind_code, shine.ramp_rate), std::tuple(5, 2000, 20));
  EXPECT_THAT(records::EncodeOslTimeBaseGroup(shine.time_bases),
              ElementsAre(2, 2, 1, 0, 0, 0x03, 0xE8, 0x14));
  EXPECT_EQ(shine.points, (records::Curve{0, 1000, 800, 600, 400, 200}));
  // The rate of 100 a second is taken off by the length of each point: 1 count for 0.01 s, 10 for
  // 0.1 s and 100 for 1 s. So 1000 becomes 999, 600 becomes 590 and 200 becomes 100.
  EXPECT_EQ(pc.Net().at(0).values, (records::Curve{-1, 999, 799, 590, 390, 100}));
}

TEST(ModularOsl, TypedSettingsAreLimitedRecordedAndRestoredFromTheFile) {
  ModularPc pc;
  pc.Launch();
  // The first three bases take 10 + 20 + 30 = 60 points, which leaves 39 of the 50 typed for the
  // fourth. The current is cut from 75 to 50 mA, and the temperature raised from -5 to 0.
  pc.Enter("O").Press("C").Type("10\r20\r30\r50\r75\r-5\r");
  EXPECT_TRUE(pc.ShowsAt(8, 48, "39 10 sec        61 to 99"));
  EXPECT_TRUE(pc.Shows("LED current=  50.00 mA") && pc.Shows("sample temperature=   0C"));
  pc.Press("Left").Type("60\r").Press("Left Left").Type("12.5\r").Press("E");
  EXPECT_THAT(pc.NewWrites(), IsSupersetOf(Writes{{0x40, 0x09}, {0x50, 0x0F}}));
  pc.Press("S A Y").Answer("Start OSL ", "O");
  pc.GoOn(2);
  pc.Leave();
  pc.Exit();

  // A new start of the program: the settings expected below are those recorded with the curve in
  // M.DAT.
  pc.Launch();
  pc.NewWrites();
  pc.Enter("O");
  EXPECT_TRUE(pc.Shows("LED current=  12.50 mA") && pc.Shows("sample temperature=  60C"));
  EXPECT_TRUE(pc.Shows("61 to 99"));
  EXPECT_THAT(pc.NewWrites(), IsSupersetOf(Writes{{0x40, 0x09}}));
  EXPECT_EQ(pc.Curves().at(0).last_point, 99);
}

TEST(ModularOsl, ABackgroundRunTakesNoPlaceAmongTheSubtractedCurves) {
  ModularPc pc;
  // Each run takes five values: the ones go to the background run, the rest to the signal.
  pc.card().script().shine_values = {1, 1, 1, 1, 1, 500, 400, 300, 200, 100};
  pc.Launch();
  pc.Enter("O").Press("S H Y").Answer("Start OSL ", "O");
  pc.GoOn(1).Press("S A Y").Answer("Start OSL ", "O");
  pc.GoOn(2);
  pc.Leave();
  ASSERT_EQ(pc.Net().size(), 1);
  // The background run is not subtracted and no rate was counted, so the first point keeps its
  // full 500 * 2.
  EXPECT_EQ(pc.Net()[0].values[1], 1000);
}

TEST(ModularOsl, NoWayOutLeavesTheLightOn) {
  ModularPc pc;
  pc.Launch();
  // Three ways out are tried: leaving the background count, aborting a shine, and Ctrl-Break in
  // the middle of one.
  pc.Enter("O").Press("G S").Answer("COUNTING", "X").Await(" Get BG before taking OSL data! ");
  EXPECT_FALSE(pc.card().leds_on());
  pc.Press("S A Y").Answer("Start OSL ", "O").Answer("1 sec", "A").Await("Last run# = -1");
  EXPECT_FALSE(pc.card().leds_on());
  pc.Press("S A Y").Answer("Start OSL ", "O");
  // Makes sure that the light is on before the break; otherwise the last check would prove
  // nothing.
  ASSERT_TRUE(pc.card().leds_on());
  pc.CtrlBreak().Finish();
  EXPECT_FALSE(pc.card().leds_on());
}

}  // namespace
}  // namespace ostrabel::test
