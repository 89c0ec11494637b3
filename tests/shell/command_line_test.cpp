/*
 * Checks which command-line words set a switch. ParseCommandLine looks into the test machine's
 * files, so the hook is expected only after FINISH.BAT has been written.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace ostrabel::shell {
namespace {

Switches Parse(test::TestPc& pc, std::vector<std::string> arguments) {
  return ParseCommandLine(arguments, pc.machine().files());
}

TEST(CommandLine, TakesItsWordsInCapitalsOnlyAndAHookOnlyWhenItsFileIsThere) {
  test::TestPc pc;
  EXPECT_TRUE(Parse(pc, {"X", "DEBUGCOM"}).debug_com_mode);
  EXPECT_FALSE(Parse(pc, {"debugcom", "DebugCom"}).debug_com_mode);
  EXPECT_FALSE(Parse(pc, {"FINISH"}).finish_hook);

  pc.WriteFile("FINISH.BAT", "");
  EXPECT_TRUE(Parse(pc, {"FINISH"}).finish_hook);
  // PROGRESS sets the same finish_hook, and FINISH.BAT alone is enough for it.
  EXPECT_TRUE(Parse(pc, {"PROGRESS"}).finish_hook) << "without PROGRESS.BAT";
  EXPECT_FALSE(Parse(pc, {"finish", "Progress"}).finish_hook);
}

}  // namespace
}  // namespace ostrabel::shell
