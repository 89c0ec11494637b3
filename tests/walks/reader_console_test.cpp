/*
 * Drives the program's dealings with the reader and the interface card, and compares what the
 * screen and files show with what the simulated hardware received. One group watches the reader's
 * console, one compares a normal exit with Ctrl-Break, and one works the exerciser of the modular
 * system, whose effects are read from the card's register writes. Each test has its own LabPc, so
 * nothing carries over between them.
 */
#include <gmock/gmock.h>

#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

using testing::ElementsAre;

/// The labels of the STATUS and ERROR windows that are lit.
std::vector<std::string> LitLabels(const TestPc& pc) {
  // Scans row by row, left column first, so the labels come in screen order. Each is a fixed 10
  // characters wide, so expected names must keep their padding.
  std::vector<std::string> labels;
  for (int row = 2; row <= 25; ++row) {
    for (const int col : {58, 70}) {
      if (row != 19 && pc.AttributeAt(row, col) == platform::kNormal)
        labels.push_back(pc.TextAt(row, col, 10));
    }
  }
  return labels;
}

TEST(ReaderConsole, ShowsTheReaderSendsCommandsAndRecognisesAQX80) {
  LabPc pc;
  // One constant line keeps the fields still, so the whole panel can be compared with fixed text.
  pc.reader().script().fixed_line = "00012C01050000207D19803C321964A0FFDDF7FF0064";
  pc.Launch({"DEBUGCOM"}).Press("^").Await("photons      300");
  EXPECT_TRUE(pc.ShowsAt(19, 41, " QX50 TL SYSTEM ") && pc.ShowsAt(20, 41, " Ferrundo 4.42"));
  std::vector<std::string> data;
  for (int row = 2; row <= 14; ++row) data.push_back(pc.TextAt(row, 41, 16));
  EXPECT_THAT(data,
              ElementsAre("sample#        5", "photons      300", "point #        1", "rampseg        0",
                          "T max        500", "Temp         100", "T error      0.0", "Vac uHg      110",
                          "gauge mA     4.0", "Ramp         100", "LTDF %      40.0", "HV         -1000",
                          "Time         100"));
  EXPECT_THAT(LitLabels(pc), ElementsAre("HV enable ", "Purge     ", " Position "));

  pc.Type("a5\rt21 2\rh1\r");
  pc.reader().SendText("SYSQ8");
  // Silence is set only after the text is sent, so SYSQ8 still gets through and no later line
  // follows it.
  pc.reader().script().silent = true;
  pc.Await(" QX80OSL SYSTEM ").Press("Tab");
  EXPECT_TRUE(pc.Shows(" String data from the reader ") && pc.ShowsAt(2, 2, "SYSQ8"));
  pc.Press("Tab ^").Await("QX80 auto system");
  EXPECT_EQ(pc.Exit(), 0);
  EXPECT_THAT(pc.Sent(), ElementsAre("A5 ", "H1 "));
  EXPECT_EQ(pc.ReadText("DUMP.TXT"), "Last 500 lines of serial string dump.\r\n  0: SYSQ8\r\n");
}

TEST(ReaderLink, ANormalExitSendsNothingAndLogsItself) {
  LabPc pc;
  EXPECT_EQ(pc.Launch({"DEBUGCOM"}).Exit(), 0);
  EXPECT_EQ(pc.reader().received(), "");
  EXPECT_EQ(pc.ReadText("morvanel.txt"), "Program stopped; exit code: 0\r\n  on 14-Mar-2026 at 9:30:00\r\n");
  EXPECT_FALSE(pc.Exists("DUMP.TXT"));
}

TEST(ReaderLink, AsksForFourDetectorsAndABreakParksTheReaderAndTheLamp) {
  LabPc pc(
      [](auto& parameters) { parameters.quadruple_detector_option = parameters.lamp_power_switch = true; });
  pc.Launch().simulator().Out(0x224, 0x20);
  pc.CtrlBreak().Finish();
  // T21 4 comes from the four-detector option; the commands after it are those that the break
  // sends.
  EXPECT_EQ(pc.reader().received(), "T21 4 O0 P0 C0 M J0 ");
  EXPECT_FALSE(pc.simulator().lamp_on());
  EXPECT_TRUE(pc.card().writes().empty());
  EXPECT_FALSE(pc.Exists("morvanel.txt"));
}

TEST(InterfaceExerciser, IsOnTheMenuOfTheModularSystem) {
  LabPc pc([](auto& parameters) { parameters.system_type = records::SystemType::kModular; });
  pc.Launch().Press("X").Answer("QX3 Exerciser", "Y R E");
  EXPECT_EQ(pc.Exit(), 0);
  EXPECT_THAT(pc.card().writes(), ElementsAre(simulator::RegisterWrite{0xE0, 0}));
}

TEST(InterfaceExerciser, ABreakTakesTheHeatAndTheLightOffTheSample) {
  LabPc pc([](auto& parameters) { parameters.system_type = records::SystemType::kModular; });
  pc.Launch().Press("X").Answer("QX3 Exerciser", R"(Y X "2000" Enter A "209" Enter)");
  // If the light were not on by now, the test would prove nothing about putting it out.
  ASSERT_TRUE(pc.card().leds_on());
  // Marks where the break's own writes begin, so that those made while setting up stay out of the
  // exact, ordered comparison below.
  const auto before = std::ssize(pc.card().writes());
  pc.CtrlBreak().Finish();

  using Write = simulator::RegisterWrite;
  EXPECT_THAT(std::vector(pc.card().writes().begin() + before, pc.card().writes().end()),
              ElementsAre(Write{0xF0, 0}, Write{0x40, 0xFF}, Write{0x50, 0x0F}, Write{208, 0}));
}

}  // namespace
}  // namespace ostrabel::test
