/*
 * Compiles small scripts through CompileScriptFile and answers the messages it raises. A compile
 * fills the shared batch table, sets its program_loaded flag and writes a listing, Batch.txt,
 * beside the script. The tests check these effects together with the returned result, since a
 * compile that fails must leave the flag false even if a program was loaded before. Scripts are
 * built from the helpers of the lab header, and result_ may be read only after Finish.
 */
#include "programs/script/script_dialogs.h"

#include <gtest/gtest.h>

#include "programs/program_lab.h"

namespace ostrabel::programs {
namespace {

const std::string kGlow = "TL(5,0,0,450,0,0)\n";

class ScriptDialogs : public testing::Test, protected ProgramLab {
 protected:
  // Writes the script first, then compiles it on the test PC; the name is copied into the lambda
  // because the compile outlasts this call.
  test::TestPc& Compile(const std::string& text, const std::string& name = "T.TXT") {
    pc.WriteFile("PROGRAMS\\" + name, text);
    return pc.Start([this, name] { result_ = CompileScriptFile(context, "PROGRAMS\\" + name); });
  }

  std::optional<CompiledScript> result_;
};

TEST_F(ScriptDialogs, ASyntaxErrorUnloadsTheProgramAndWritesNoListing) {
  // Set beforehand so that the failed compile has a program to unload.
  table.program_loaded = true;
  Compile(ScriptWith(OnDisks(1, "TL(5,0,0,TOP,0,0)"))).Await("Syntax error");
  // The error window names the failing command first and then the steps that led to it, innermost
  // first.
  EXPECT_TRUE(pc.ShowsAt(7, 22, "InsertCommand(TL(5,0,0,TOP,0,0)) "));
  EXPECT_TRUE(pc.ShowsAt(8, 22, "MakeLoop(DISKS) MakeMethod "));
  EXPECT_TRUE(pc.ShowsAt(9, 22, "ProcessKeyWord "));
  pc.Press("O").Finish();
  EXPECT_FALSE(result_ || table.program_loaded || pc.Exists("PROGRAMS\\Batch.txt"));

  pc.Start([this] { CompileScriptFile(context, "NONE.TXT"); }).Answer("sc_Text.Init", "O").Finish();
}

TEST_F(ScriptDialogs, AWarningCanEndTheCompile) {
  const std::string script = ScriptWith(OnDisks(2, "IRRAD(3,0,0,10)\n" + kGlow));
  // A ends the compile at the warning and leaves nothing loaded; L, further down, accepts the same
  // warning and loads the program.
  Compile(script).Answer("Irradiator 3 not in current profile!", "A").Finish();
  EXPECT_FALSE(table.program_loaded);
  // The program as far as it was made, which the editor may show.
  EXPECT_EQ(table.size(), 2);
  EXPECT_TRUE(IsPauseRecord(table[1]));
  Compile(script).Answer("Warning", "L").Finish();
  EXPECT_TRUE(table.program_loaded);
}

TEST_F(ScriptDialogs, AnOpenValueIsKeptAsAWholeNumber) {
  const std::string script = ScriptWith(OnDisks(1, "IRRAD(5,0,0,D)\n" + kGlow), Global("D = ?"));
  // The entry x is no number, so the question stays open until 2.4 is given.
  Compile(script).Answer("D has no valid value ", R"("x" Enter "2.4" Enter)").Finish();
  ASSERT_EQ(table.size(), 3);
  // The 2.4 is cut to 2 before use: 2 Gy at the lab's 0.125 Gy/s takes 16 s, where 2.4 would take
  // 19.2 s. The listing shows the same 2.
  EXPECT_EQ(table[2].irradiation_time, 16);
  EXPECT_NE(pc.ReadText("PROGRAMS\\Batch.txt").find("IRRAD(5,0,0,2)"), std::string::npos);

  Compile(script).Answer("Variable value", "Esc").Answer("Script error", "O").Finish();
  EXPECT_FALSE(table.program_loaded);
}

TEST_F(ScriptDialogs, ASarScriptSetsTheWindowsAndPutsTheIrradiatorInPlace) {
  parameters.irradiator_in_place = false;
  // The last three arguments, 2, 8 and 10, set the windows: the signal runs from 0 to 2, the
  // background starts at 2 + 8 = 10 and ends at 10 + 10 = 20.
  Compile(ScriptWith(OnDisks(2, "OSL(8,80,60,2,8,10)"), "", "SINGLE_ALIQUOT")).Finish();
  EXPECT_TRUE(parameters.irradiator_in_place);
  EXPECT_EQ(parameters.sar_background_window, (records::TimeWindow{10, 20}));

  const records::OslTimeBasePlan plan = records::PlanOslTimeBases({{0, 2}, {10, 20}, 20});
  EXPECT_EQ(parameters.sar_block.channels.background.first, plan.channels.background.first);
  EXPECT_EQ(parameters.sar_block.time_bases.points, table[table.last_slot()].time_bases.points);
}

TEST_F(ScriptDialogs, AProgramOfGlowsAndBackgroundsIsNotedAsHavingItsBackgrounds) {
  Compile(ScriptWith(OnDisks(1, kGlow + "TLBGD(5,450,0)\n"))).Finish();
  EXPECT_TRUE(table.program_loaded);
  EXPECT_TRUE(table.program_has_background);
  // The flag is still true from the first compile, so this one has to clear it.
  Compile(ScriptWith(OnDisks(1, kGlow))).Finish();
  EXPECT_FALSE(table.program_has_background);
}

TEST_F(ScriptDialogs, NeverWritesTheListingOverTheScript) {
  const std::string script = ScriptWith(OnDisks(1, kGlow));
  // File names ignore case here, so BATCH.TXT is the very file the listing would go to. The
  // listing is given up, but the program still loads.
  Compile(script, "BATCH.TXT").Answer("Can't save in Batch.txt", "Space").Finish();
  EXPECT_EQ(pc.ReadText("PROGRAMS\\BATCH.TXT"), script);
  EXPECT_TRUE(table.program_loaded);
}

TEST_F(ScriptDialogs, AScriptWithoutRunsHasNotCompiled) {
  const std::string ends_early[] = {ScriptWith(OnDisks(2, "")), "METHOD \"t\"\nOPEN \"T\"\n",
                                    "METHOD \"t\"\nno body yet\n"};
  for (const std::string& script : ends_early) {
    // Set again for each script, so that every one of them has to clear it by itself.
    table.program_loaded = true;
    Compile(script).Finish();
    EXPECT_FALSE(result_ || table.program_loaded) << script;
  }
}

}  // namespace
}  // namespace ostrabel::programs
