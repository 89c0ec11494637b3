/*
 * Takes DOS paths apart, shortens them for display, and derives one file name from another. The
 * tests are tables of inputs with their results, many of them for cases that must be left alone.
 */
#include "records/file_names.h"

#include <gtest/gtest.h>

#include "records/text.h"

namespace ostrabel::records {
namespace {

TEST(FileNames, SplitAsDosDoes) {
  EXPECT_EQ(GetDirPart("..\\A.B\\RUN.DAT"), "..\\A.B\\");
  EXPECT_EQ(GetNamePart("C:RUN.DAT"), "RUN");
  EXPECT_EQ(GetExtPart("RUN.DAT"), ".DAT");
  // The dot belongs to the directory, so the file has no extension.
  EXPECT_EQ(GetExtPart("A.B\\RUN"), "");
}

TEST(FileNames, AShortenedPathShowsItsStartAndItsFileName) {
  const struct {
    std::string_view path;
    int width;
    std::string_view shown;
  } cases[] = {{"C:\\LAB\\DATA\\A.SUB", 17, "C:\\LAB\\DATA\\A.SUB"},
               {"C:\\LAB\\DATA\\NIGHT001.SUB", 21, "C:\\LA...\\NIGHT001.SUB"},
               {"DATA\\AAAAAAAA\\BBBBBBBB\\NIGHT.DAT", 23, "DATA\\AAAAA...\\NIGHT.DAT"},
               {"C:\\LAB\\", 6, "C:...\\"}};
  for (const auto& c : cases) EXPECT_EQ(ShortenPath(c.path, c.width), c.shown) << c.path;
  // The third argument is the length kept from the start: 14 characters, 3 dots and the last 3
  // make 20.
  EXPECT_EQ(ShortenInMiddle("C:\\LABORATORY\\TL\\NIGHTS\\", 20, 14), "C:\\LABORATORY\\...TS\\");
}

TEST(FileNames, OnlyADirectoryBesideTheBaseBecomesRelative) {
  const struct {
    const char* base;
    const char* path;
    const char* relative;
  } cases[] = {
      {"C:\\PROG\\", "C:\\DATA\\", "..\\DATA\\"},
      {"C:\\PROG\\", "c:\\PROGDATA\\", "..\\PROGDATA\\"},
      {"C:PROG\\", "C:DATA\\", "..\\DATA\\"},
      {"C:\\PROG\\", "C:\\PROG\\", "C:\\PROG\\"},
      {"C:\\PROG\\", "C:\\PROG\\DATA\\", "C:\\PROG\\DATA\\"},
      {"C:\\PROG\\", "D:\\DATA\\", "D:\\DATA\\"},
      {"C:\\PROG\\", "CALIB\\", "CALIB\\"},
      {"C:\\A\\B\\", "C:\\DATA\\", "C:\\DATA\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(RelativePath(c.base, c.path), c.relative) << c.base << " " << c.path;
}

TEST(FileNames, EachCounterHasItsOwnPair) {
  EXPECT_EQ(CounterFileName("D\\X.DAT", 3), "D\\X.DA3");
  // A counter number replaces the last letter of DAT, but SAB loses its A and keeps the B.
  EXPECT_EQ(CounterFileName("X.SAB", 1), "X.SB1");
  const struct {
    const char* data;
    bool quadruple;
    const char* companion;
  } cases[] = {
      {"D\\X.DAT", false, "D\\X.SUB"},
      {"X.SAD", true, "X.SAB"},
      {"X.DA3", true, "X.SU3"},
      {"X.SDF", true, "X.SBF"},
      {"AB.TXT.DAT", false, "AB.TXT.SUB"},
      {"X.DA3", false, ""},
      {"X.DA0", true, ""},
      {"x.dat", false, ""},
      {"X.Dat", true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CompanionFileName(c.data, c.quadruple), c.companion) << c.data;
}

TEST(FileNames, ATypedNameCannotReachAnotherFile) {
  for (const char* name : {"MY-RUN_1.PRG", "abc", "{~}"}) EXPECT_TRUE(CheckNameCharacters(name)) << name;
  // Colons, slashes, wildcards and a second dot are refused, so that a name cannot lead out of its
  // directory or match several files.
  for (const char* name : {"", ".DAT", "MY RUN", "A.B.PRG", "*.DAT", "A?", "..\\X", "A.\\X", "C:X", "A/B"}) {
    EXPECT_FALSE(CheckNameCharacters(name)) << name;
  }
}

}  // namespace
}  // namespace ostrabel::records
