/*
 * Parses script texts held in memory and checks which alternative comes back: an InstallScript
 * with its version, directory and steps, or a ScriptError with its message. std::get throws on the
 * wrong alternative, so an unexpected outcome fails the test by itself.
 */
#include "install/installer/install_script.h"

#include <gtest/gtest.h>

namespace ostrabel::install {
namespace {

TEST(InstallScriptTest, ReadsTheHeaderWithItsCaseAndTheBodyWithout) {
  const auto script = std::get<InstallScript>(
      ParseInstallScript("[VER]\r\n VER=4.42b\r\n\r\nDIR=d:\\Lab  \\\\ proposed\r\nPROGDIR=P\r\nDATADIR=D\r\n"
                         "sub\\a.txt \\\\ No Backup\n"
                         "to [fix] them\n[progdir]\nsub\\b.zip\n"
                         "\\\\ backups again\n[Disk12]\n[other]\nx=y\n[DATADIR]\n[VAR]\nc\n[END]\nd\n"));
  EXPECT_EQ(script.version, "4.42b");
  EXPECT_EQ(script.install_directory, "d:\\Lab");
  using enum InstallStep::Kind;
  using enum Destination;
  // Switches last until they are changed. "No Backup" still holds for B.ZIP on a later line, [fix]
  // works from the middle of a line, and [VAR] ends it before C. Nothing after [END] becomes a
  // step.
  const std::vector<InstallStep> steps{
      {kFile, "A.TXT", kInstallDirectory, {.fix = false, .backup = false}},
      {kArchive, "SUB\\B.ZIP", kProgramSubdirectory, {.fix = true, .backup = false}},
      {kAskForDisk, "DISK12"},
      {kFile, "C", kDataSubdirectory, {.fix = false, .backup = true}}};
  EXPECT_EQ(script.steps, steps);
}

TEST(InstallScriptTest, RefusesAFaultyHeader) {
  // The header keys have a fixed order, and the error names the key that was due: with DATADIR
  // ahead of PROGDIR it is PROGDIR that is misplaced.
  const std::pair<const char*, const char*> cases[] = {
      {"", "misplaced VER"},
      {"VER=1\n[VER]", "misplaced VER"},
      {"[ver]\nVER=1\n", "misplaced VER"},
      {"[VER]\nVER=1\nDIR =C:\\D\n", "misplaced DIR"},
      {"[VER]\nVER=1\nDIR=C:\\D\nDATADIR=D\nPROGDIR=P\n", "misplaced PROGDIR"},
      {"[VER]\nVER=1\nDIR=C:\\D\nPROGDIR=P\\..\\..\nDATADIR=D\n", "PROGDIR is not a subdirectory"},
      {"[VER]\nVER=1\nDIR=C:\\D\nPROGDIR=P\nDATADIR=/D\n", "DATADIR is not a subdirectory"}};
  for (const auto& [text, error] : cases)
    EXPECT_EQ(std::get<ScriptError>(ParseInstallScript(text)).text, error);
}

}  // namespace
}  // namespace ostrabel::install
