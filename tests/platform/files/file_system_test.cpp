/*
 * Tests FileSystem, which presents host directories as DOS drives with short upper-case names and
 * reports failures in DOS codes. A scratch directory holds the folder c as drive C, with lab
 * inside it as the start directory. Most tests write or read on one side, through the host or
 * through DOS paths, and check the result on the other. The locking test opens a second FileSystem
 * on the same drive, and the last tests cover batch hooks and wildcard masks.
 */
#include "platform/files/file_system.h"

#include <gtest/gtest.h>

#include "platform/process.h"
#include "support/scratch_directory.h"

namespace ostrabel::platform {
namespace {

namespace fs = std::filesystem;
using test::HostTree;
using test::ReadHostFile;
using test::WriteHostFile;

class FileSystemTest : public testing::Test {
 protected:
  FileSystem StartIn(const fs::path& directory) const {
    fs::create_directories(directory);
    return FileSystem({{'C', drive}}, directory);
  }

  // An empty path lists the start directory. The names come in the order of List, each followed by
  // a blank.
  std::string Names() const {
    const auto entries = files.List("");
    std::string names;
    for (const DirectoryEntry& entry : *entries) names += entry.name + " ";
    return names;
  }

  // The order of these members matters: StartIn, which initialises files, reads drive, and drive
  // and lab are built from the paths above them.
  test::ScratchDirectory scratch;
  fs::path drive = scratch.path() / "c";
  fs::path lab = drive / "lab";
  FileSystem files = StartIn(lab);
};

TEST_F(FileSystemTest, ReachesTheStartDirectoryThroughItsDriveOrAsDriveA) {
  EXPECT_EQ(files.start_directory(), "C:\\LAB");
  EXPECT_EQ(StartIn(drive).start_directory(), "C:\\");
  EXPECT_EQ(StartIn(drive / "my dating lab").start_directory(), "C:\\MYDATI~1");
  // This path has 24 characters. With one more digit, on the next line, it has 25, and the
  // directory becomes the root of drive A instead.
  EXPECT_EQ(StartIn(drive / "12345678/12345678/123").start_directory(), "C:\\12345678\\12345678\\123");
  EXPECT_EQ(StartIn(drive / "12345678/12345678/1234").start_directory(), "A:\\");
  // The name cc begins like the directory of drive C but lies beside it, so comparing the paths as
  // plain text would wrongly put it on C.
  const FileSystem outside = StartIn(scratch.path() / "cc");
  EXPECT_EQ(outside.DriveLetters(), "AC");
  EXPECT_EQ(*outside.HostPath("x"), scratch.path() / "cc/x");
}

TEST_F(FileSystemTest, CompletesPaths) {
  // A path without a leading backslash starts from the start directory, a trailing dot is dropped,
  // a closing backslash is kept, and going up stops at the root.
  const std::pair<const char*, const char*> cases[] = {{"", "C:\\LAB"},
                                                       {"data/a.dat", "C:\\LAB\\DATA\\A.DAT"},
                                                       {"data\\", "C:\\LAB\\DATA\\"},
                                                       {"c:x.", "C:\\LAB\\X"},
                                                       {"\\x\\.\\y\\..", "C:\\X"},
                                                       {"..\\..\\..\\", "C:\\"},
                                                       {"d:x", "D:\\X"}};
  for (const auto& [path, full] : cases) EXPECT_EQ(files.FullPath(path), full) << path;
}

TEST_F(FileSystemTest, FindsAnySpellingAndKeepsThatOfANewFile) {
  WriteHostFile(lab / "Data/quartz.dat", "old");
  EXPECT_EQ(files.Replace("DATA\\QUARTZ.DAT", "new"), IoCode::kOk);
  EXPECT_EQ(files.Replace("c:/lab/Labels.txt", "x"), IoCode::kOk);
  EXPECT_EQ(HostTree(lab), "Data/ Data/quartz.dat Labels.txt");
  EXPECT_EQ(*files.ReadText("data\\Quartz.Dat"), "new");
  // The second argument limits the size: "new" has three bytes, so a limit of 2 gives an error and
  // not a shortened text.
  EXPECT_EQ(files.ReadText("data\\quartz.dat", 2).code(), IoCode::kDiskReadError);
}

TEST_F(FileSystemTest, AnAliasKeepsItsMeaningAndItsCompanions) {
  for (const char* name : {"my_sar_run2.dat", "my_sar_run3.dat", "my_sar_run3.sub", "a.txt", "A.txt", ".x"}) {
    WriteHostFile(lab / name, name);
  }
  // Long names get an alias, and so does one of two names that differ only in case. The .dat and
  // .sub of run3 share the stem MY_SAR~2, so they still belong together. The name .x is not
  // listed.
  EXPECT_EQ(Names(), "A.TXT A~1.TXT MY_SAR~1.DAT MY_SAR~2.DAT MY_SAR~2.SUB ");
  // This file sorts before the others, yet an alias that has been given out must go on meaning the
  // same file.
  WriteHostFile(lab / "my_sar_run1.dat", "");
  EXPECT_EQ(*files.ReadText("my_sar~1.dat"), "my_sar_run2.dat");
  EXPECT_EQ(*files.ReadText("MY_SAR_RUN3.SUB"), "my_sar_run3.sub");
  EXPECT_EQ(*files.ReadText("A~1.TXT"), "a.txt");
  // A new file named by an alias gets the long stem behind it, which places it beside
  // my_sar_run2.dat.
  EXPECT_EQ(files.Replace("MY_SAR~1.SUB", "net"), IoCode::kOk);
  EXPECT_EQ(ReadHostFile(lab / "my_sar_run2.SUB"), "net");
}

TEST_F(FileSystemTest, NoPathLeadsOutOfItsDrive) {
  WriteHostFile(scratch.path() / "outside", "x");
  WriteHostFile(drive / "shared", "old");
  // One link leads above the drive, one to a file outside that creating would bring into being,
  // and one to a file within the drive. Only the last is listed and can be used.
  fs::create_symlink(scratch.path(), lab / "up");
  fs::create_symlink(scratch.path() / "new", lab / "dangling");
  fs::create_symlink(drive / "shared", lab / "inside");
  EXPECT_FALSE(files.FileExists("..\\..\\outside"));
  EXPECT_EQ(files.ReadText("up\\outside").code(), IoCode::kAccessDenied);
  EXPECT_EQ(files.Create("dangling").code(), IoCode::kAccessDenied);
  EXPECT_EQ(Names(), "INSIDE ");
  EXPECT_EQ(files.Replace("inside", "new"), IoCode::kOk);
  EXPECT_EQ(ReadHostFile(drive / "shared"), "new");
}

TEST_F(FileSystemTest, ReportsFailuresInTheCodesOfDos) {
  WriteHostFile(lab / "a", "a");
  WriteHostFile(lab / "b", "b");
  WriteHostFile(lab / "kept", "k");
  fs::permissions(lab / "kept", fs::perms::owner_read);
  EXPECT_EQ(files.ReadText("none").code(), IoCode::kFileNotFound);
  EXPECT_EQ(files.Create("none\\a").code(), IoCode::kPathNotFound);
  EXPECT_EQ(files.Create("a?").code(), IoCode::kPathNotFound);
  EXPECT_EQ(files.List("none").code(), IoCode::kPathNotFound);
  EXPECT_EQ(files.Create("Q:\\a").code(), IoCode::kInvalidDrive);
  // Each call is refused for its own reason: a name already taken, a directory read as a file, a
  // read-only file, a handle opened for reading, or the start directory itself. A POSIX host would
  // let a read-only file be erased, but DOS does not.
  for (const IoCode code :
       {files.CreateNew("A").code(), files.Rename("a", "B"), files.ReadText("\\lab").code(),
        files.Open("kept", Access::kReadWrite).code(), files.Create("kept").code(), files.Replace("kept", ""),
        files.Erase("kept"), files.Open("a", Access::kRead)->Append("x"), files.RemoveDirectory("\\lab")}) {
    EXPECT_EQ(code, IoCode::kAccessDenied);
  }
  EXPECT_EQ(ReadHostFile(lab / "a") + ReadHostFile(lab / "b") + ReadHostFile(lab / "kept"), "abk");
}

TEST_F(FileSystemTest, AFullDiskLosesNothingThatWasWritten) {
  auto file = files.Create("curves");
  ASSERT_EQ(file->Append("12345"), IoCode::kOk);
  // From here on, writes fail as they would on a full disk. Truncate needs no space and still
  // works.
  files.SetWriteFault([] { return IoCode::kDiskWriteError; });
  EXPECT_EQ(file->Append("6"), IoCode::kDiskWriteError);
  EXPECT_EQ(files.Replace("curves", "new"), IoCode::kDiskWriteError);
  EXPECT_EQ(file->Truncate(4), IoCode::kOk);
  std::uint8_t bytes[2];
  // Only one byte is left at offset 3 of the four, and a read that cannot fill its buffer is an
  // error.
  EXPECT_EQ(file->ReadAt(3, bytes), IoCode::kDiskReadError);
  EXPECT_EQ(*files.ReadText("curves"), "1234");
  // The failed Replace leaves no temporary file behind.
  EXPECT_EQ(HostTree(lab), "curves");
}

TEST_F(FileSystemTest, ALockedFileCanOnlyBeReadByOthers) {
  auto file = files.Create("run.dat");
  ASSERT_EQ(file->Lock(), IoCode::kOk);
  // Both file systems live in one process, so a lock owned by the process, as those of fcntl are,
  // would not keep the second one out.
  FileSystem second = StartIn(lab);
  EXPECT_TRUE(second.ReadText("run.dat"));
  for (const IoCode code :
       {second.Open("run.dat", Access::kReadWrite)->Lock(), second.Create("run.dat").code(),
        second.Erase("run.dat"), second.Rename("run.dat", "x")}) {
    EXPECT_EQ(code, IoCode::kAccessDenied);
  }
  EXPECT_EQ(file->Close(), IoCode::kOk);
  EXPECT_EQ(second.Erase("run.dat"), IoCode::kOk);
}

TEST_F(FileSystemTest, ABatchHookGetsHostPathsWhateverItsPermissions) {
  // The hook has to run with or without an interpreter line and with or without execute
  // permission. Removing got after each round makes the next one write its own.
  for (const char* first_line : {"", "#!/bin/sh\n"}) {
    for (const fs::perms permissions :
         {fs::perms::owner_read | fs::perms::owner_write, fs::perms::owner_all}) {
      WriteHostFile(lab / "finish.bat", std::string(first_line) + "printf %s \"$1\" > got; exit 7\n");
      fs::permissions(lab / "finish.bat", permissions);
      EXPECT_EQ(*RunBatchHook(files, "FINISH.BAT", {"A B;$X.DAT"}), 7);
      EXPECT_EQ(ReadHostFile(lab / "got"), lab / "A B;$X.DAT");
      fs::remove(lab / "got");
    }
  }
  EXPECT_EQ(RunProgram(lab / "none", {}).code(), IoCode::kFileNotFound);
}

TEST(MatchesMaskTest, FollowsTheWildcardsOfDos) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"a.dat", "*.DAT", true},  {"A.DAT", "*.DA", false},       {"README", "*.*", true},
      {"A.DAT", "*.", false},    {"AB.X", "A???.?", true},       {"ABC.X", "A?.X", false},
      {"A.B.C", "*.C", true},    {"RUN12.SUB", "R*2.S?B", true}, {"A", "", false},
      {"README", "*.DAT", false}};
  for (const auto& [name, mask, fits] : cases)
    EXPECT_EQ(MatchesMask(name, mask), fits) << name << " " << mask;
}

}  // namespace
}  // namespace ostrabel::platform
