/*
 * Makes and parses the remark that names a data file inside a batch program: a caret, the
 * directory without its last backslash, a plus sign and the file name. Making and parsing must
 * refuse the same bad names. DataFileAt then looks back through the program to resolve a remark
 * that gives no directory.
 */
#include "programs/batch/data_file_record.h"

#include <gtest/gtest.h>

namespace ostrabel::programs {
namespace {

TEST(DataFileRecord, RefusesWhatWouldSendDataToAnotherFile) {
  EXPECT_EQ(MakeDataFileRemark("DATA\\", "MY-RUN_1"), "^DATA+MY-RUN_1");
  // The caret, 31 directory letters, the plus sign and an 8-letter name make 41 characters; one
  // more is refused.
  EXPECT_TRUE(MakeDataFileRemark(std::string(31, 'D') + '\\', "ABCDEFGH"));
  EXPECT_FALSE(MakeDataFileRemark(std::string(32, 'D') + '\\', "ABCDEFGH"));
  EXPECT_FALSE(MakeDataFileRemark("A+B\\", "X"));
  EXPECT_EQ(MakeDataFileRemark("DATA\\", "SUB\\X"), "^DATA+SUB\\X");
  for (const std::string name : {"", "NINECHARS", "A B", "X.DTA", "..\\X", "A|B", "\\X", "SUB\\", "A\\\\X"}) {
    EXPECT_FALSE(MakeDataFileRemark("DATA\\", name)) << name;
    EXPECT_FALSE(ParseDataFileRemark("^DATA+" + name)) << name;
  }
  EXPECT_FALSE(ParseDataFileRemark("^DATA"));
}

TEST(DataFileRecord, WithoutADirectoryTakesThatOfTheNearestEarlierOne) {
  const std::vector<records::BatchRecord> program = {
      {.remark = "^+A"}, {.remark = "^DATA\\X+B"},   {.remark = "^+C"},   {.remark = "^.\\SUB+D"},
      {.remark = "^+E"}, {.remark = "^DATA+SUB\\F"}, {.remark = "^+G\\H"}};
  EXPECT_EQ(DataFileAt(program, 0, "DATA\\"), (DataFileTarget{"DATA\\", "A"}));
  // Slot 2 takes its directory from slot 1, while slot 0 has nothing before it and falls back to
  // the argument.
  EXPECT_EQ(DataFileAt(program, 2, "DATA\\"), (DataFileTarget{"DATA\\X\\", "C"}));
  EXPECT_EQ(DataFileAt(program, 4, "DATA\\"), (DataFileTarget{"SUB\\", "E"}));
  // A name may go down into a directory of its own, which neither it nor a later record takes as the
  // data directory.
  EXPECT_EQ(DataFileAt(program, 5, "DATA\\"), (DataFileTarget{"DATA\\", "SUB\\F"}));
  EXPECT_EQ(DataFileAt(program, 6, "DATA\\"), (DataFileTarget{"DATA\\", "G\\H"}));
}

}  // namespace
}  // namespace ostrabel::programs
