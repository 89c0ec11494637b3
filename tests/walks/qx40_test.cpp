// The QX40, driven by hand: its curves, their backgrounds and doses, and its irradiator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/calibration_record.h"
#include "support/data_files.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

using records::RampMode;
using simulator::CurvePoint;
using simulator::LineFault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kMenu = "TakeQX40TL";

// A lab whose system type is set to QX40, with one helper for each stretch of the operator's
// dialogue. Most helpers return the TestPc base, so a chain that begins with one goes on with
// TestPc's methods, and another helper needs a new statement. The usual order is Enter, NewFile,
// ramps, Leave, as each waits for a screen that an earlier one reached.
class QX40Pc : public LabPc {
 public:
  explicit QX40Pc(RampMode ramp_mode, const std::function<void(records::SystemParameters&)>& change = {},
                  const PcOptions& options = {})
      : LabPc(
            [&](records::SystemParameters& parameters) {
              parameters.system_type = records::SystemType::kQX40;
              parameters.ramp_mode = ramp_mode;
              // Runs last, so a test can override the two fields above. The default is an empty
              // std::function, which would throw if it were called.
              if (change) change(parameters);
            },
            options) {}

  TestPc& Enter() {
    return Launch({"DEBUGCOM"}).Press("T E").Answer("SET IRRAD DATE!", "C").Await("G(o to QX40 control");
  }
  TestPc& NewFile(const std::string& name) {
    Press("N E F").Type(name + "\r").Press("C");
    return Answer("CHECK IRRAD DATE!", "Enter").Answer("NDISK in FILE", "Y").Await(kMenu);
  }
  /// `kind` describes the run, and `go` starts it.
  TestPc& StartRamp(const std::string& kind, std::string_view go) {
    return Answer(kMenu, "S " + kind + " Y").Answer("QX40 CMDS", go);
  }
  // In repeat mode this one call measures two curves, since the automatic background runs before
  // RUN DONE is answered.
  TestPc& Signal() { return StartRamp("A", "G").Answer("RUN DONE", "N").Await(kMenu); }
  TestPc& Background() { return StartRamp("H", "B").Answer("RUN DONE", "N").Await(kMenu); }
  void Leave() { Answer(kMenu, "E").Answer("Exit with EOF?", "Y").Await(kMainMenu); }

  /// Each ramp's counts are level + slope x point.
  void Glows(const std::vector<std::pair<int, int>>& ramps) {
    // The lambda holds its own copy of `ramps`, as the reader calls it after Glows has returned.
    // `at.curve` counts the ramps started, aborted ones included, so the list needs an entry for
    // each, or at() throws. With {1000, 10}, point 40 gives 1000 + 10 x 40 = 1400.
    reader().script().counts = [ramps](const CurvePoint& at, int) -> std::optional<int> {
      if (at.reading != simulator::Reading::kGlow) return std::nullopt;
      return ramps.at(at.curve).first + ramps.at(at.curve).second * at.point;
    };
  }
};

TEST(QX40, EachBackgroundIsTakenFromTheRawSignalAndItsDosesArePrinted) {
  QX40Pc pc(RampMode::kSingle);
  records::CalibrationRecord calibration{.last_bin = 29, .regions = {{{200, 300}}}};
  calibration.lines.fill({.slope = 2000, .slope_error = 20, .intercept = 100, .intercept_error = 10});
  pc.WriteFile("CALIBDAT\\DOSE1.CAL", records::EncodeCalibrationRecord(calibration));
  // In the order of the ramps below: a background of 100, the signal, and a background of 200.
  pc.Glows({{100, 0}, {1000, 10}, {200, 0}});

  pc.Enter().Press("I").Type("dose1\r").Answer("Reading in cal data..Click", "Enter").Await(kMenu);
  EXPECT_TRUE(pc.ShowsAt(9, 51, "Dosimetry data from:") && pc.ShowsAt(10, 54, "DOSE1.CAL"));
  pc.NewFile("Q2");
  // There is no signal yet to take this background from, so no integral may be printed.
  pc.Background();
  EXPECT_THAT(pc.ReadText("PRINTER.TXT"), Not(HasSubstr("ROI")));
  pc.Signal();
  pc.Background();
  pc.Leave();

  const std::string printed = pc.ReadText("PRINTER.TXT");
  // The integral takes in points 40 to 61, 22 in all, whose numbers add up to 1111. Less the first
  // background, the signal sums to 22 x 900 + 10 x 1111 = 30910.
  EXPECT_THAT(printed, HasSubstr("Run  1 cal data from DOSE1.CAL\r\n"
                                 "ROI0: 200-300C Integral=     30910.0        653.197+/- 8.228mGy\r\n"));
  // Less the second background instead, the sum is 22 x 800 + 11110 = 28710. Had it been taken
  // from the curve already reduced by the first, the sum would be 26510.
  EXPECT_THAT(printed, HasSubstr("ROI0: 200-300C Integral=     28710.0        603.250+/- 7.838mGy"));
  EXPECT_EQ(StoredCurves(pc, "DATA\\Q2.DAT").size(), 3);
  // Both subtractions belong to the one signal, so three stored curves give a single net curve. It
  // holds the later result: 1000 + 10 x 50 - 200 = 1300 at point 50.
  const auto net = StoredSubtracted(pc, "DATA\\Q2.SUB");
  ASSERT_EQ(net.size(), 1);
  EXPECT_EQ(net[0].values[50], 1300);
}

TEST(QX40, RepeatModeAddsTheBackgroundAndLostPointsAreAskedForAgain) {
  QX40Pc pc(RampMode::kRepeat);
  pc.Glows({{1000, 10}, {100, 1}});
  // What was printed and shown when the reader was asked for the first lost point.
  std::string printed_before_reply;
  bool reading_shown = false;
  // Points 40 and 99 of the first ramp are dropped once and delivered when asked for again. The
  // snapshot is taken at the repeat request for 40, the earlier of the two, so it holds what the
  // operator had before any reply.
  pc.reader().script().fault = [&](const CurvePoint& at, bool asked_again) {
    if (asked_again && at.point == 40) {
      printed_before_reply = pc.ReadText("PRINTER.TXT");
      reading_shown = pc.Shows("Reading curve");
    }
    const bool lost = at.curve == 0 && (at.point == 40 || at.point == 99);
    return lost && !asked_again ? LineFault::kOmit : LineFault::kNone;
  };
  pc.Enter();
  pc.NewFile("R").Press("C R").Type("8\r").Press("E").Await("Ramp rate  8C/sec");
  pc.StartRamp("A", "G").Await("Auto BG >>>").Answer("RUN DONE", "G B N");
  pc.Leave();
  EXPECT_TRUE(reading_shown);
  EXPECT_TRUE(printed_before_reply.ends_with("Missing pts: npt, read in, interpolation\r\n"));
  // Each point's line sets the starter lab's printer back to normal print.
  const std::string normal_print = "\x1B(s0p0b12V\x1B&k0S\x1B&l6D";
  // The number in brackets is the interpolated one. Point 40 lies midway between 1390 and 1410,
  // which gives the true 1400. Point 99 is the last and has no right-hand neighbour, so its 1980
  // is the value of point 98.
  EXPECT_THAT(pc.ReadText("PRINTER.TXT"),
              HasSubstr("interpolation\r\n  40:    1400(    1400)\r\n" + normal_print +
                        "  99:    1990(    1980)\r\n" + normal_print));

  // Q40 and Q99 must come after the whole first ramp and before the background's, while the first
  // curve is still the reader's current one. R8 in both ramps shows that the changed rate also
  // holds for the automatic background.
  EXPECT_THAT(pc.Sent(), ElementsAre("D5 R8 E500 0 ", "L60 G1 ", "Q40 ", "Q99 ", "D5 R8 E500 0 ", "L60 G1 "));
  const auto curves = StoredCurves(pc, "DATA\\R.DAT");
  ASSERT_EQ(curves.size(), 2);
  EXPECT_TRUE(curves[0].measurement && !curves[1].measurement);
  EXPECT_EQ(curves[0].ramp_rate, 8);
  EXPECT_EQ(curves[0].points[99], 1990);
  // The repeated point takes part in the subtraction: 1400 - (100 + 40) = 1260.
  EXPECT_EQ(StoredSubtracted(pc, "DATA\\R.SUB").at(0).values[40], 1260);
}

TEST(QX40, AnAbortedRampIsNotStoredAndTheNextGoGetsItsOwnCurve) {
  QX40Pc pc(RampMode::kSingle);
  // The aborted ramp uses up the first entry. Point 20 of the stored curve is then 1000 + 10 x 20
  // = 1200; it would be 5 if the aborted curve had been kept in its place.
  pc.Glows({{5, 0}, {1000, 10}});
  pc.Enter();
  pc.NewFile("A");
  pc.StartRamp("A", "G").Await("ramp on").LetTimePass(std::chrono::seconds(60)).Press("A").Await(kMenu);
  EXPECT_EQ(pc.Sent().back(), "G0 ");
  pc.Signal();
  EXPECT_TRUE(pc.ShowsAt(24, 6, " Make this curve a BG for proper subtraction! "));
  pc.Leave();

  const auto curves = StoredCurves(pc, "DATA\\A.DAT");
  ASSERT_EQ(curves.size(), 1);
  EXPECT_EQ(curves[0].points[20], 1200);
}

TEST(QX40, TheRunListShowsEachCurveAndARemovedCurveMakesWayForTheNext) {
  QX40Pc pc(RampMode::kSingle);
  // Three ramps are run, so three entries are needed, although the second curve is removed again.
  pc.Glows({{1000, 10}, {100, 0}, {100, 0}});
  pc.Enter();
  pc.NewFile("L");
  pc.Signal();
  pc.Background();
  // Opens the list from the menu and closes it with Space, so calls can follow one another. Five
  // blanks as `second_line` mean that row 4 is empty.
  const auto list_shows = [&pc](std::string_view second_line) {
    pc.Answer(kMenu, "L").Await("SYNOPSIS OF L.DAT");
    EXPECT_TRUE(pc.ShowsAt(3, 2, " 0 N ") && pc.ShowsAt(4, 2, second_line)) << pc.Picture();
    pc.Press("Space");
  };
  list_shows(" 1 BG");
  pc.Answer(kMenu, "R").Answer("REMOVE LAST CURVE?", "Y");
  list_shows("     ");
  // The new background must take number 1 again, not 2.
  pc.Background();
  list_shows(" 1 BG");
  pc.Leave();
}

TEST(QX40, TheFourDetectorOptionOfAnotherReaderLosesNoCurve) {
  QX40Pc pc(RampMode::kRepeat, [](auto& parameters) { parameters.quadruple_detector_option = true; });
  pc.Glows({{1000, 0}, {100, 0}});
  pc.Enter();
  pc.NewFile("F");
  pc.Signal();
  pc.Leave();
  // 1000 - 100 = 900 needs both the signal and its automatic background, so the loss of either
  // would show here.
  EXPECT_EQ(StoredSubtracted(pc, "DATA\\F.SUB").at(0).values[50], 900);
}

// B, not the run's description, says that the ramp is a background; the plot must tell it as it is stored.
TEST(QX40, TheFrameOfABackgroundRampSaysSo) {
  QX40Pc pc(RampMode::kSingle);
  pc.Enter();
  pc.NewFile("Q3");
  // Background() would not do here, as it also describes the run with H.
  pc.StartRamp("A", "B").Await("Background").Answer("RUN DONE", "N").Await(kMenu);
  pc.Leave();
  EXPECT_FALSE(StoredCurves(pc, "DATA\\Q3.DAT").at(0).measurement);
}

TEST(QX40, IrradiatesAndSwitchesByHandWithoutAFile) {
  QX40Pc pc(RampMode::kSingle, [](auto& p) { p.irradiator_type = records::IrradiatorType::kTwoPositions; });
  const auto settle = [&] { pc.LetTimePass(std::chrono::seconds(60)); };
  pc.Enter().Press("G").Answer("QX40 CMDS", "I").Await("Irradiate what sample? (-1 exits) ").Type("15\r");
  pc.Answer("Sample position for Irrad: L(ow, H(igh?", "H").Await("Exposure time (sec) ?=").Type("20\r");
  // No ramp starts while the sample is away.
  pc.Answer("Irrad sample 15 for 20 sec (high)", "G").Await("Advance to 15");
  settle();
  pc.Press("H");
  settle();
  pc.Press("H I").Type("-1\r").Press("A").Answer(kMenu, "E").Await(kMainMenu);

  // The J command carries the sample number moved on by 10 and wrapped at 20: 15 becomes 5 here,
  // and 3 becomes 13 in the next test. The 2 after I20 is the high position chosen with H. No ramp
  // command appears, so the G pressed during the exposure had no effect.
  EXPECT_THAT(pc.Sent(), ElementsAre("M", "J 5 ", "I20 2 ", "A15 ", "H1 ", "H0 "));
  EXPECT_THAT(pc.ReadText("PRINTER.TXT"), HasSubstr("Irradiate Pos 15  20sec at elev2"));
  EXPECT_TRUE(std::filesystem::is_empty(pc.HostPath("DATA")));
}

TEST(QX40, ALongExposureIsLimitedAndCanBeCancelled) {
  QX40Pc pc(RampMode::kSingle);
  pc.Enter().Press("G").Answer("QX40 CMDS", "I").Type("3\r20000\r").Await("Irrad    sec");
  pc.Press("I").Answer("CANCEL current irradiation?", "N I Y").Await("Advance to 3");
  EXPECT_THAT(pc.Sent(), ElementsAre("M", "J 13 ", "I10000 0 ", "I0 0 ", "A3 "));
}

TEST(QX40, ANewFileIsReservedWithDatedPlaceHolders) {
  // With 50, the data file has 50 x 990 = 49500 bytes and its companion 50 x 800 = 40000 zeros.
  // With 0, both are empty and the loop over the records has nothing to check.
  for (const int reserve : {50, 0}) {
    QX40Pc pc(RampMode::kRepeat, [&](auto& parameters) { parameters.reserve_count = reserve; });
    // Stops at the date prompt instead of using NewFile, so the files are examined as they were
    // reserved, before any run.
    pc.Enter().Press(R"(N E F "NEW.DAT" Enter C)").Await("CHECK IRRAD DATE!");

    EXPECT_EQ(pc.ReadBytes("DATA\\NEW.DAT").size(), 990 * reserve);
    EXPECT_EQ(pc.ReadBytes("DATA\\NEW.SUB"), std::vector<std::uint8_t>(800 * reserve));
    for (const records::CurveRecord& record : StoredCurves(pc, "DATA\\NEW.DAT")) {
      // A run number of -1 marks a record that no run has filled.
      EXPECT_EQ(std::tuple(record.point_spacing, record.run_number, record.gamma.unit),
                std::tuple(5, -1, "Gy/sec "));
      EXPECT_EQ(record.irradiation_date, records::PackDate(PcOptions{}.start.date));
    }
  }
}

TEST(QX40, HasNoOslMode) {
  QX40Pc pc(RampMode::kSingle);
  pc.Launch().Press("O").Answer("OSL for QX40 not yet implemented!", "Space");
  EXPECT_EQ(pc.Exit(), 0);
}

}  // namespace
}  // namespace ostrabel::test
