/*
 * Calls ZipToolMain directly with lists of arguments and checks its exit code, its report, its
 * error messages and the files it makes. One scratch directory is both drive C and the start
 * directory, so DOS paths, host paths and bare names reach the same files. A sample archive waits
 * there as t.zip, and some tests overwrite it with archives built for one case. Unpakor empties
 * both streams before a run, so their text belongs to the latest call.
 */
#include "install/zip_tool/zip_job.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "support/scratch_directory.h"
#include "support/zip_samples.h"

namespace ostrabel::install {
namespace {

namespace fs = std::filesystem;
using platform::BuildArchive;
using platform::PackedFile;
using test::HostTree;
using test::Packed;
using test::ReadHostFile;
using test::WriteHostFile;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class ZipToolTest : public testing::Test {
 protected:
  ZipToolTest() { WriteHostFile(here / "t.zip", test::SampleArchive()); }

  int Unpakor(const std::vector<std::string>& arguments) {
    report.str("");
    errors.str("");
    return ZipToolMain(arguments, files, report, errors);
  }

  // Members are initialised in the order of their declaration, and each of the first three is used
  // by the next: drive gives here, and here gives files.
  test::ScratchDirectory drive;
  fs::path here = drive.path();
  platform::FileSystem files{{{'C', here}}, here};
  std::ostringstream report;
  std::ostringstream errors;
};

TEST_F(ZipToolTest, ListsTheEntriesThatFit) {
  EXPECT_EQ(Unpakor({"T", "-v"}), 0);
  // Ratios are the share saved, rounded: 1000 bytes packed into 11 save 98.9%, shown as 99%, and
  // 1005 into 16 save 98.4%, shown as 98%.
  EXPECT_EQ(report.str(),
            "   stored          5          5      0%  A.TXT\n"
            " deflated       1000         11     99%  B.DAT\n"
            "   stored       1005         16     98%  T.ZIP\n");
  // The closing line sums up only the entries that fit the mask, so here it repeats the figures of
  // A.TXT.
  EXPECT_EQ(Unpakor({"T", "/V", "a*.*"}), 0);
  EXPECT_EQ(report.str(),
            "   stored          5          5      0%  A.TXT\n"
            "   stored          5          5      0%  T.ZIP\n");
  EXPECT_EQ(Unpakor({"T"}), 0);
  // Its lines end as the host's do.
  EXPECT_THAT(report.str(),
              AllOf(StartsWith("Syntax: UNPAKOR"), EndsWith("*.EXE\n\n"), Not(HasSubstr("\r"))));
  // Seven bytes for five would be a saving of -40%; a file that grew is reported as 0.
  EXPECT_EQ((ZipReport{"grew", 5, 7}.Ratio()), 0);
}

TEST_F(ZipToolTest, ExtractsWithTheTimeStampOverAFileOfAnySpelling) {
  WriteHostFile(here / "out/a.txt", "old");
  EXPECT_EQ(Unpakor({"T.ZIP", "OUT"}), 0);
  EXPECT_EQ(report.str(),
            "   stored          5          5      0%  OUT\\A.TXT\n"
            " deflated       1000         11     99%  OUT\\B.DAT\n"
            " Archived       1005         16     98%  T.ZIP\n");
  EXPECT_EQ(HostTree(here / "out"), "B.DAT a.txt");
  EXPECT_EQ(ReadHostFile(here / "out/a.txt"), "hello");
  // The time is the one recorded in the archive, not the moment of extraction.
  const platform::CalendarTime time = files.List("OUT")->front().modified;
  EXPECT_EQ(time.date, std::chrono::year{2004} / 8 / 25);
  EXPECT_EQ(time.hour, 10);

  // Two entries of one name are one file, as on a DOS disk, and the later one stays.
  WriteHostFile(here / "t.zip", BuildArchive({Packed("Same.txt", "earlier"), Packed("dir/", ""),
                                              Packed("SAME.TXT", "later"), Packed("DIR/X", "")}));
  EXPECT_EQ(Unpakor({"T.ZIP", "CASE"}), 0);
  EXPECT_EQ(HostTree(here / "CASE"), "Same.txt dir/ dir/X");
  EXPECT_EQ(ReadHostFile(here / "CASE/Same.txt"), "later");
}

TEST_F(ZipToolTest, MakesDirectoriesFromDosPathsHostPathsAndEntryNames) {
  // The missing .ZIP is supplied, and both new and deep are made on the way.
  EXPECT_EQ(Unpakor({"c:\\t", "C:\\new\\deep\\", "*.DAT"}), 0);
  EXPECT_EQ(HostTree(here / "new"), "deep/ deep/B.DAT");

  const std::string long_name(120, 'n');
  // A backslash in an entry name separates directories just as a slash does. The entry packed with
  // true has to come out executable.
  WriteHostFile(here / "tree.zip",
                BuildArchive({Packed("empty/", ""), Packed("bin\\run", "", true), Packed(long_name, "")}));
  EXPECT_EQ(Unpakor({here / "tree.zip", here / "x/y"}), 0);
  EXPECT_EQ(HostTree(here / "x/y"), "bin/ bin/run empty/ " + long_name);
  EXPECT_NE(fs::status(here / "x/y/bin/run").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(ZipToolTest, AHostileOrDamagedEntryFailsAloneAndLeavesNothing) {
  std::vector<PackedFile> hostile;
  // These names would lead out of OUT, are empty, carry control characters, or run into the link
  // up, which points to the directory above OUT.
  for (const char* name :
       {"../EVIL", "a\\..\\..\\EVIL", "\\EVIL", "C:EVIL", "", "\x1B[2J", "up/EVIL", "up"}) {
    hostile.push_back(Packed(name, "evil"));
  }
  hostile.push_back(Packed(here / "EVIL", "evil"));
  // 0120777 is the Unix mode of a symbolic link. The entries after it have contents that do not
  // match their CRC, far more data than their stated size of 10, and another method number.
  hostile.emplace_back(Packed("LINK", "..")).entry.unix_mode = 0120777;
  hostile.emplace_back(Packed("A.TXT", "hello")).data = "jello";
  hostile.emplace_back(Packed("A.TXT", std::string(1 << 20, 'x'))).entry.size = 10;
  hostile.emplace_back(Packed("A.TXT", "hello")).entry.method = platform::ZipMethod{14};

  WriteHostFile(here / "OUT/A.TXT", "old");
  fs::create_symlink("..", here / "OUT/up");
  for (const PackedFile& file : hostile) {
    // GOOD follows each bad entry to show that the tool carries on after a failure, although the
    // exit code is still 1.
    WriteHostFile(here / "t.zip", BuildArchive({file, Packed("GOOD", "")}));
    EXPECT_EQ(Unpakor({"T", "OUT"}), 1) << file.entry.name;
    // The message is a single line of printable ASCII, so control characters from an entry name do
    // not reach the terminal.
    EXPECT_THAT(errors.str(), testing::MatchesRegex("unpakor: [ -~]*\n"));
    EXPECT_EQ(HostTree(here), "OUT/ OUT/A.TXT OUT/GOOD OUT/up/ t.zip");
    EXPECT_EQ(ReadHostFile(here / "OUT/A.TXT"), "old");
    // Removed so that the next round has to extract it again.
    fs::remove(here / "OUT/GOOD");
  }
}

TEST_F(ZipToolTest, AnUnusableArchiveOrTargetFailsWithAMessage) {
  // A ZIP archive is read from the directory at its end, which the first 100 bytes do not contain
  // in full.
  WriteHostFile(here / "cut.zip", test::SampleArchive().substr(0, 100));
  const std::vector<std::string> cases[] = {{"NONE", "OUT"}, {"NONE", "/v"},   {"CUT", "OUT"},
                                            {"T", ""},       {"T", "Q:\\OUT"}, {"T", "cut.zip"}};
  for (const auto& arguments : cases) {
    EXPECT_EQ(Unpakor(arguments), 1) << arguments[0] << " " << arguments[1];
    EXPECT_THAT(errors.str(), HasSubstr("unpakor: "));
  }
  EXPECT_EQ(HostTree(here), "cut.zip t.zip");
}

}  // namespace
}  // namespace ostrabel::install
