#include "records/file_names.h"

#include <gtest/gtest.h>

namespace ostrabel::records {
namespace {

TEST(FileNames, SplitAsDosDoes) {
  EXPECT_EQ(GetDirPart("..\\A.B\\RUN.DAT"), "..\\A.B\\");
  EXPECT_EQ(GetNamePart("C:RUN.DAT"), "RUN");
  EXPECT_EQ(GetExtPart("RUN.DAT"), ".DAT");
  EXPECT_EQ(GetExtPart("A.B\\RUN"), "");
}

TEST(FileNames, OnlyADirectoryBesideTheBaseBecomesRelative) {
  EXPECT_EQ(RelativePath("C:\\PROG\\", "c:\\PROGDATA\\"), "..\\PROGDATA\\");
  for (const char* path : {"C:\\PROG\\", "C:\\PROG\\DATA\\", "D:\\DATA\\", "CALIB\\"}) {
    EXPECT_EQ(RelativePath("C:\\PROG\\", path), path);
  }
  EXPECT_EQ(RelativePath("C:\\A\\B\\", "C:\\DATA\\"), "C:\\DATA\\");
}

TEST(FileNames, EachCounterHasItsOwnPair) {
  EXPECT_EQ(CounterFileName("D\\X.DAT", 3), "D\\X.DA3");
  EXPECT_EQ(CounterFileName("X.SAB", 1), "X.SB1");
  EXPECT_EQ(CompanionFileName("D\\X.DAT", false), "D\\X.SUB");
  EXPECT_EQ(CompanionFileName("X.SAD", true), "X.SAB");
  EXPECT_EQ(CompanionFileName("X.DA3", true), "X.SU3");
  EXPECT_EQ(CompanionFileName("X.SDF", true), "X.SBF");
  EXPECT_EQ(CompanionFileName("X.DA3", false), "");
  EXPECT_EQ(CompanionFileName("X.DA0", true), "");
}

TEST(FileNames, ATypedNameCannotReachAnotherFile) {
  for (const char* name : {"MY-RUN_1.PRG", "abc", "{~}"}) EXPECT_TRUE(CheckNameCharacters(name)) << name;
  for (const char* name : {"", ".DAT", "MY RUN", "A.B.PRG", "*.DAT", "A?", "..\\X", "A.\\X", "C:X", "A/B"}) {
    EXPECT_FALSE(CheckNameCharacters(name)) << name;
  }
}

}  // namespace
}  // namespace ostrabel::records
