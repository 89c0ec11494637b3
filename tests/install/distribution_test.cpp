// The built programs themselves, run from the distribution disk as a user would run them.

#include <gtest/gtest.h>
#include <unistd.h>

#include "records/version.h"
#include "support/locations.h"
#include "support/program_on_terminal.h"
#include "support/scratch_directory.h"

namespace ostrabel::install {
namespace {

namespace fs = std::filesystem;
using test::ReadHostFile;

// The programs run as processes of their own on a terminal. OSTRABEL_DRIVE_C makes the scratch
// directory their drive C, so the tests can check through host paths what the programs did through
// DOS ones.
class DistributionTest : public testing::Test {
 protected:
  // execl comes back only if the program could not be started, so the lambda returns nothing but
  // that failure.
  test::ProgramOnTerminal Start(const fs::path& program, const fs::path& directory) const {
    return {{{"OSTRABEL_DRIVE_C", drive.path()}, {"OSTRABEL_READER", "sim"}}, [&] {
              fs::current_path(directory);
              return execl(program.c_str(), program.c_str(), nullptr);
            }};
  }

  // Keys are typed once the banner is up. A failed ASSERT leaves only this helper, so a caller
  // that goes on afterwards has to wrap the call in ASSERT_NO_FATAL_FAILURE.
  void Install(std::string_view keys) const {
    const fs::path disk = test::BuildDirectory() / "dist";
    auto installer = Start(disk / "install", disk);
    ASSERT_TRUE(installer.Await("Ostrabel ver. " + std::string(records::kProgramVersion)));
    for (const char key : keys) installer.Type(key);
    ASSERT_EQ(installer.End(), 0);
  }

  // Starts TL from the host's root directory, so the starter has to find its own way into the lab.
  void StartAndLeaveOstrabel(std::string_view greeting) const {
    auto program = Start(drive.path() / "TL", "/");
    ASSERT_TRUE(program.Await(greeting) && program.Await("Ctrl-V"));
    program.Type(' ');
    ASSERT_TRUE(program.Await("MENU"));
    program.Type('E');
    EXPECT_EQ(program.End(), 0);
  }

  test::ScratchDirectory drive;
  fs::path lab = drive.path() / "OSTRABEL";
};

TEST_F(DistributionTest, InstallsStartsAndInstallsAgainOverAChangedLab) {
  ASSERT_NO_FATAL_FAILURE(Install(" Y "));
  const fs::path starter = test::BuildDirectory() / "starter-lab/untouched";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(starter)) {
    // The installer has no place for the sample calibration, which fits no real dosimeter anyway.
    if (entry.is_directory() || entry.path().extension() == ".CAL") continue;
    EXPECT_EQ(ReadHostFile(lab / entry.path().lexically_relative(starter)), ReadHostFile(entry)) << entry;
  }
  ASSERT_NO_FATAL_FAILURE(StartAndLeaveOstrabel("operator"));

  std::string parameters = ReadHostFile(lab / "TLINFO.DTA");
  // Both names have eight characters, so the length of the file and the place of all that follows
  // the name stay as they were.
  parameters.replace(parameters.find("operator"), 8, "Ms.Curie");
  const std::map<std::string, std::string> changed{
      {"TLINFO.DTA", parameters},
      {"VESDRA.LBL", ReadHostFile(lab / "VESDRA.LBL") + "changed"},
      {"PROGRAMS/SAR.TXT", "the laboratory's own protocol"},
      {"DATA/QUARTZ.DAT", "a night's curves"}};
  for (const auto& [name, contents] : changed) test::WriteHostFile(lab / name, contents);
  test::WriteHostFile(lab / "ostrabel", "an older program");

  // The second Y agrees to install into a directory that already exists. The changed laboratory
  // files must survive this, while the program is replaced and its predecessor kept as
  // ostrabel.BAK.
  ASSERT_NO_FATAL_FAILURE(Install(" YY "));
  for (const auto& [name, contents] : changed) EXPECT_EQ(ReadHostFile(lab / name), contents) << name;
  EXPECT_EQ(ReadHostFile(lab / "ostrabel.BAK"), "an older program");
  StartAndLeaveOstrabel("Ms.Curie");
}

}  // namespace
}  // namespace ostrabel::install
