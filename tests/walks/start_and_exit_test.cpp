/*
 * Drives a simulated lab PC from power-on through the welcome prompts and main menu to the
 * different ways the program ends, checking screen text by row and column, exit codes, files and
 * printed text. Each test builds its own LabPc, optionally with a hook that changes the parameters
 * and a set of hardware options, so no state passes between tests. Tests of the startup prompts
 * use PowerOn and answer them one by one; those that begin at the main menu use Launch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/system_type.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(StartAndExit, WelcomesTheOperatorAndShowsTheMainMenu) {
  LabPc pc;
  pc.PowerOn({"DEBUGCOM"});
  EXPECT_TRUE(pc.ShowsAt(6, 6, "Welcome, operator"));
  EXPECT_TRUE(pc.ShowsAt(14, 6, "Spacing = 5     99 points"));
  EXPECT_TRUE(pc.ShowsAt(15, 6, "Today's date is 14-Mar-26"));
  EXPECT_TRUE(pc.ShowsAt(20, 3, " QX50 default "));

  pc.Press("Space X Space");
  EXPECT_TRUE(pc.ShowsAt(3, 13, " MAIN OSTRABEL MENU QX50 auto system "));
  EXPECT_TRUE(pc.ShowsAt(5, 15, "TL take data"));
  EXPECT_FALSE(pc.Shows("eXercise"));
  // Row 17 holds the exerciser entry on the modular system, so 38 blanks show that the line stays
  // empty here.
  EXPECT_EQ(pc.TextAt(17, 13, 38), std::string(38, ' '));
  EXPECT_TRUE(pc.ShowsAt(21, 36, " ostrabel 4.42 "));
  EXPECT_EQ(pc.AttributeAt(25, 14), platform::kReverse);

  pc.Press("e");
  EXPECT_EQ(pc.ExitCode(), 0);
  EXPECT_EQ(pc.printed_text(), "");
  EXPECT_THAT(pc.Sent(), IsEmpty());
  // The regex must match the whole file, so nothing else may be in it. Minutes and seconds stay
  // open because the clock may move on while keys are handled.
  EXPECT_THAT(pc.ReadText("morvanel.txt"),
              MatchesRegex("Program stopped; exit code: 0\r\n  on 14-Mar-2026 at 9:[0-9]{2}:[0-9]{2}\r\n"));
}

TEST(StartAndExit, AsksForThePrinterAndWarnsOfTheLamp) {
  // The lamp switch and the unready printer each add a prompt, and both come before the Ctrl-V
  // one.
  LabPc pc([](auto& parameters) { parameters.lamp_power_switch = true; }, {.printer_ready = false});
  pc.PowerOn().Answer("Turn on printer", "Space").Answer("controls OSL halogen lamp", "Space");
  pc.Answer("Press Ctrl-V", "Space");
  EXPECT_EQ(pc.Exit(), 0);
}

TEST(StartAndExit, CtrlVOnTheWelcomeScreenChoosesTheGraphicsMode) {
  LabPc pc;
  pc.PowerOn().Answer("Press Ctrl-V", "Ctrl-V").Answer("SVGA mode selection", "V 4 Y");
  EXPECT_EQ(pc.Exit(), 0);
  EXPECT_EQ(pc.ReadText("GRAPHICS.CFG"), "VESA 132\r\n");
}

TEST(StartAndExit, ALowerResolutionChosenWithCtrlVLastsForThisRunOnly) {
  LabPc pc;
  // Seeding the file first lets the final check tell an untouched setting from one overwritten by
  // the choice of L.
  pc.WriteFile("GRAPHICS.CFG", "VESA 132\r\n");
  pc.PowerOn().Answer("Press Ctrl-V", "Ctrl-V").Answer("SVGA mode selection", "L");
  EXPECT_EQ(pc.Exit(), 0);
  EXPECT_EQ(pc.ReadText("GRAPHICS.CFG"), "VESA 132\r\n");
}

TEST(StartAndExit, HaltsWithAMessageWithoutAParameterFile) {
  LabPc pc;
  // The file has to go before PowerOn, because the program halts during startup, before any key is
  // pressed.
  std::filesystem::remove(pc.HostPath("TLINFO.DTA"));
  EXPECT_EQ(pc.PowerOn().ExitCode(), 2);
  EXPECT_THAT(pc.machine().messages(), Contains("Can't open file TLINFO.DTA"));
  EXPECT_EQ(pc.printed_text(), "Program halted; exit code: 2\r\n  on 14-Mar-2026 at 9:30:00\r\n");
}

TEST(StartAndExit, StopsWithTheReadErrorOfAParameterFileThatIsCutShort) {
  LabPc pc;
  // Nine bytes open but can't fill the parameters, which ends in run-time error 100 instead of the
  // halt with code 2 for a missing file.
  pc.WriteFile("TLINFO.DTA", "too short");
  EXPECT_EQ(pc.PowerOn().ExitCode(), 100);
  EXPECT_THAT(pc.machine().messages(), Contains("Can't read file TLINFO.DTA"));
  EXPECT_THAT(pc.printed_text(), HasSubstr("Run-time error: 100 at "));
}

TEST(StartAndExit, StartsFromAGarbledParameterFile) {
  LabPc pc;
  // Here the length suffices and only the contents are nonsense, so startup must reach the menu.
  pc.WriteFile("TLINFO.DTA", std::string(3200, '\xFF'));
  EXPECT_EQ(pc.Launch().Exit(), 0);
}

TEST(StartAndExit, CtrlBreakGoesThroughTheExitProcedure) {
  LabPc pc;
  pc.Launch().CtrlBreak();
  EXPECT_EQ(pc.ExitCode(), platform::kBreakExitCode);
  EXPECT_THAT(pc.printed_text(), HasSubstr("Program halted; exit code: 255"));
}

TEST(StartAndExit, WithoutAPrinterTheReportStartsOnALineOfItsOwn) {
  LabPc pc({}, {.printer_ready = false});
  pc.Launch();
  // Taken before the break, since the report is expected relative to it: with the cursor in row
  // 10, its lines start at column 1 of rows 11 and 12.
  const platform::Cursor before = pc.machine().text().cursor();
  pc.CtrlBreak();
  EXPECT_EQ(pc.ExitCode(), platform::kBreakExitCode);
  EXPECT_TRUE(pc.ShowsAt(before.row + 1, 1, "Program halted; exit code: 255"));
  EXPECT_TRUE(pc.ShowsAt(before.row + 2, 1, "  on 14-Mar-2026 at 9:30:"));
}

TEST(MainMenu, RemembersTheDataDirectoryUnlessThePickerIsEscaped) {
  LabPc pc({}, {.mouse = true});
  pc.Launch().Click(12, 15).Answer("Dir name", R"(D "..\CALIBDAT" Enter C)");
  // The second visit moves to another entry and leaves with Esc, so the third must still show the
  // directory confirmed with C.
  pc.Answer(kMainMenu, "D Down Enter Esc").Answer(kMainMenu, "D");
  EXPECT_TRUE(pc.Shows("C:\\LAB\\CALIBDAT\\"));
}

TEST(MainMenu, OffersTheExerciserOnTheModularSystemOnly) {
  LabPc pc([](auto& parameters) { parameters.system_type = records::SystemType::kModular; });
  pc.Launch();
  EXPECT_TRUE(pc.ShowsAt(3, 13, " MAIN OSTRABEL MENU Modular TL system "));
  EXPECT_TRUE(pc.ShowsAt(17, 15, "eXercise QX3 interface"));
  EXPECT_EQ(pc.Exit(), 0);
}

TEST(MainMenu, RefusesSingleAliquotsAndScriptsWithoutACarousel) {
  for (const records::SystemType type : {records::SystemType::kModular, records::SystemType::kQX40}) {
    LabPc pc([&](auto& parameters) { parameters.system_type = type; });
    pc.Launch().Press("I").Answer("Additive single aliquot method", "A");
    pc.Answer("Must have an automated system for single aliquot method!", "Space");
    pc.Answer(kMainMenu, "R").Answer("Must have an automated system to run a script!", "Space");
    // The streamed name tells which system type failed, as both run through the same lines.
    EXPECT_EQ(pc.Exit(), 0) << records::SystemName(type);
  }
}

}  // namespace
}  // namespace ostrabel::test
