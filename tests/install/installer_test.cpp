/*
 * Runs InstallMain on a test PC, types its keys, and compares the screen, the exit code and the
 * files left on drive C with what is expected. The fixture lays out a small distribution disk, and
 * a test varies the script's body, the archives or the files already installed. Install takes a
 * run from its first key to its end, while Start lets a test look at the PC or change its files
 * between keys. Several tests run the installer more than once on the same PC, so a later run
 * meets whatever the earlier ones left.
 */
#include "install/installer/installer.h"

#include <gtest/gtest.h>

#include "platform/process.h"
#include "support/locations.h"
#include "support/scratch_directory.h"
#include "support/test_pc.h"
#include "support/zip_samples.h"

namespace ostrabel::install {
namespace {

namespace fs = std::filesystem;

// Holds the required keys in their required order, so SetBody has to supply only the steps. The
// paths expected throughout the tests follow from DIR, PROGDIR and DATADIR here.
constexpr char kHeader[] = "[VER]\nVER=4.42\nDIR=C:\\D\nPROGDIR=PROGRAMS\nDATADIR=DATA\n";

/// The distribution disk is the start directory, C:\LAB.
class InstallerTest : public testing::Test {
 protected:
  // The real unpakor is needed because the installer starts it as a program from the install
  // directory. For the same reason a script has to copy UNPAKOR before its first archive.
  InstallerTest() {
    fs::copy_file(test::BuildDirectory() / "bin/unpakor", pc.HostPath("unpakor"));
    pc.WriteFile("r.txt", "read me");
    pc.WriteFile("T.ZIP", test::SampleArchive());
    SetBody("[DIR]\nUNPAKOR.EXE\nR.TXT\n[FIX]\n[DATADIR]\nT.ZIP\n[END]\n");
  }
  // A failed assertion can leave a test while the installer is still waiting for a key. It is
  // stopped here, before the members that its lambda uses are destroyed.
  ~InstallerTest() override { pc.Stop(); }

  void SetBody(const std::string& body) { pc.WriteFile("INSTALL.CNF", kHeader + body); }

  // The exit code is stored when InstallMain returns, so it means something only after Finish.
  // Until then it holds -1 or the result of the previous run.
  test::TestPc& Start() {
    return pc.Start([this] { exit_code = InstallMain(pc.machine()); });
  }

  /// Runs the installer on these keys, and returns its exit code.
  int Install(std::string_view keys) {
    Start().Press(keys).Finish();
    return exit_code;
  }

  std::string Installed() const { return test::HostTree(pc.HostPath("C:\\D")); }

  test::TestPc pc;
  int exit_code = -1;
};

TEST_F(InstallerTest, InstallsIntoANewDirectory) {
  // Space leaves the first screen, Y accepts the proposed directory, and the last Space answers
  // "Press any key to finish."
  ASSERT_EQ(Install("Space Y Space"), 0) << pc.Picture();
  int row = 1;
  for (const char* line : {"Installing MORVANEL Ostrabel ver. 4.42",
                           " ",
                           "Press any key to continue or <ESC> to quit installation ",
                           " ",
                           "Program files will be placed in the directory ",
                           "C:\\D ",
                           "press 'Y'es or 'C'hange, or <ESC> to quit",
                           "Making directory C:\\D ... done",
                           "Making directory C:\\D\\PROGRAMS ... done",
                           "Making directory C:\\D\\DATA ... done",
                           "Copying INSTALL.CNF to C:\\D ... done",
                           "Copying UNPAKOR.EXE to C:\\D\\ ... done",
                           "Copying R.TXT to C:\\D\\ ... done",
                           "Decompressing T.ZIP to C:\\D\\TEMP ...",
                           "   stored          5          5      0%  C:\\D\\TEMP\\A.TXT",
                           " deflated       1000         11     99%  C:\\D\\TEMP\\B.DAT",
                           " Archived       1005         16     98%  C:\\LAB\\T.ZIP",
                           "Copying A.TXT to C:\\D\\DATA\\ ... done",
                           "Copying B.DAT to C:\\D\\DATA\\ ... done",
                           "A batch file TL.BAT is placed in the root directory of C:, and the",
                           "software is invoked by 'TL <enter>'.",
                           "Thank you for becoming a Morvanel OSTRABEL user!",
                           "Press any key to finish."}) {
    ASSERT_TRUE(pc.ShowsAt(row++, 1, line)) << line << "\n" << pc.Picture();
  }
  // INSTALL.CNF, UNPAKOR.EXE and the TEMP directory served the installation alone, and none of
  // them is left behind.
  EXPECT_EQ(Installed(), "DATA/ DATA/A.TXT DATA/B.DAT PROGRAMS/ r.txt");
  // CD without a drive letter acts on the current drive, so the line C: has to come first.
  EXPECT_EQ(pc.ReadText("C:\\TL.BAT"), "C:\r\nCD \\D\r\nostrabel\r\n");
}

TEST_F(InstallerTest, InstallingAgainBacksUpOrKeepsWhatWasChanged) {
  pc.WriteFile("C:\\TL", "the user's");
  ASSERT_EQ(Install("Space Y Space"), 0);
  // R.TXT stands before [FIX] in the script, so it is replaced in spite of the edit. The edited
  // text becomes R.BAK and displaces the older backup.
  pc.WriteFile("C:\\D\\R.TXT", "edited");
  pc.WriteFile("C:\\D\\R.BAK", "older");
  pc.WriteFile("C:\\D\\DATA\\A.TXT", "measured");
  // Files after [FIX] are replaced only when they are outdated. Two seconds is the step of a DOS
  // time stamp, so B.DAT becomes older by the least such a stamp can show, and is backed up and
  // replaced. A.TXT, just written, is newer and stays.
  const fs::path outdated = pc.HostPath("C:\\D\\DATA\\B.DAT");
  fs::last_write_time(outdated, fs::last_write_time(outdated) - std::chrono::seconds(2));

  Start()
      .Press("Space Y")
      .Await("Directory C:\\D already exists.")
      .Answer("Do you want to proceed?", "Y Space")
      .Finish();
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(Installed(), "DATA/ DATA/A.TXT DATA/B.BAK DATA/B.DAT PROGRAMS/ r.BAK r.txt");
  EXPECT_EQ(pc.ReadText("C:\\D\\R.BAK"), "edited");
  EXPECT_EQ(pc.ReadText("C:\\D\\DATA\\A.TXT"), "measured");
  EXPECT_TRUE(pc.Exists("C:\\TL._AT"));
  // The first run put the user's TL aside under this name. The second run finds the first one's
  // starter in its place and must not let that overwrite the user's file.
  EXPECT_EQ(pc.ReadText("C:\\TL._SH"), "the user's");
}

TEST_F(InstallerTest, InstallsOnlyWhatEachArchiveHolds) {
  // With a TEMP directory already there, U.ZIP is unpacked into TEMP\UNPACK1. The user's A.TXT is
  // therefore neither taken for an unpacked file nor removed in the clearing up.
  pc.WriteFile("C:\\D\\TEMP\\A.TXT", "the user's");
  pc.WriteFile("C:\\D\\A.TXT", "protected");
  pc.WriteFile("C:\\D\\Long Name.txt", "replaced");
  pc.WriteFile("U.ZIP",
               platform::BuildArchive({test::Packed("Long Name.txt", "new"), test::Packed("SUB/X", "")}));
  SetBody("UNPAKOR\n[FIX]\nT.ZIP\n[VAR]\nU.ZIP \\\\ no backup\n");
  ASSERT_EQ(Install("Space Y Y Space"), 0) << pc.Picture();
  EXPECT_TRUE(pc.Shows("Decompressing U.ZIP to C:\\D\\TEMP\\UNPACK1 ...")) << pc.Picture();
  // A.TXT is kept under [FIX], and B.DAT is new. Long Name.txt comes after [VAR] and "no backup",
  // so it is replaced without a .BAK. SUB/X is not installed, as it lies below the top level of
  // its archive.
  EXPECT_EQ(Installed(), "A.TXT B.DAT DATA/ Long Name.txt PROGRAMS/ TEMP/ TEMP/A.TXT");
  EXPECT_EQ(pc.ReadText("C:\\D\\A.TXT"), "protected");
  EXPECT_EQ(pc.ReadText("C:\\D\\TEMP\\A.TXT"), "the user's");
  EXPECT_EQ(pc.ReadText("C:\\D\\Long Name.txt"), "new");
}

TEST_F(InstallerTest, OfTwoEntriesThatDifferOnlyInLetterCaseTheLaterIsInstalledAlone) {
  pc.WriteFile("U.ZIP", platform::BuildArchive(
                            {test::Packed("Same.txt", "earlier"), test::Packed("SAME.TXT", "later")}));
  SetBody("UNPAKOR\nU.ZIP\n");
  ASSERT_EQ(Install("Space Y Space"), 0) << pc.Picture();
  // The host could hold both names, but on a DOS drive they are one file. It has the spelling of
  // the first entry and the contents of the second.
  EXPECT_EQ(Installed(), "DATA/ PROGRAMS/ Same.txt");
  EXPECT_EQ(pc.ReadText("C:\\D\\SAME.TXT"), "later");
}

TEST_F(InstallerTest, AFailureEndsWithAMessageAndLosesNothing) {
  pc.WriteFile("C:\\D\\GONE.TXT", "installed");
  pc.WriteFile("C:\\D\\GONE.BAK", "backup");
  std::string damaged = test::SampleArchive();
  // A.TXT is stored uncompressed, so its text can be found in the archive as it is. Changing one
  // letter keeps all sizes and offsets, and only the CRC no longer fits.
  damaged[damaged.find("hello")] = 'j';
  pc.WriteFile("BAD.ZIP", damaged);
  const std::pair<const char*, const char*> cases[] = {{"GONE.TXT\n", "Can't copy C:\\LAB\\GONE.TXT"},
                                                       {"[FIX]\nGONE.TXT \\\\ no backup\n", "Can't copy"},
                                                       {"T.ZIP\n", "Can't start C:\\D\\UNPAKOR.EXE"},
                                                       {"UNPAKOR\nBAD.ZIP\n", "A.TXT: bad CRC"}};
  // The cases share one PC, so each failure must leave the tree that the next one starts from. The
  // first would move GONE.TXT over GONE.BAK if the backup were made before the source was known to
  // be readable. The third fails because its body never copies UNPAKOR.
  for (const auto& [body, message] : cases) {
    SetBody(body);
    EXPECT_EQ(Install("Space Y Y"), 1);
    EXPECT_TRUE(pc.Shows(message)) << pc.Picture();
    EXPECT_EQ(Installed(), "DATA/ GONE.BAK GONE.TXT PROGRAMS/");
    EXPECT_EQ(pc.ReadText("C:\\D\\GONE.TXT") + pc.ReadText("C:\\D\\GONE.BAK"), "installedbackup");
  }
  EXPECT_FALSE(pc.Exists("C:\\TL.BAT"));

  // A file of the archive that cannot take its place leaves nothing of the archive unpacked.
  fs::create_directories(pc.HostPath("C:\\D\\DATA\\B.DAT"));
  SetBody("UNPAKOR\n[DATADIR]\nT.ZIP\n");
  EXPECT_EQ(Install("Space Y Y"), 1);
  EXPECT_TRUE(pc.Shows("Can't copy C:\\D\\TEMP\\B.DAT")) << pc.Picture();
  // A.TXT had taken its place before B.DAT met the directory of that name, and it stays installed.
  // TEMP is gone.
  EXPECT_EQ(Installed(), "DATA/ DATA/A.TXT DATA/B.DAT/ GONE.BAK GONE.TXT PROGRAMS/");
}

TEST_F(InstallerTest, NothingIsMadeAfterEscapeOrWithoutASoundScript) {
  EXPECT_EQ(Install("Esc"), 0);
  EXPECT_EQ(Install("Space Esc"), 0);
  // C lets the user type another directory. C:\NO does not exist, so WAY cannot be made in it.
  EXPECT_EQ(Install("Space C \"C:\\NO\\WAY\" Enter Y"), 1);
  EXPECT_TRUE(pc.Shows("Can't create a directory C:\\NO\\WAY ... quitting."));
  pc.WriteFile("INSTALL.CNF", "[VER]\nVER=4.42\nDIR =C:\\D\n");
  EXPECT_EQ(Install(""), 1);
  EXPECT_TRUE(pc.Shows("Installation configuration file error...  misplaced DIR"));
  fs::remove(pc.HostPath("INSTALL.CNF"));
  EXPECT_EQ(Install("Space"), 1);
  EXPECT_TRUE(pc.Shows("Disk integrity error...  can not find INSTALL.CNF."));
  EXPECT_FALSE(fs::exists(pc.HostPath("C:\\D")));
}

TEST_F(InstallerTest, RefusesTheSourceAndAnEmptyNameButTakesAnAwkwardOne) {
  // A shell script stands in for the program. It writes its first argument to a file in the
  // current directory, which shows both where the starter went and what it passed on.
  pc.WriteFile("ostrabel", "#!/bin/sh\necho \"$1\" > started\n");
  fs::permissions(pc.HostPath("ostrabel"), fs::perms::owner_all);
  SetBody("OSTRABEL\nUNPAKOR\nT.ZIP\n");
  // Esc leaves the name empty. The next name is the start directory in lower case and with
  // slashes, and must still be recognised as the source. The last has a blank, an apostrophe, a
  // dollar sign and a semicolon, all special to a shell.
  Start().Press("Space C Esc Y").Answer("No directory is named.", "C").Type("c:/lab/\rY");
  pc.Answer("The installation files are there.", "C").Type("C:\\Al's $lab; 2\rY");
  pc.Answer("Press any key to finish.", "Space").Finish();
  EXPECT_EQ(pc.ReadText("C:\\TL.BAT"), "C:\r\nCD \"\\Al's $lab; 2\"\r\nostrabel\r\n");
  EXPECT_EQ(*platform::RunProgram(pc.HostPath("C:\\TL"), {"FINISH"}), 0);
  EXPECT_EQ(pc.ReadText("C:\\Al's $lab; 2\\started"), "FINISH\n");
}

TEST_F(InstallerTest, AsksForADiskUntilItIsThereOrInputEnds) {
  SetBody("[DISK2]\nR.TXT\n[DISK3]\n");
  // A disk counts as inserted once a file with its name, here disk2, is in the start directory.
  // The first Space comes too early, so nothing is copied and the question stays.
  Start().Press("Space Y").Answer("Insert disk #2 into drive C and press any key.", "Space");
  EXPECT_FALSE(pc.Exists("C:\\D\\R.TXT"));
  pc.WriteFile("disk2", "");
  pc.Press("Space").Await("Insert disk #3").CtrlBreak().Finish();
  EXPECT_EQ(exit_code, platform::kBreakExitCode);
  // A break at the third disk keeps what the second one supplied.
  EXPECT_EQ(Installed(), "DATA/ PROGRAMS/ r.txt");
}

}  // namespace
}  // namespace ostrabel::install
